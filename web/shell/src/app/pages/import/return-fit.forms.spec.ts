import { HostBridgeService } from 'orvane-shared';
import { UploadItrJsonComponent } from './upload-itr-json.component';
import { FORM_SHAPES } from './return-shapes';
import { mountUploadPage } from './upload-page.testing';

// Every form's return is checked against that form's fields before anything is kept.

const PAN = 'ABCDE1234F';

/** A sound return of each form, small, with a name, an address, a row of a table, an amount and the place. */
const SOUND: Record<string, () => any> = {
  ITR2: () => ({
    Form_ITR2: { AssessmentYear: '2026' },
    PartA_GEN1: { PersonalInfo: { PAN, AssesseeName: { FirstName: 'Asha', SurNameOrOrgName: 'Rao' }, Address: { CityOrTownOrDistrict: 'Pune', PinCode: 411001 } } },
    ScheduleS: { Salaries: [{ NameOfEmployer: 'Acme', Salarys: { GrossSalary: 500000 } }] },
    Verification: { Place: 'Pune' },
  }),
  ITR3: () => ({
    Form_ITR3: { AssessmentYear: '2026' },
    PartA_GEN1: { PersonalInfo: { PAN, AssesseeName: { FirstName: 'Asha', SurNameOrOrgName: 'Rao' }, Address: { CityOrTownOrDistrict: 'Pune', PinCode: 411001 } } },
    ScheduleTDS1: { TDSonSalary: [{ EmployerOrDeductorOrCollectDetl: { TAN: 'PNEA12345B' }, IncChrgSal: 500000, TotalTDSSal: 1000 }] },
    Verification: { Place: 'Pune' },
  }),
  ITR4: () => ({
    Form_ITR4: { AssessmentYear: '2026' },
    PersonalInfo: { PAN, AssesseeName: { FirstName: 'Asha', SurNameOrOrgName: 'Rao' }, Address: { CityOrTownOrDistrict: 'Pune' } },
    IncomeDeductions: { GrossSalary: 500000 },
    TDSonSalaries: { TDSonSalary: [{ EmployerOrDeductorOrCollectDetl: { TAN: 'PNEA12345B' }, IncChrgSal: 500000, TotalTDSSal: 1000 }] },
    Verification: { Place: 'Pune' },
  }),
};

/** Where each kind of member sits in each form's body. */
const AT: Record<string, { person: string[]; table: string[]; amount: string[] }> = {
  ITR2: { person: ['PartA_GEN1', 'PersonalInfo'], table: ['ScheduleS', 'Salaries'], amount: ['ScheduleS', 'Salaries', '0', 'Salarys', 'GrossSalary'] },
  ITR3: { person: ['PartA_GEN1', 'PersonalInfo'], table: ['ScheduleTDS1', 'TDSonSalary'], amount: ['ScheduleTDS1', 'TDSonSalary', '0', 'IncChrgSal'] },
  ITR4: { person: ['PersonalInfo'], table: ['TDSonSalaries', 'TDSonSalary'], amount: ['IncomeDeductions', 'GrossSalary'] },
};

const setAt = (o: any, path: string[], v: unknown) => {
  const last = path[path.length - 1];
  path.slice(0, -1).reduce((x, k) => x[k], o)[last] = v;
};
const doc = (form: string, body: any) => ({ ITR: { [form]: body } });
const changed = (form: string, path: string[], v: unknown) => {
  const body = SOUND[form]();
  setAt(body, path, v);
  return JSON.stringify(doc(form, body));
};
// Texts JSON.stringify cannot write: a number as it stands in the file, a member twice.
const withText = (form: string, marker: string, raw: string) => changed(form, AT[form].amount, marker).replace(`"${marker}"`, raw);
const place = (form: string, path: string[]) => ['ITR', form, ...path].map((s) => (/^\d+$/.test(s) ? `#${Number(s) + 1}` : s)).join(' › ');

type Case = [string, (form: string) => BlobPart, string, ((form: string) => Record<string, string>) | undefined];
const CASES: Case[] = [
  ['an address as a list', (f) => changed(f, [...AT[f].person, 'Address'], ['12', 'Pune']), 'common.errors.import_not_group',
    (f) => ({ member: 'Address', place: place(f, AT[f].person) })],
  ['an amount in words', (f) => changed(f, AT[f].amount, '12abc'), 'common.errors.import_not_amount',
    (f) => ({ member: AT[f].amount[AT[f].amount.length - 1], place: place(f, AT[f].amount.slice(0, -1)) })],
  ['a table as an object', (f) => changed(f, AT[f].table, { IncChrgSal: 1 }), 'common.errors.import_not_rows',
    (f) => ({ member: AT[f].table[1], place: place(f, AT[f].table.slice(0, 1)) })],
  ['a name as a list', (f) => changed(f, [...AT[f].person, 'AssesseeName', 'FirstName'], ['Asha']), 'common.errors.import_not_single',
    (f) => ({ member: 'FirstName', place: place(f, [...AT[f].person, 'AssesseeName']) })],
  ['a place as an object', (f) => changed(f, ['Verification', 'Place'], { city: 'Pune' }), 'common.errors.import_not_single',
    (f) => ({ member: 'Place', place: place(f, ['Verification']) })],
  ['another form\'s body under this form\'s name', (f) => JSON.stringify(doc(f, { ...SOUND[f === 'ITR4' ? 'ITR3' : 'ITR4'](), [`Form_${f}`]: { AssessmentYear: '2026' } })),
    'common.errors.import_other_form', (f) => ({ member: f === 'ITR4' ? 'Form_ITR3' : 'Form_ITR4', place: `ITR › ${f}` })],
  ['a number beyond doubles (1e309)', (f) => withText(f, 'N', '1e309'), 'common.errors.import_inexact_number', undefined],
  ['a number of 30 digits', (f) => withText(f, 'N', '123456789012345678901234567890'), 'common.errors.import_inexact_number', undefined],
  ['a member given twice', (f) => withText(f, 'N', '1, "' + AT[f].amount[AT[f].amount.length - 1] + '": 2'), 'common.errors.import_duplicate_key', undefined],
  ['a name that is not UTF-8', (f) => {
    const [a, b] = changed(f, [...AT[f].person, 'AssesseeName', 'FirstName'], 'Z').split('"Z"');
    return new Blob([a, new Uint8Array([0x22, 0xc3, 0x28, 0x22]), b]);
  }, 'common.errors.import_not_utf8', undefined],
];

describe.each(['ITR2', 'ITR3', 'ITR4'])('%s return files on the import page', (form) => {
  let common: any;
  let page: UploadItrJsonComponent;
  const kept = { [`${PAN}_FORM_${form}_26-27`]: 'kept', [`${PAN}_FORM_${form}_26-27_Info`]: 'info' };
  const choose = (content: BlobPart) => page.onChosen([new File([content], 'r.json')] as unknown as FileList);

  beforeAll(async () => {
    await FORM_SHAPES[form](); // the form's library loads once, as its chunk does in the window
  }, 60_000);

  beforeEach(() => {
    HostBridgeService.drafts = { ...kept };
    ({ page, common } = mountUploadPage());
  });

  it.each(CASES)('%s: refused with its own message, nothing kept', async (_, content, message, params) => {
    const started = Date.now();
    await choose(content(form));
    expect(Date.now() - started).toBeLessThan(1000);
    expect(page.error).toBe(message);
    if (params) expect(page.errorParams).toEqual(params(form));
    expect(page.accepted).toBe(false);
    expect(common.saveJsonDraft).not.toHaveBeenCalled();
    expect(HostBridgeService.drafts).toEqual(kept);
  });

  it('the sound file imports, a byte-order mark before it too', async () => {
    for (const content of [JSON.stringify(doc(form, SOUND[form]())), '\uFEFF' + JSON.stringify(doc(form, SOUND[form]()))]) {
      HostBridgeService.drafts = {};
      await choose(content);
      expect(page.error).toBe('');
      expect(page.accepted).toBe(true);
      expect(page.leftOut).toBe('');
    }
    expect(common.saveJsonDraft).toHaveBeenCalledWith(doc(form, SOUND[form]()));
  });

  it('members the form does not know are imported without them and named', async () => {
    HostBridgeService.drafts = {};
    const body = { ...SOUND[form](), ScheduleUnheardOf: { A: 1 } };
    body.Verification.Remark = 'x';
    await choose(JSON.stringify(doc(form, body)));
    expect(page.accepted).toBe(true);
    expect(page.leftOut).toBe(`ITR › ${form} › Verification › Remark; ITR › ${form} › ScheduleUnheardOf`);
  });
});
