// The notes of the ITR-4 text files: each under the text key of a field of
// the form, the same keys in English and Hindi, counted by the section of
// the field they stand on.
import { readFileSync } from 'node:fs';
import { messageFieldKey } from 'orvane-shared/lib/engine/messages';
import { staticMapITR4 } from './itr4-definition';

const notes = (lang: string): Record<string, string> =>
  JSON.parse(readFileSync(`forms/itr4/assets/orvane-live-26/i18n/ITR4/${lang}.json`, 'utf8')).itr4.form.notes;

/** Each field's text key and the section it lies in (its id's first part). */
const SECTION_OF = new Map([...staticMapITR4.keys()].map((id) => [messageFieldKey(id), id.split('.')[0]!]));

describe('ITR-4 notes', () => {
  it('stand under the text keys of fields of the form, the same keys in Hindi, each with its text', () => {
    const en = notes('en');
    expect(Object.keys(en).filter((k) => !SECTION_OF.has(k))).toEqual([]);
    expect(Object.keys(notes('hi')).sort()).toEqual(Object.keys(en).sort());
    expect(Object.entries({ ...en, ...notes('hi') }).filter(([, t]) => !t.trim())).toEqual([]);
  });

  it('number 65, by the section of their field', () => {
    const bySection: Record<string, number> = {};
    for (const k of Object.keys(notes('en'))) bySection[SECTION_OF.get(k)!] = (bySection[SECTION_OF.get(k)!] ?? 0) + 1;
    // The second lines of six captions (C20, E5, E11 to E25, v. of salary, B3 and B5) are drawn as notes under their caption.
    expect(bySection).toEqual({
      Personal_Information: 6, Gross_Total_Income: 14, Disclosure_Exempt_Income: 3, LTCG112A: 1, Total_Deductions: 29,
      Tax_Paid: 6, Total_Tax_Liability: 3, TaxSummaryDetails: 2, Verification: 1,
    });
  });
});
