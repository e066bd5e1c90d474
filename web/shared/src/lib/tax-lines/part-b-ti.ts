// The lines of Part B-TI the forms with a Schedule CG share: the heads, the
// losses set off, gross total income, total income to the nearest ten
// (section 288A), the special-rate part, agricultural income for rate,
// aggregate income, the losses carried forward and the deemed total income
// of section 115JC (old regime only). A form gives its sources, its own head
// lines (business) and its deduction lines between gross total income and
// total income.
import type { FieldElement } from '../engine/types';
import { readers, type Readers } from '../form-kit/check-kit';
import { isTaxedInOld, type RegimeIds } from '../return-facts/regime';
import type { FormRuleContext, RuleOverrides } from '../form-kit/rule-kit';
import { aggregateIncome, agriIncomeForRate } from '../tax/aggregate-income';
import { pos, roundToRupee, roundToTens } from '../tax/rounding';

export interface TiLine {
  id: string;
  reads: readonly string[];
  value: (r: Readers) => number;
}

export const ti = (name: string) => `PartB_TI.${name}`;
const cgGain = (row: string) => `ScheduleCGFor23.CurrYrLosses.${row}.CurrYrCapGain`;

export const TI_LINE = {
  salaries: ti('Salaries'),
  hp: ti('IncomeFromHP'),
  st20: ti('CapGain.ShortTerm.ShortTerm20Per'),
  st30: ti('CapGain.ShortTerm.ShortTerm30Per'),
  stApp: ti('CapGain.ShortTerm.ShortTermAppRate'),
  stDtaa: ti('CapGain.ShortTerm.ShortTermSplRateDTAA'),
  stTotal: ti('CapGain.ShortTerm.TotalShortTerm'),
  lt12: ti('CapGain.LongTerm.LongTerm12_5Per'),
  ltDtaa: ti('CapGain.LongTerm.LongTermSplRateDTAA'),
  ltTotal: ti('CapGain.LongTerm.TotalLongTerm'),
  stlt: ti('CapGain.ShortTermLongTermTotal'),
  vda: ti('CapGain.CapGains30Per115BBH'),
  cg: ti('CapGain.TotalCapGains'),
  osNormal: ti('IncFromOS.OtherSrcThanOwnRaceHorse'),
  osSpecial: ti('IncFromOS.IncChargblSplRate'),
  osHorse: ti('IncFromOS.FromOwnRaceHorse'),
  os: ti('IncFromOS.TotIncFromOS'),
  headTotal: ti('TotalTI'),
  currentLoss: ti('CurrentYearLoss'),
  afterCurrent: ti('BalanceAfterSetoffLosses'),
  broughtForward: ti('BroughtFwdLossesSetoff'),
  gti: ti('GrossTotalIncome'),
  specialInGti: ti('IncChargeTaxSplRate111A112'),
  total: ti('TotalIncome'),
  special: ti('IncChargeableTaxSplRates'),
  agri: ti('NetAgricultureIncomeOrOtherIncomeForRate'),
  aggregate: ti('AggregateIncome'),
  lossCarried: ti('LossesOfCurrentYearCarriedFwd'),
  deemed: ti('DeemedIncomeUs115JC'),
} as const;

/** The Schedule CG rows each capital-gain line copies (Table E's income after set-off). */
export const TI_CG_SOURCE = {
  st20: cgGain('InStcg20Per'), st30: cgGain('InStcg30Per'), stApp: cgGain('InStcgAppRate'), stDtaa: cgGain('InStcgDTAARate'),
  lt12: cgGain('InLtcg12_5Per'), ltDtaa: cgGain('InLtcgDTAARate'),
} as const;

export const TI_COMMON_SOURCE = {
  salaries: 'ScheduleS.TotIncUnderHeadSalaries',
  hp: 'ScheduleHP.TotalIncomeChargeableUnHP',
  vda: 'ScheduleCGFor23.IncmFromVDATrnsf',
  osNormal: 'ScheduleOS.IncOthThanOwnRaceHorse.BalanceNoRaceHorse',
  osSpecial: 'ScheduleOS.IncOthThanOwnRaceHorse.IncChargeableSpecialRates',
  osHorse: 'ScheduleOS.IncFromOwnHorse.BalanceOwnRaceHorse',
  siIncome: 'ScheduleSI.TotSplRateInc',
  netAgri: 'ScheduleEI.NetAgriIncOrOthrIncRule7',
  deemed: 'ScheduleAMT.AdjustedUnderSec115JC',
} as const;

export interface TiForm {
  /** Schedule SI's taxable total. */
  siTaxable: string;
  currentLoss: readonly string[];
  broughtForward: readonly string[];
  lossCarried: readonly string[];
  /** The form's own head lines (after house property) and the ids of those that add to the head total. */
  headLines: readonly TiLine[];
  heads: readonly string[];
  /** The lines between gross total income and total income, and the ids total income deducts. */
  deductionLines: readonly TiLine[];
  deductions: readonly string[];
  /** The amount normal income must exceed for aggregate income, with what it reads. */
  aggregateLimit(r: Readers): number;
  regimeReads: readonly string[];
  /** The form's regime answers: the deemed total income of section 115JC counts only in the old regime. */
  regime: RegimeIds;
}

const sum = (r: Readers, ids: readonly string[]) => ids.reduce((s, id) => s + r.n(id), 0);
const R = (x: number) => roundToRupee(pos(x));
const same = (x: number) => x;
export const copyLine = (id: string, source: string, shape: (x: number) => number = same): TiLine => ({ id, reads: [source], value: (r) => shape(r.n(source)) });
export const totalLine = (id: string, parts: readonly string[], shape: (x: number) => number = same): TiLine => ({ id, reads: parts, value: (r) => shape(sum(r, parts)) });

export function partBTILines(f: TiForm): TiLine[] {
  const L = TI_LINE;
  const S = TI_COMMON_SOURCE;
  const C = TI_CG_SOURCE;
  const ST = [L.st20, L.st30, L.stApp, L.stDtaa];
  const OS = [L.osNormal, L.osSpecial, L.osHorse];
  return [
    copyLine(L.salaries, S.salaries),
    copyLine(L.hp, S.hp, pos),
    ...f.headLines,
    copyLine(L.st20, C.st20, pos),
    copyLine(L.st30, C.st30, pos),
    copyLine(L.stApp, C.stApp, pos),
    copyLine(L.stDtaa, C.stDtaa, pos),
    totalLine(L.stTotal, ST),
    copyLine(L.lt12, C.lt12, pos),
    copyLine(L.ltDtaa, C.ltDtaa, pos),
    totalLine(L.ltTotal, [L.lt12, L.ltDtaa], pos),
    totalLine(L.stlt, [L.stTotal, L.ltTotal], pos),
    copyLine(L.vda, S.vda),
    totalLine(L.cg, [L.stlt, L.vda]),
    copyLine(L.osNormal, S.osNormal, R),
    copyLine(L.osSpecial, S.osSpecial, R),
    copyLine(L.osHorse, S.osHorse, R),
    totalLine(L.os, OS, R),
    totalLine(L.headTotal, [L.salaries, L.hp, ...f.heads, L.cg, L.os], R),
    totalLine(L.currentLoss, f.currentLoss, R),
    { id: L.afterCurrent, reads: [L.headTotal, L.currentLoss], value: (r) => R(r.n(L.headTotal) - r.n(L.currentLoss)) },
    totalLine(L.broughtForward, f.broughtForward, R),
    { id: L.gti, reads: [L.headTotal, L.currentLoss, L.broughtForward], value: (r) => R(r.n(L.headTotal) - r.n(L.currentLoss) - r.n(L.broughtForward)) },
    copyLine(L.specialInGti, S.siIncome, R),
    ...f.deductionLines,
    // Section 288A: total income to the nearest ten, as in every form.
    { id: L.total, reads: [L.gti, ...f.deductions], value: (r) => roundToTens(pos(r.n(L.gti) - sum(r, f.deductions))) },
    copyLine(L.special, f.siTaxable, pos),
    copyLine(L.agri, S.netAgri, agriIncomeForRate),
    {
      id: L.aggregate,
      reads: [L.total, L.special, L.agri, ...f.regimeReads],
      value: (r) => aggregateIncome(r.n(L.total) - r.n(L.special), r.n(L.agri), f.aggregateLimit(r)),
    },
    totalLine(L.lossCarried, f.lossCarried, pos),
    // Section 115JC does not apply to a return taxed under section 115BAC.
    { id: L.deemed, reads: [S.deemed, ...f.regimeReads], value: (r) => (isTaxedInOld(f.regime, r) ? pos(r.n(S.deemed)) : 0) },
  ];
}

/**
 * Every line computed and read-only; a change of one of `raise` asks the
 * interest-expense limit of Schedule OS to be worked out again (`recompute`).
 */
export function partBTILineRules(ctx: FormRuleContext, lines: readonly TiLine[], raise: ReadonlySet<string>, recompute: string): Record<string, RuleOverrides> {
  const r = readers(ctx);
  const out: Record<string, RuleOverrides> = {};
  for (const line of lines) {
    const Formula = (e: FieldElement) => {
      const v = line.value(r);
      if (raise.has(line.id) && r.n(e.name) !== v) ctx.globals.set(recompute, true);
      return v;
    };
    out[line.id] = { Formula, isEditable: () => false };
  }
  return out;
}
