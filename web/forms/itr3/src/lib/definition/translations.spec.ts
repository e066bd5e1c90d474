import { readFileSync } from 'node:fs';
import { messageFieldKey } from 'orvane-shared/lib/engine/messages';
import { staticMapITR3 } from './itr3-definition';
import { formTranslations, hindiTranslations } from './translations';

const read = (lang: string) => JSON.parse(readFileSync(`forms/itr3/assets/orvane-live-26/i18n/ITR3/${lang}.json`, 'utf8'));
const keys = (o: object, p = ''): string[] =>
  Object.entries(o).flatMap(([k, v]) => (v && typeof v === 'object' ? keys(v, `${p}${k}.`) : [`${p}${k}`]));

describe('ITR-3 translations', () => {
  const en = read('en');
  const form = en.itr3.form;

  it('are the files the field table writes, and Hindi has the same keys', () => {
    expect(en).toEqual(formTranslations());
    expect(read('hi')).toEqual(hindiTranslations(en));
    expect(keys(read('hi')).sort()).toEqual(keys(en).sort());
  });

  it('hold every label and message of the table, double quotes shown as single ones', () => {
    for (const [id, r] of staticMapITR3) {
      const key = messageFieldKey(id);
      if (r.FieldName) expect(form.labels[key], key).toBe(r.FieldName);
      r.ErrorMessages.basic.forEach((t, i) => t && expect(form.errors[key].basic[i]).toBe(t.replace(/"/g, "'")));
      r.ErrorMessages.validation.forEach((t, i) => expect(form.errors[key].validation[i], `${key} ${i}`).toBe(t.replace(/"/g, "'")));
      r.WarningMessages.forEach((t, i) => expect(form.warnings[key][i], `${key} ${i}`).toBe(t.replace(/"/g, "'")));
    }
  });

  // A heading or table without a text would show its translation key on the screen and in the preview.
  it('give every field, group and table a label in English and Hindi', () => {
    const hi = read('hi').itr3.form.labels;
    const unlabelled = [...staticMapITR3.keys()].filter((id) => !form.labels[messageFieldKey(id)] || !hi[messageFieldKey(id)]);
    expect(unlabelled).toEqual([]);
    expect(hi['schedule112a_schedule112adtls']).not.toBe(form.labels['schedule112a_schedule112adtls']);
  });

  it.each([
    ['errors', 'parta_gen1_filingstatus_itrfilingduedate.validation.2',
      'Due date cannot be 30th November, if not liable to audit u/s 92E. Please select correct dropdown for due date of filing of return of income in schedule Part A General.'],
    ['errors', 'parta_gen1_personalinfo_status.basic.0', "Status in Sheet Personal Information is mandatory in schedule Part A General'"],
    ['warnings', 'parta_gen1_filingstatus_f10ieadatecurraynewtax', undefined],
    ['errors', 'scheduleit_taxpayment_datedep.validation.0', 'Date of deposit cannot be prior to  01/04/2025 in Schedule IT'],
    ['errors', 'parta_gen2_natofbus.validation.0',
      "'At least one Business Code is mandatory either in Schedule Nature of Business or at Point-61 or 62 or 63 in Schedule Profit & Loss A/c'"],
    // Yes/no codes read as words, not as the codes the return stores.
    ['enums', 'partb_tti_refund_bankaccountdtls_addtnlbankdetails_useforrefund.true', 'Yes'],
    ['enums', 'scheduletds2_scheduletds2_te67.false', 'No'],
    ['enums', 'schedulehp_propertydetails_propcoownedflg.YES', 'Yes'],
    ['enums', 'partb_tti_assetoutindiaflag.NO', 'No'],
  ])('%s %s reads as quoted', (group, path, text) => {
    const v = path.split('.').reduce<unknown>((o, k) => (o as Record<string, unknown> | undefined)?.[k], form[group]);
    expect(v).toBe(text);
  });
});
