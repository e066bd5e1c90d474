import { afterEach, describe, expect, it, vi } from 'vitest';
import { FormEngine } from '../engine/engine';
import { FIXTURE_SETTINGS } from '../engine/testing/fixtures';
import { base64ToText } from '../bridge/text-base64';
import { FIXTURE_SCHEDULE, NOTE_NEEDED, startFixtureReturn } from './testing/flow-fixture-form';
import { downloadPreviewPdf, exportReturnJson } from './return-export';
import { validationRows } from './validation-rows';

const S = FIXTURE_SCHEDULE;
const ACC = 'Personal_Information.Bank_Details.BankAccountDtls.AddtnlBankDetails.0';

function fixture(): FormEngine {
  const eng = new FormEngine({ ...FIXTURE_SETTINGS, digest: { ...FIXTURE_SETTINGS.digest } });
  startFixtureReturn(eng, 'ABCDE1234F');
  return eng;
}

function hostAnswering(answer: (fn: string, ...a: unknown[]) => Promise<unknown>) {
  const calls: unknown[][] = [];
  (globalThis as any).orvane = {
    App: new Proxy({}, { get: (_t, fn: string) => (...a: unknown[]) => (calls.push([fn, ...a]), answer(fn, ...a)) }),
  };
  return calls;
}

afterEach(() => {
  delete (globalThis as any).orvane;
});

describe('internal validation over the fixture return', () => {
  it('lists the missing note until it is given', () => {
    const eng = fixture();
    eng.change(`${S}.Amount`, '60000');
    eng.modifyInternalJSON();
    const rows = validationRows(eng.validateJSON());
    expect(rows.map((r) => [r.SNo, r.Error_Description, r.Path])).toEqual([[1, NOTE_NEEDED, 'income_details']]);
    eng.change(`${S}.Note`, 'bonus');
    expect(eng.validateJSON()).toEqual([]);
  });
});

describe('export through the host', () => {
  it('writes the sealed return, creation block first, under the dated name', async () => {
    const eng = fixture();
    eng.change(`${S}.Amount`, '1200');
    eng.record.setJsonDataByKey(`${ACC}.BankAccountNo`, '123456789012');
    const calls = hostAnswering(async () => '/home/u/Downloads/x.json');
    const t = await exportReturnJson(eng, new Date(2026, 11, 14, 2, 48, 13));
    expect(t).toEqual({ message: 'common.labels.download_saved', icon: 'success', translateOptions: { FILE: 'x.json' } });
    const [fn, b64, name] = calls[0] as [string, string, string];
    expect(fn).toBe('DownloadFile');
    expect(name).toBe('ABCDE1234F_upload_2026-2712-14-2026--2-48-13-AM.json');
    const part = JSON.parse(base64ToText(b64)).ITR.ITR1;
    expect(Object.keys(part)[0]).toBe('CreationInfo');
    expect(part.CreationInfo.Digest).toMatch(/^[A-Za-z0-9+/]+=*$/);
    expect(part.Refund.BankAccountDtls.AddtnlBankDetails[0].BankAccountNo).toBe('123456789012');
  });

  it.each([
    [async () => 'err:disk full', { message: 'err:disk full', icon: 'error' }],
    [async () => Promise.reject('no host'), { message: 'messages.server_error', icon: 'error' }],
    [async () => 'err:not allowed to write onto the folder', { message: 'common.errors.download_not_written', icon: 'error', translateOptions: { FILE: 'ABCDE1234F_upload_2026-2712-14-2026--2-48-13-AM.json' } }],
  ])('a failed write is an error toast', async (answer, want) => {
    hostAnswering(answer as any);
    expect(await exportReturnJson(fixture(), new Date(2026, 11, 14, 2, 48, 13))).toEqual(want);
  });
});

describe('PDF preview through the host', () => {
  it('sends the unsealed return as ITR1-Preview.pdf and names the file saved', async () => {
    const calls = hostAnswering(async () => '/home/u/Downloads/ITR1-Preview.pdf');
    const t = await downloadPreviewPdf(fixture());
    expect(t).toEqual({ message: 'common.labels.download_saved', icon: 'success', translateOptions: { FILE: 'ITR1-Preview.pdf' } });
    expect(calls[0][0]).toBe('DownloadPDF');
    expect(calls[0][2]).toBe('ITR1-Preview.pdf');
    expect(JSON.parse(base64ToText(calls[0][1] as string)).ITR.ITR1.CreationInfo).toBeUndefined();
  });

  it.each([
    [async () => 'err:021 the form could not be found', 'error'],
    [async () => Promise.reject('rejected'), 'error'],
  ])('a failure is an error toast', async (answer, icon) => {
    hostAnswering(answer as any);
    expect((await downloadPreviewPdf(fixture())).icon).toBe(icon);
  });
});
