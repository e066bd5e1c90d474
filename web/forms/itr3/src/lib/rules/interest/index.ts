// Item 8 of Part B-TTI: interest under 234A, 234B and 234C and the fees
// under 234F and 234I, ITR-3's adapter to the shared interest lines, with
// the due dates its audits give and its business income. 8a, 8b, 8c and
// 8da may be typed over and stand until their computed amount changes; 8d
// is open to original, belated and modified returns, recomputed every time
// except that an entry above its limit stays, with its message, until the
// user corrects it.
import { readers, type Readers } from 'orvane-shared/lib/form-kit/check-kit';
import { declareReads } from 'orvane-shared/lib/form-kit/reads';
import type { FormRuleContext, RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { schemaInterest } from 'orvane-shared/lib/tax-lines/schema-interest';
import { LAND_BUILD_EXCESS_TAX } from 'orvane-shared/lib/tax-lines/surcharge';
import { lateWalkMonths } from 'orvane-shared/lib/tax/interest-walk';
import { AY_2026_27, withDueDate } from 'orvane-shared/lib/tax/year';
import { PERIODS } from '../../definition/sections/cg-words';
import { ITR3_ACCRUAL_CELLS } from '../other-sources.cells';
import { INCOME, INTEREST as I, SI, TAX } from '../tax-line-ids';
import { TAXPAYER, TAXPAYER_READS } from '../taxpayer-class';
import { auditDueDate, dueDateReads, originalDueDate } from 'orvane-shared/lib/return-facts/due-date';
import { AUDITS } from './due-date';
import { residentSenior } from 'orvane-shared/lib/return-facts/taxpayer';
import { aggregateLimitOf, exemptionOf, slabsOf } from '../total-income/taxpayer';

const BUSINESS_INCOME = 'ITR3ScheduleBP.IncChrgUnHdProftGain';
const PRESUMPTIVE = ['ProfitLossUs44AD', 'ProfitLossUs44ADA'].map((f) => `ITR3ScheduleBP.BusinessIncOthThanSpec.ProfitLossInclRefrdSec.${f}`);
const CG = 'ScheduleCGFor23.AccruOrRecOfCG';
const cg = (kind: string) => PERIODS.map(([p]) => `${CG}.${kind}.DateRange.${p}`);
const os = (table: Parameters<typeof ITR3_ACCRUAL_CELLS>[0]) => ITR3_ACCRUAL_CELLS(table).map((c) => `ScheduleOS.${table}.DateRange.${c}`);
const stcgNormal = cg('ShortTermUnderAppRate');
/** A resident senior without business income owes no advance tax. */
const seniorWithoutBusiness = (r: Readers) => residentSenior(TAXPAYER, r) && r.n(BUSINESS_INCOME) === 0;

const INTEREST_LINES = schemaInterest({
  tax: { afterRebate: TAX.afterRebate, surcharge: TAX.surcharge, agriRebate: TAX.agriRebate, rebate: TAX.rebate87A },
  // The due date by the audits; a revised return counts from its original, a modified one from its original against its own due date.
  lateMonths: (filing, r) => filing.section === 19
    ? lateWalkMonths(filing.original, withDueDate(AY_2026_27, originalDueDate(AUDITS, r)))
    : lateWalkMonths(filing.section === 17 ? filing.original : filing.date, withDueDate(AY_2026_27, auditDueDate(AUDITS, r))),
  feeYear: (r) => withDueDate(AY_2026_27, auditDueDate(AUDITS, r)),
  originalDueDate: (r) => originalDueDate(AUDITS, r),
  // In the walk the senior's business income is the answer of the filing status; for 234B and 234C the profit itself.
  boundInWalk: (r) => !(residentSenior(TAXPAYER, r) && r.s(TAXPAYER.businessIncome) === 'N'),
  boundFor234B: (r) => !seniorWithoutBusiness(r),
  accrue234B: () => true,
  exempt234C: seniorWithoutBusiness,
  special: {
    accruals: {
      stcg20: cg('ShortTermUnder20Per'),
      stcg30: cg('ShortTermUnder30Per'),
      stcgNormal,
      stcgTreaty: cg('ShortTermUnderDTAARate'),
      ltcg12_5: cg('LongTermUnder12_5Per'),
      ltcgTreaty: cg('LongTermUnderDTAARate'),
      dividend10: [os('DividendIncUs115AC'), os('DividendIncUs115ACA')],
      dividend20: [os('DividendIncUs115A1ai'), os('DividendIncUs115AD1i')],
      dividendTreaty: os('DividendDTAA'),
      lottery: os('IncFrmLottery'),
    },
    si: { rows: SI.rows, adjustedColumn: 'ScheduleSI_TE2', income: SI.income, tax: SI.tax },
    totalIncome: INCOME.total,
    landBuildingExcessTax: LAND_BUILD_EXCESS_TAX,
  },
  normalAccruals: [os('DividendIncUs115BBDA'), os('DividendIncUs115BBDAaiii'), os('NOT89A'), stcgNormal],
  // Presumptive profit accrues only from the fourth date.
  fromFourthWindow: PRESUMPTIVE,
  floorAtZero: true,
  // An overpayment by the fourth date counts against the fifth window once it is a whole hundred.
  fifthWindowCarry: 'wholeStep',
  // The slabs and exemption of the tax lines themselves, none while no regime test holds.
  slabs: (r) => ({ schedule: slabsOf(r) ?? [], exemption: exemptionOf(r) }),
  // The new regime's exemption, else the old regime's by status and age (also while unanswered).
  waiverExemption: aggregateLimitOf,
  keepFeeAboveLimit: true,
  reads: {
    walk: [...TAXPAYER_READS, ...dueDateReads(AUDITS), BUSINESS_INCOME],
    instalments: [...TAXPAYER_READS, BUSINESS_INCOME],
    fee: [...TAXPAYER_READS, ...dueDateReads(AUDITS)],
  },
});

const PARTS = [I.i234A, I.i234B, I.i234C, I.f234F, I.f234I];
const LINES = [
  ...INTEREST_LINES.lines,
  { id: I.total, reads: PARTS, formula: (r: Readers) => PARTS.reduce((s, id) => s + r.n(id), 0) },
];

export function interestRules(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const r = readers(ctx);
  const out: Record<string, RuleOverrides> = Object.fromEntries(
    LINES.map((c) => [c.id, { Formula: () => c.formula(r, ctx.globals), isEditable: () => false }]),
  );
  for (const [id, o] of Object.entries(INTEREST_LINES.rules(ctx, r))) out[id] = { ...out[id], ...o };
  return out;
}

declareReads('ITR3', { formula: Object.fromEntries(LINES.map((c) => [c.id, c.reads])), checks: {} });
