// Item 2g of Part B-TTI (surcharge before and after marginal relief) and
// item 1b (surcharge on the tax on deemed total income): adapters from
// ITR-3's ids to the shared surcharge arithmetic. Every line is recomputed
// on every change.
import type { Readers } from 'orvane-shared/lib/form-kit/check-kit';
import { rowNum, rowText } from 'orvane-shared/lib/form-kit/values';
import { minimumTaxSurcharge } from 'orvane-shared/lib/schedules/amt/minimum-tax';
import { pos, roundToRupee } from 'orvane-shared/lib/tax/rounding';
import { CODE_115BBE, surchargeOnTax, taxOf, type SpecialRateRow, type SurchargeInputs } from 'orvane-shared/lib/tax/surcharge-on-tax';
import { surchargeAfterRelief } from 'orvane-shared/lib/tax/surcharge-relief';
import { ITR3_ACCRUAL_CELLS } from '../other-sources.cells';
import { INCOME, SI, siCell, TAX } from '../tax-line-ids';
import { regimeOf, slabAgeOf, TAXPAYER_READS } from '../taxpayer-class';

const OS = 'ScheduleOS';
const windows = (table: 'DividendIncUs115BBDA' | 'DividendIncUs115BBDAaiii') => ITR3_ACCRUAL_CELLS(table).map((c) => `${OS}.${table}.DateRange.${c}`);
const DIV_115BBDA = windows('DividendIncUs115BBDA');
const DIV_AIII = windows('DividendIncUs115BBDAaiii');
const DIV_22E = `${OS}.IncOthThanOwnRaceHorse.Dividend22e`;
const DIV_22F = `${OS}.IncOthThanOwnRaceHorse.Dividend22f`;
const OS_AFTER_SET_OFF = 'ScheduleBFLA.OthSrcExclRaceHorse.IncBFLA.IncOfCurYrAfterSetOffBFLosses';
export const LAND_BUILD_EXCESS_TAX = 'ScheduleCGFor23.LongTermCapGain23.SaleofLandBuild.TotalExcessTax';
const AMT_ADJUSTED = 'ScheduleAMT.AdjustedUnderSec115JC';
const SI_ROW_READS = [SI.rows, ...['SecCode', 'SplRatePercent', 'SplRateInc', 'SplRateIncTax'].map(siCell)];

const sum = (r: Readers, ids: readonly string[]) => ids.reduce((s, id) => s + r.n(id), 0);

/** Dividends in normal income, before the cap by other-source and normal income. */
const dividends = (r: Readers) => pos(sum(r, DIV_115BBDA) + r.n(DIV_22E) + Math.min(sum(r, DIV_AIII), r.n(DIV_22F)));

export function specialRateRows(r: Readers): SpecialRateRow[] {
  return r.rows(SI.rows).map((row) => ({
    code: rowText(row, 'SecCode'),
    ratePercent: rowNum(row, 'SplRatePercent'),
    income: pos(rowNum(row, 'SplRateInc')),
    tax: pos(rowNum(row, 'SplRateIncTax')),
  }));
}

export function surchargeInputs(r: Readers): SurchargeInputs {
  const rows = specialRateRows(r);
  return {
    regime: regimeOf(r),
    // The threshold is filled with the slabs the tax itself used: only a resident individual's age counts.
    age: slabAgeOf(r),
    totalIncome: r.n(INCOME.total),
    aggregateIncome: r.n(INCOME.aggregate),
    agriIncome: r.n(INCOME.agri),
    specialIncome: r.n(INCOME.special),
    taxAfterRebate: r.n(TAX.afterRebate),
    specialTax: r.n(TAX.special),
    agriRebate: r.n(TAX.agriRebate),
    surcharge115BBE: surcharge115BBE(rows),
    dividend: dividends(r),
    otherSourcesAfterSetOff: r.n(OS_AFTER_SET_OFF),
    landBuildExcessTax: pos(r.n(LAND_BUILD_EXCESS_TAX)),
    rows,
  };
}

/** 25 % of the tax on income under 115BBE, whatever the total income. */
const surcharge115BBE = (rows: readonly SpecialRateRow[]) => roundToRupee(0.25 * taxOf(rows, [CODE_115BBE]));

export interface ComputedLine {
  id: string;
  reads: readonly string[];
  formula: (r: Readers) => number;
}

const READS = [
  INCOME.total, INCOME.aggregate, INCOME.agri, INCOME.special, TAX.afterRebate, TAX.special, TAX.agriRebate,
  ...DIV_115BBDA, ...DIV_AIII, DIV_22E, DIV_22F, OS_AFTER_SET_OFF, LAND_BUILD_EXCESS_TAX, ...SI_ROW_READS, ...TAXPAYER_READS,
];

export const SURCHARGE_LINES: ComputedLine[] = [
  { id: TAX.bbeBefore, reads: SI_ROW_READS, formula: (r) => surcharge115BBE(specialRateRows(r)) },
  { id: TAX.bbe, reads: SI_ROW_READS, formula: (r) => surcharge115BBE(specialRateRows(r)) },
  { id: TAX.before, reads: READS, formula: (r) => surchargeOnTax(surchargeInputs(r)).surcharge },
  {
    id: TAX.after,
    reads: [...READS, TAX.before],
    formula: (r) => surchargeAfterRelief(surchargeInputs(r), r.n(TAX.before)).surcharge,
  },
  { id: TAX.surcharge, reads: [TAX.bbe, TAX.after], formula: (r) => pos(r.n(TAX.bbe) + r.n(TAX.after)) },
  // The minimum tax's own tiers, each with its relief against the tier below.
  { id: TAX.deemedSurcharge, reads: [TAX.deemedTax, AMT_ADJUSTED], formula: (r) => minimumTaxSurcharge(r.n(TAX.deemedTax), r.n(AMT_ADJUSTED)) },
];
