// Schedule 5A: the spouse's details and audit answers, required while the
// taxpayer is governed by the Portuguese Civil Code; per head the apportioned
// income and TDS within what was received and deducted; totals over the heads.
import { mergeAll, readers } from 'orvane-shared/lib/form-kit/check-kit';
import { declareReads } from 'orvane-shared/lib/form-kit/reads';
import type { FormRuleContext, RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';
import { SCHEDULE_5A_BUSINESS_HEADS as HEADS, SCHEDULE_5A_FIELDS as FIELDS, type Texts5A } from 'orvane-shared/lib/schedules/pass-through/schedule-5a';
import { PORTUGUESE_CC, S5A, S5A_TOTAL as TOTAL, s5aCell as cell, schedule5ARules as shared5ARules } from 'orvane-shared/lib/tax-lines/schedule-5a';

export { S5A };
const SPOUSE = ['NameOfSpouse', 'PANOfSpouse', 'BooksSpouse44ABFlg', 'BooksSpouse92EFlg'].map((f) => `${S5A}.${f}`);

// Only the two apportionment checks; the basic range refuses a negative TDS.
export const S5A_TEXTS: Texts5A = {
  apportionedAboveReceived: 'Amount in (iii) cannot exceed amount in (ii).',
  tdsApportionedAboveDeducted: 'Amount in (v) cannot exceed Amount in (iv)',
  tdsAboveReceived: '',
  negative: '',
};
const HEAD_TEXT: Record<(typeof HEADS)[number], string> = {
  HPHeadIncome: 'House property', CapGainHeadIncome: 'Capital gains', BusHeadIncome: 'Business head', OtherSourcesHeadIncome: 'Other sources',
};
const AMOUNT_REQUIRED = 'Please enter Amount of TDS deducted on income  in Schedule 5A. If null, enter Zero';
const SPOUSE_TDS_REQUIRED = 'Please enter TDS apportioned in the hands of spouse in Schedule 5A. If null, enter Zero';

export const S5A_MESSAGES: Record<string, FieldMessagesSpec> = {
  [`${S5A}.NameOfSpouse`]: { b: { 0: 'Please enter Name  of the spouse in Schedule 5A' } },
  [`${S5A}.PANOfSpouse`]: {
    b: { 0: 'Please enter PAN of the spouse in Schedule 5A', 3: 'Invalid PAN. PAN format should be First 5 Alphabets, next 4 digits, then 1 Alphabet  in schedule 5A' },
  },
  [`${S5A}.AadhaarOfSpouse`]: { b: { 0: 'Please enter aadhaar  of the spouse in Schedule 5A' } },
  [`${S5A}.BooksSpouse44ABFlg`]: {
    b: { 0: 'Please select the option in whether books of accounts of spouse is audited u/s 44AB?  or Whether your  spouse  is a  partner of a firm whose accounts are required to be audited u/s 44AB under this Act' },
  },
  [`${S5A}.BooksSpouse92EFlg`]: {
    b: { 0: "Please select the option 'Whether your spouse is liable for audit u/s 92E? or Whether your spouse is a partner of a firm  which is liable for audit u/s 92E under this Act?'" },
  },
  ...Object.fromEntries(HEADS.flatMap((h) => [
    [`${S5A}.${h}`, { b: { 0: `Please enter income at ${HEAD_TEXT[h]} in Schedule 5A. If null, enter Zero` } }],
    [cell(h, 'IncRecvdUndHead'), { b: { 0: AMOUNT_REQUIRED } }],
    [cell(h, 'AmtApprndOfSpouse'), { b: { 0: AMOUNT_REQUIRED }, v: [S5A_TEXTS.apportionedAboveReceived] }],
    [cell(h, 'AmtTDSDeducted'), { b: { 0: AMOUNT_REQUIRED } }],
    [cell(h, 'TDSApprndOfSpouse'), { b: { 0: SPOUSE_TDS_REQUIRED }, v: [S5A_TEXTS.tdsApportionedAboveDeducted] }],
  ])),
};

const HEAD_CELLS = HEADS.flatMap((h) => FIELDS.map((f) => cell(h, f)));
declareReads('ITR3', {
  formula: Object.fromEntries(FIELDS.map((f) => [`${TOTAL}.${f}`, HEADS.map((h) => cell(h, f))])),
  checks: Object.fromEntries(
    HEADS.flatMap((h) => [
      [cell(h, 'AmtApprndOfSpouse'), [cell(h, 'IncRecvdUndHead')]],
      [cell(h, 'TDSApprndOfSpouse'), [cell(h, 'AmtTDSDeducted')]],
    ]).concat([[`${S5A}.AadhaarOfSpouse`, [`${S5A}.PANOfSpouse`, PORTUGUESE_CC]], ...[...SPOUSE, ...HEAD_CELLS].map((id) => [id, [PORTUGUESE_CC]])]),
  ),
});

export function schedule5ARules(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const r = readers(ctx);
  const applies = () => r.s(PORTUGUESE_CC) === 'Y';
  // ITR-3 asks for every spouse answer and head amount while the schedule applies.
  const mandatory = [...SPOUSE, ...HEADS.map((h) => `${S5A}.${h}`), ...HEAD_CELLS].map((id) => [id, { isMandatory: applies }]);
  return mergeAll(shared5ARules(ctx, { heads: HEADS, texts: S5A_TEXTS, checkFirst: false }), Object.fromEntries(mandatory));
}
