// Schedule ESOP of ITR-3: the shared rules with ITR-3's blocks. The 2021-22
// deferral has run out, so all of it falls due; the later blocks differ in
// what they require and which computed amounts the user may type over.
import type { FormRuleContext, RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';
import {
  declareEsopReads, scheduleEsopRules, type EsopBlockSpec, type EsopForm,
} from 'orvane-shared/lib/schedules/heads/schedule-esop-rules';

const EARLY = (b: EsopBlockSpec) => b.suffix <= '2324';
const BLOCKS: EsopBlockSpec[] = [
  ['2122', '2021-22', '21'], ['2223', '2022-23', '22'], ['2324', '2023-24', '22'], ['2425', '2024-25', '22'], ['2526', '2025-26', '25'],
].map(([suffix, year, total]) => ({ suffix, year, total, datedSaleRequired: false, ceasingDateShown: 'ceased', ceasingDateRequired: false }));
for (const b of BLOCKS) {
  if (EARLY(b)) Object.assign(b, { datedSaleRequired: true, ceasingDateShown: 'always', ceasingDateRequired: true });
  b.attributedRequired = b.suffix <= '2223' ? 'sold' : 'partial';
  b.yearRequired = b.suffix === '2122' || b.suffix === '2526';
  b.balanceRequired = b.suffix === '2223';
  b.balanceTyped = b.suffix >= '2425';
  b.totalEditable = b.suffix === '2526';
}
BLOCKS[0].lapsed = true;

export const ITR3_ESOP: EsopForm = {
  form: 'ITR3',
  blocks: BLOCKS,
  sumCheckOn: 'broughtForward',
  emptyCeasingDate: true,
  saleDateAlwaysShown: true,
};
declareEsopReads(ITR3_ESOP);

export const esopRules = (ctx: FormRuleContext): Record<string, RuleOverrides> => scheduleEsopRules(ctx, ITR3_ESOP);

const E = 'ScheduleESOP';
const AMOUNT = 'Amount entered should be Numeric,  Non negative, no decimal, up to 99,999,999,999,999';
export const ESOP_TEXTS = {
  sumAboveDeferral: "Sum of Amount of Tax Attributed out of the sale can't be greater than Amount of Tax deferred brought forward",
  datedSale: 'Tax Deferred details are required',
  future: 'Date should not be greater than System Date',
  early: (year: string) => `Date should not be before 01/04/${Number(year.slice(0, 4)) - 1} for A.Y. ${year}`,
};
const amountTexts = { b: { 1: AMOUNT, 2: AMOUNT, 3: AMOUNT } };

export const ESOP_MESSAGES: Record<string, FieldMessagesSpec> = {
  [`${E}.PanofStartUp`]: {
    b: { 0: 'Please enter PAN of donee  in schedule ESOP', 3: "Invalid PAN in 'PAN of the employer being an eligible startup'. PAN format should be First 5 Alphabets, next 4 digits, then 1 Alphabet." },
  },
  [`${E}.DPIITRegNo`]: {
    b: {
      0: 'Please enter the Start up recognition number of employer.',
      3: 'Please provide valid DPIIT Registeration number of the employer which shall begin with DIPP followed by 3 to 5 numeric characters',
    },
  },
  [`${E}.TotalTaxAttributedAmt`]: amountTexts,
  [`${E}.ScheduleESOP2122_Type.TotalTaxAttributedAmt21`]: amountTexts,
  ...Object.fromEntries(
    BLOCKS.flatMap((b) => {
      const block = `${E}.ScheduleESOP${b.suffix}_Type`;
      const dates = { v: [ESOP_TEXTS.early(b.year), ESOP_TEXTS.future] };
      return [
        [`${block}.TaxDeferredBFEarlierAY`, { v: [ESOP_TEXTS.sumAboveDeferral] }],
        [`${block}.ScheduleESOPEventDtls.ScheduleESOPEventDtlsType`, { v: [ESOP_TEXTS.datedSale] }],
        [`${block}.ScheduleESOPEventDtls.ScheduleESOPEventDtlsType.Date`, dates],
        [`${block}.ScheduleESOPEventDtls.DateOfCeasing`, dates],
      ];
    }),
  ),
};
