// No form shows a field under a name spelled from its key ("Income Frm Outside
// Ind", "Nature Of Perquisites"): a label that is only the key's words, each
// capitalised as the key has it, is one no person wrote.
import type { FieldTable } from '../../../shared/src/lib/engine/types';
import { createStaticMap as itr1, staticMapITR1 } from '../../../forms/itr1/src/lib/definition/itr1-definition';
import { createStaticMap as itr2, staticMapITR2 } from '../../../forms/itr2/src/lib/definition/itr2-definition';
import { createStaticMap as itr3, staticMapITR3 } from '../../../forms/itr3/src/lib/definition/itr3-definition';
import { createStaticMap as itr4, staticMapITR4 } from '../../../forms/itr4/src/lib/definition/itr4-definition';

/** The words of a key: "IncFrmOutsideInd" gives Inc, Frm, Outside, Ind; "DTAAamt" DTAA, amt; "Sec10_13A" Sec, 10, 13A. */
export const keyWords = (key: string): string[] => key.match(/[A-Z]+(?![a-z])|[A-Z]?[a-z]+|\d+[A-Za-z]*/g) ?? [];

/**
 * A label word that spells a key word out: its letters in order, from the same first letter ("Dtls" in "Details").
 * A word with a sign in it ("15%", "Road/") was typed by a person.
 */
function spells(word: string, keyWord: string): boolean {
  if (!/^[A-Za-z0-9]+$/.test(word)) return false;
  const w = word.toLowerCase();
  const k = keyWord.toLowerCase();
  if (w[0] !== k[0]) return false;
  let i = 0;
  for (const ch of w) if (ch === k[i]) i++;
  return i === k.length;
}

/**
 * A label made from its key: one word per key word, each the key word or the key word spelled out, capitalised as a
 * key capitalises ("Tax Deducted Own Hands", "Dividend Income u/s 115A 1a A"). Keys of one word are not judged.
 */
export function isKeyLike(key: string, label: string): boolean {
  const kw = keyWords(key);
  if (kw.length < 2) return false;
  const lw = label
    .replace(/u\/s/g, 'Us')
    .replace(/[.,:()'’-]/g, ' ')
    .split(/\s+/)
    .filter(Boolean);
  if (lw.length !== kw.length) return false;
  return kw.every((k, i) => /^[A-Z0-9]/.test(lw[i]) && spells(lw[i], k));
}

// Wordings of the statutory forms that are also their key's words.
const STATUTORY = new Set([
  'Gross Total Income', 'Total Income', 'Gross Salary', 'Net Salary', 'Basic Salary', 'Dearness Allowance', 'Family Pension',
  'Dividend Income', 'Exempt Income', 'Total Deductions', 'Advance Tax', 'Self-Assessment Tax', 'Self Assessment Tax', 'Tax Paid',
  'Total Taxes Paid', 'Tax Payment', 'Assessment Year', 'First Name', 'Middle Name', 'Filing Status', 'Personal Information',
  'Contact Details', 'Bank Details', 'Address Details', 'PIN Code', 'ZIP Code', 'BSR Code', 'Account Number', 'Tax Return Preparer',
  'Income Benefit', 'Tax Benefit', 'Total Income Benefit', 'Total Tax Benefit', 'Tenant Details', 'Sub-Category', 'Country/Region Name',
  'Refund Due', 'Form Name', 'Tax Slab', 'Return Details', 'Total Donations', 'Mobile No.', 'Health Insurance Amount',
  'Form ITR-1', 'Form ITR-2', 'Form ITR-3', 'Form ITR-4', 'Part B - TI', 'Part B - TTI',
]);

// Page names a form's summary gives its tiles, which its page heads with the same words.
const PAGE_NAMES = new Set([
  'ITR4:Disclosure_Exempt_Income: Disclosure Exempt Income', 'ITR4:Total_Tax_Liability: Total Tax Liability', 'ITR4:TaxSummaryDetails: Tax Summary Details',
]);

/** A schedule's own node ("Schedule80C" as "Schedule 80C", "ScheduleS" as "Schedule Salary") is named as its tile is. */
const scheduleName = (key: string, label: string) => /^Schedule/.test(key) && /^Schedule /.test(label);

function keyLikeLabels(form: string, fields: FieldTable): string[] {
  return [...fields]
    .filter(([id, r]) => r.FieldName && !PAGE_NAMES.has(`${form}:${id}: ${r.FieldName}`))
    .filter(([id, r]) => {
      const key = id.split('.').pop()!;
      return isKeyLike(key, r.FieldName) && !STATUTORY.has(r.FieldName) && !scheduleName(key, r.FieldName);
    })
    .map(([id, r]) => `${id}: ${r.FieldName}`);
}

describe('labels', () => {
  it('tells a label spelled from its key from a written one', () => {
    const cases: Array<[string, string, boolean]> = [
      ['IncFrmOutsideInd', 'Income Frm Outside Ind', true],
      ['NatureOfPerquisites', 'Nature Of Perquisites', true],
      ['IncomeNotifiedPrYr89A', 'Income Notified Pr Year 89A', true],
      ['IncChrgblUs115BBE', 'Income Chargeable u/s 115BBE', true],
      ['Rate15', 'Rate 15%', false],
      ['TaxAccmltdBalRecPFDtls', 'Tax Accmltd Balance Receipt PF Details', true],
      ['NatureOfPerquisites', 'b. Value of perquisites as per section 17(2)', false],
      ['NameOfEmployer', 'Name of Employer', false],
      ['Salary', 'Salary', false],
      ['GrossSalary', 'Gross Salary (1a + 1b + 1c + 1d + 1e + 1f)', false],
    ];
    for (const [key, label, like] of cases) expect(isKeyLike(key, label), `${key}: ${label}`).toBe(like);
  });

  it.each([
    ['ITR1', itr1, staticMapITR1],
    ['ITR2', itr2, staticMapITR2],
    ['ITR3', itr3, staticMapITR3],
    ['ITR4', itr4, staticMapITR4],
  ] as const)('of %s are written, not spelled from their keys', (form, create, fields) => {
    create();
    expect(keyLikeLabels(form, fields)).toEqual([]);
  });
});
