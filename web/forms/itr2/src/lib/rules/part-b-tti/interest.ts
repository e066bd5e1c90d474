// Line 13 of Part B-TTI: interest under 234A, 234B and 234C and the fees
// under 234F and 234I, ITR-2's adapter to the shared interest lines with the
// year's 31 July due date. 13a, 13b, 13c and 13da may be typed over until
// their computed amount changes; 13d is recomputed every time.
import { TABLE10_BUCKETS } from 'orvane-shared/lib/schedules/heads/other-sources';
import { residentSenior, slabAgeClass } from 'orvane-shared/lib/return-facts/taxpayer';
import { INTEREST_LINE as INTEREST, schemaInterest } from 'orvane-shared/lib/tax-lines/schema-interest';
import { lateWalkMonths } from 'orvane-shared/lib/tax/interest-walk';
import { basicExemption, slabScheduleFor } from 'orvane-shared/lib/tax/slabs';
import { AY_2026_27 } from 'orvane-shared/lib/tax/year';
import { LINES as TI, TAXPAYER_READS } from '../part-b-ti/computations';
import { TAXPAYER } from '../part-b-ti/ids';
import { B1_EXCESS } from '../schedule-cg/ids';
import { TTI, type Computed, type Reader } from './computations';
import { regimeOrDefault } from 'orvane-shared/lib/return-facts/regime';
import { REGIME } from '../regime';

const CG_ACCRUALS = 'ScheduleCGFor23.AccruOrRecOfCG';
const windows = (group: string) => TABLE10_BUCKETS.map((b) => `${group}.DateRange.${b}`);
const os = (tables: readonly string[]) => tables.map((t) => windows(`ScheduleOS.${t}`));

const exemption = (r: Reader) => {
  const regime = regimeOrDefault(REGIME, r);
  const age = slabAgeClass(TAXPAYER, r);
  return basicExemption(regime, age);
};
const stcgNormal = windows(`${CG_ACCRUALS}.ShortTermUnderAppRate`);

const INTEREST_LINES = schemaInterest({
  tax: { afterRebate: TTI.afterRebate, surcharge: TTI.surcharge, agriRebate: TTI.agriRebate, rebate: TTI.rebate },
  // The due date is 31 July; a revised return counts from its original, and a modified one too in the 234B walk.
  lateMonths: (filing, _r, rule) =>
    lateWalkMonths(filing.section === 17 || (rule === '234B' && filing.section === 19) ? filing.original : filing.date),
  feeYear: () => AY_2026_27,
  // Without business income in this form, a resident senior is never bound to pay advance tax, and no 234B accrues for one.
  boundInWalk: (r) => !residentSenior(TAXPAYER, r),
  boundFor234B: (r) => !residentSenior(TAXPAYER, r),
  accrue234B: (r) => !residentSenior(TAXPAYER, r),
  exempt234C: (r) => residentSenior(TAXPAYER, r),
  special: {
    accruals: {
      stcg20: windows(`${CG_ACCRUALS}.ShortTermUnder20Per`),
      stcg30: windows(`${CG_ACCRUALS}.ShortTermUnder30Per`),
      stcgNormal,
      stcgTreaty: windows(`${CG_ACCRUALS}.ShortTermUnderDTAARate`),
      ltcg12_5: windows(`${CG_ACCRUALS}.LongTermUnder12_5Per`),
      ltcgTreaty: windows(`${CG_ACCRUALS}.LongTermUnderDTAARate`),
      dividend10: os(['DividendIncUs115AC', 'DividendIncUs115ACA', 'DividendIncUs115A1aA']),
      dividend20: os(['DividendIncUs115A1ai', 'DividendIncUs115AD1i']),
      dividendTreaty: windows('ScheduleOS.DividendDTAA'),
      lottery: windows('ScheduleOS.IncFrmLottery'),
    },
    si: { rows: 'ScheduleSI.SplCodeRateTax', adjustedColumn: 'ScheduleSI_TE9', income: 'ScheduleSI.TotSplRateInc', tax: 'ScheduleSI.TotSplRateIncTax' },
    totalIncome: TI.l12,
    landBuildingExcessTax: B1_EXCESS,
  },
  normalAccruals: [...os(['DividendIncUs115BBDA', 'DividendIncUs115BBDAaiii', 'NOT89A']), stcgNormal],
  slabs: (r) => {
    const regime = regimeOrDefault(REGIME, r);
    const age = slabAgeClass(TAXPAYER, r);
    return { schedule: slabScheduleFor(regime, age), exemption: exemption(r) };
  },
  waiverExemption: exemption,
  // 13d never keeps an entry through a recomputation.
  keepFeeAboveLimit: false,
  reads: { walk: TAXPAYER_READS, instalments: TAXPAYER_READS, fee: TAXPAYER_READS },
});

export { INTEREST };
export const INTEREST_COMPUTED: Computed[] = INTEREST_LINES.lines.map((l): Computed => ({ id: l.id, reads: l.reads, formula: (r, g) => l.formula(r, g) ?? 0 }));
export const interestLineRules = INTEREST_LINES.rules;
