import { of } from 'rxjs';
import { HostBridgeService } from 'orvane-shared';
import { UploadItrJsonComponent } from './upload-itr-json.component';
import { FORM_SHAPES } from './return-shapes';
import { mountUploadPage } from './upload-page.testing';

const ret = JSON.stringify({
  ITR: { ITR2: { Form_ITR2: { AssessmentYear: '2026' }, PartA_GEN1: { PersonalInfo: { PAN: 'ABCDE1234F', AssesseeName: { SurNameOrOrgName: 'Rao' } } } } },
});
const files = (...parts: File[]) => parts as unknown as FileList;

describe('UploadItrJsonComponent', () => {
  let common: any;
  let open: ReturnType<typeof vi.fn>;
  let page: UploadItrJsonComponent;

  // The ITR-2 library (its field table) loads once, as its chunk does in the window.
  beforeAll(async () => {
    await FORM_SHAPES['ITR2']();
  }, 60_000);

  beforeEach(() => {
    HostBridgeService.drafts = {};
    ({ page, common, open } = mountUploadPage());
  });

  it('an accepted file sets the session and is saved as a draft at once', async () => {
    await page.onChosen(files(new File([ret], 'r.json')));
    expect(page.accepted).toBe(true);
    expect(common.rootServiceVars).toMatchObject({ selectedITR: 'ITR2', panInput: 'ABCDE1234F', modeOfDataImport: 'import_json', importModeFlag: true });
    expect(common.saveJsonDraft).toHaveBeenCalledWith(JSON.parse(ret));
  });

  it('a wrong file after an accepted one shows the error and disables Proceed', async () => {
    await page.onChosen(files(new File([ret], 'r.json')));
    await page.onChosen(files(new File(['{ITR'], 'x.json')));
    expect(page.accepted).toBe(false);
    expect(page.error).toBe('common.errors.import_not_json');
  });

  it('a file over 20 MB is refused unread', async () => {
    const big = new File(['x'], 'big.json');
    Object.defineProperty(big, 'size', { value: 20 * 1024 * 1024 + 1 });
    const read = vi.spyOn(big, 'text');
    const readBytes = vi.spyOn(big, 'arrayBuffer');
    await page.onChosen(files(big));
    expect(page.error).toBe('common.errors.import_too_large');
    expect(read).not.toHaveBeenCalled();
    expect(readBytes).not.toHaveBeenCalled();
  });

  it.each([
    [{ event: 'true' }, true],
    [{ event: 'false' }, false],
    [undefined, false],
  ])('with a kept draft, the dialog answer %j decides', async (answer, accepted) => {
    HostBridgeService.drafts = { 'ABCDE1234F_FORM_ITR2_26-27': 'x' };
    open.mockReturnValue({ afterClosed: () => of(answer) });
    await page.onChosen(files(new File([ret], 'r.json')));
    expect(open).toHaveBeenCalled();
    expect(open.mock.calls[0][1]).toMatchObject({ width: '38%', data: { panInput: 'ABCDE1234F' } });
    expect(page.accepted).toBe(accepted);
    expect(common.saveJsonDraft).toHaveBeenCalledTimes(accepted ? 1 : 0);
  });

  it('no file or two files are not accepted and show nothing', async () => {
    await page.onChosen(files());
    await page.onChosen(files(new File([ret], 'a.json'), new File([ret], 'b.json')));
    expect(page.accepted).toBe(false);
    expect(page.error).toBe('');
  });

  describe('a return whose values do not fit its form is refused before anything is kept', () => {
    // The form's library loads once, as its chunk does in the window; the checks are what is timed.
    beforeAll(async () => {
      await FORM_SHAPES['ITR1']();
    }, 30_000);
    // JSON.stringify cannot write 100,000 levels; the text is written out directly.
    const deepText = () => '['.repeat(100_000) + '"x"' + ']'.repeat(100_000);
    const itr1 = (personal: string, income = '{}') =>
      `{"ITR":{"ITR1":{"Form_ITR1":{"AssessmentYear":"2026"},"PersonalInfo":{"PAN":"ABCDE1234F","AssesseeName":{"SurNameOrOrgName":"Rao","FirstName":${personal}}},"ITR1_IncomeDeductions":${income}}}}`;
    it.each([
      ['a 100,000-deep array in the name field', itr1(deepText()), 'common.errors.import_too_deep'],
      ['a list where a text is expected', itr1('["Asha","Rao"]'), 'common.errors.import_not_single'],
      ['an object where a number is expected', itr1('"Asha"', '{"Salary":{"amount":100}}'), 'common.errors.import_not_single'],
      ['a number where a name is expected', itr1('12345'), 'common.errors.import_not_text'],
      ['an amount beyond its field\'s bounds', itr1('"Asha"', '{"Salary":100000000000000}'), 'common.errors.import_out_of_range'],
    ])('%s', async (_, text, message) => {
      HostBridgeService.drafts = { 'ABCDE1234F_FORM_ITR1_26-27': 'kept' };
      const started = Date.now();
      await page.onChosen(files(new File([text], 'r.json')));
      expect(Date.now() - started).toBeLessThan(1000);
      expect(page.error).toBe(message);
      expect(page.accepted).toBe(false);
      expect(open).not.toHaveBeenCalled();
      expect(common.saveJsonDraft).not.toHaveBeenCalled();
      expect(HostBridgeService.drafts).toEqual({ 'ABCDE1234F_FORM_ITR1_26-27': 'kept' });
    });

    it('a return of the right shape goes on', async () => {
      await page.onChosen(files(new File([itr1('"Asha"', '{"Salary":100}')], 'r.json')));
      expect(page.error).toBe('');
      expect(page.accepted).toBe(true);
    });

    it('a draft the host does not keep is no success', async () => {
      common.saveJsonDraft.mockResolvedValueOnce(false);
      await page.onChosen(files(new File([ret], 'r.json')));
      expect(page.accepted).toBe(false);
      expect(page.error).toBe('common.errors.import_not_saved');
    });
  });
});
