// Lines 5ii and 5iia of Part B-TTI: the surcharge on the tax and the same
// after marginal relief, adapters to the shared surcharge arithmetic. Both
// are recomputed on every change, so nothing typed in 5iia survives.
import { TABLE10_BUCKETS } from 'orvane-shared/lib/schedules/heads/other-sources';
import { rowNum, rowText } from 'orvane-shared/lib/form-kit/values';
import { surchargeOnTax, type SurchargeInputs } from 'orvane-shared/lib/tax/surcharge-on-tax';
import { surchargeAfterRelief } from 'orvane-shared/lib/tax/surcharge-relief';
import { pos } from 'orvane-shared/lib/tax/rounding';
import { LINES as TI, taxpayerClass, TAXPAYER_READS } from '../part-b-ti/computations';
import { B1_EXCESS } from '../schedule-cg/ids';
import { bflaAfter } from '../schedule-cg-tables/ids';
import { TTI, type Computed, type Reader } from './computations';

const CTL = 'PartB_TTI.ComputationOfTaxLiability';
export const SURCHARGE_BEFORE_RELIEF = `${CTL}.SurchargeOnAboveCroreBeforeMarginal`;
const SI_ROWS = 'ScheduleSI.SplCodeRateTax';
const SI_READS = [SI_ROWS, ...['SecCode', 'SplRatePercent', 'SplRateInc', 'SplRateIncTax'].map((f) => `${SI_ROWS}.${f}`)];
const OS = 'ScheduleOS';
const quarters = (table: string) => TABLE10_BUCKETS.map((b) => `${OS}.${table}.DateRange.${b}`);
const DIV_115BBDA = quarters('DividendIncUs115BBDA');
const DIV_AIII = quarters('DividendIncUs115BBDAaiii');
const DIV_22E = `${OS}.IncOthThanOwnRaceHorse.Dividend22e`;
const DIV_22F = `${OS}.IncOthThanOwnRaceHorse.Dividend22f`;
const OS_AFTER_SET_OFF = bflaAfter('OthSrcExclRaceHorse');

const sum = (r: Reader, ids: readonly string[]) => ids.reduce((s, id) => s + r.n(id), 0);

/** Dividends that sit in normal income (before the cap by other-source and normal income). */
const dividends = (r: Reader) => pos(sum(r, DIV_115BBDA) + r.n(DIV_22E) + Math.min(sum(r, DIV_AIII), r.n(DIV_22F)));

export function surchargeInputs(r: Reader): SurchargeInputs {
  const { regime, age } = taxpayerClass(r);
  return {
    regime,
    age,
    totalIncome: r.n(TI.l12),
    aggregateIncome: r.n(TI.l15),
    agriIncome: r.n(TI.l14),
    specialIncome: r.n(TI.l13),
    taxAfterRebate: r.n(TTI.afterRebate),
    specialTax: r.n(TTI.special),
    agriRebate: r.n(TTI.agriRebate),
    surcharge115BBE: r.n(TTI.unexplainedSurcharge),
    dividend: dividends(r),
    otherSourcesAfterSetOff: r.n(OS_AFTER_SET_OFF),
    landBuildExcessTax: pos(r.n(B1_EXCESS)),
    rows: r.rows(SI_ROWS).map((row) => ({
      code: rowText(row, 'SecCode'),
      ratePercent: rowNum(row, 'SplRatePercent'),
      income: pos(rowNum(row, 'SplRateInc')),
      tax: pos(rowNum(row, 'SplRateIncTax')),
    })),
  };
}

const READS = [
  TI.l12, TI.l13, TI.l14, TI.l15, TTI.afterRebate, TTI.special, TTI.agriRebate, TTI.unexplainedSurcharge,
  ...DIV_115BBDA, ...DIV_AIII, DIV_22E, DIV_22F, OS_AFTER_SET_OFF, B1_EXCESS, ...SI_READS, ...TAXPAYER_READS,
];

export const SURCHARGE_COMPUTED: Computed[] = [
  { id: SURCHARGE_BEFORE_RELIEF, reads: READS, formula: (r) => surchargeOnTax(surchargeInputs(r)).surcharge },
  {
    id: TTI.surchargeAfterRelief,
    reads: [...READS, SURCHARGE_BEFORE_RELIEF],
    formula: (r) => surchargeAfterRelief(surchargeInputs(r), r.n(SURCHARGE_BEFORE_RELIEF)).surcharge,
  },
];
