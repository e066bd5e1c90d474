// Marginal relief on a surcharge when special-rate income is present: tax
// and surcharge are recomputed for an income equal to the threshold, filled
// with the return's incomes from the cheapest rate up, and tax plus
// surcharge may exceed that by no more than the income above the threshold.
import { AgeClass, Regime } from './age';
import { roundToRupee } from './rounding';
import { basicExemption } from './slabs';
import { surchargeRates, surchargeThreshold } from './surcharge';
import { BudgetPart, BudgetSlice, fillBudget, specialIncomeTaken, takenOf } from './threshold-budget';
import { SpecialRateRow, SurchargeInputs, dividendInNormalIncome, incomeOf } from './surcharge-on-tax';

/** The exempt 112A-type gain at the threshold and its 12.5 % tax. */
const EXEMPT_LTCG = 125000;
const AGRI_FOR_RATE = 5000;
const SURCHARGE_115BBE = 0.25;

/** Special-rate income by rate, with the capped groups the slices take apart. */
export interface SpecialBuckets {
  byRate: (ratePercent: number) => number;
  k10: number;
  k112A: number;
  k115AD: number;
  k12_5: number;
  k20: number;
  k30: number;
}

export function specialBuckets(rows: readonly SpecialRateRow[]): SpecialBuckets {
  const byRate = (r: number) => rows.reduce((s, row) => (row.ratePercent === r ? s + row.income : s), 0);
  return {
    byRate,
    // "5ADiii" is a 12.5 % gain: it counts once, in the capped 12.5 % slice, not also at 10 %.
    k10: 0,
    k112A: incomeOf(rows, ['2A', 'PTI_LTCG12_5P112A']),
    k115AD: incomeOf(rows, ['5ADiiiP']),
    k12_5: incomeOf(rows, ['21', '22', '21ciii', '5ADiii']),
    k20: incomeOf(rows, ['1A', '5AD1biip', 'PTI_STCG20P', '5AD1iDiv', 'PTI_5AD1iDiv']),
    k30: incomeOf(rows, ['PTI_STCG30P', '5ADii']),
  };
}

const band = (width: number, aggregate: number, from: number) => Math.min(width, Math.max(0, aggregate - from));

/** The normal part of the first (5 %) band, which decides whether the exempt slice is taken. */
export function firstBandNormal(regime: Regime, age: AgeClass, aggregate: number): number {
  if (regime === 'new') return band(400000, aggregate, 400000);
  if (age === 'senior') return band(200000, aggregate, 300000);
  // A super senior has no 5 % band: the band above the exemption is the 20 % one.
  if (age === 'superSenior') return band(500000, aggregate, 500000);
  return band(250000, aggregate, 250000);
}

/**
 * The slices in the order the budget takes them. `cut` is the aggregate
 * income less the income above the threshold (for the top band).
 */
export function thresholdSlices(
  regime: Regime,
  age: AgeClass,
  aggregate: number,
  cut: number,
  b: SpecialBuckets,
  takeExemption: boolean,
): BudgetSlice[] {
  const part = (kind: BudgetPart['kind'], amount: number, ratePercent: number, key?: string): BudgetPart => ({
    kind, amount, rate: ratePercent / 100, key,
  });
  const s = b.byRate;
  const u12_5 = s(12.5) - b.k12_5 - b.k112A - b.k115AD;
  const nw = regime === 'new';
  // A super senior's 5 % slice holds only special income: the exemption covers the band below 500000.
  const fivePercentNormal = age === 'superSenior' && !nw ? 0 : firstBandNormal(regime, age, aggregate);
  const slices: BudgetSlice[] = [{ parts: [part('special', s(4), 4)] }];
  if (takeExemption) slices.push({ parts: [part('normal', basicExemption(regime, age), 0, 'exempt')] });
  slices.push(
    { parts: [part('special', s(5), 5), part('normal', fivePercentNormal, 5)], specialWhole: true },
    {
      parts: [
        part('capped', b.k10, 10, 'k10'),
        part('normal', nw ? band(400000, aggregate, 800000) : 0, 10),
        part('special', s(10) - b.k10, 10),
      ],
    },
    { parts: [part('capped', b.k112A, 12.5, '112A'), part('capped', b.k115AD, 12.5, '115AD')] },
    { parts: [part('capped', b.k12_5, 12.5, 'k12.5'), part('special', u12_5, 12.5)] },
    { parts: [part('normal', nw ? band(400000, aggregate, 1200000) : 0, 15)] },
    {
      parts: [
        part('capped', b.k20, 20, 'k20'),
        part('normal', nw ? band(400000, aggregate, 1600000) : band(500000, aggregate, 500000), 20),
        part('special', s(20) - b.k20, 20),
      ],
    },
    { parts: [part('normal', nw ? band(400000, aggregate, 2000000) : 0, 25)] },
    {
      parts: [
        part('capped', b.k30, 30, 'k30'),
        part('normal', Math.max(0, cut - (nw ? 2400000 : 1000000)), 30),
        part('special', s(30) - b.k30, 30),
      ],
    },
    { parts: [part('special', s(50), 50), part('special', s(60), 60, '60')] },
  );
  return slices;
}

/** Tax of a 112A-type slice at the threshold: 12.5 % above the exempt 125000. */
function tax112A(taken: number): number {
  const benefit = taken >= EXEMPT_LTCG ? EXEMPT_LTCG * 0.125 : 0.125 * taken;
  return Math.max(0, 0.125 * taken - benefit);
}

export interface SurchargeRelief {
  threshold: number;
  /** Tax (TTB) and surcharge (SB) at the threshold. */
  taxAtThreshold: number;
  surchargeAtThreshold: number;
  relief: number;
  /** The surcharge after relief (the 115BBE surcharge is never reduced). */
  surcharge: number;
}

/** Relief on `surchargeBefore` (the surcharge before relief of `surchargeOnTax`). */
export function surchargeAfterRelief(x: SurchargeInputs, surchargeBefore: number): SurchargeRelief {
  const th = surchargeThreshold(x.totalIncome);
  if (th === 0) {
    return { threshold: 0, taxAtThreshold: 0, surchargeAtThreshold: 0, relief: 0, surcharge: surchargeBefore };
  }
  const budget = th + (x.agriIncome > AGRI_FOR_RATE ? x.agriIncome : 0);
  const cut = x.aggregateIncome - Math.max(0, x.totalIncome - th);
  const b = specialBuckets(x.rows);
  const firstBandEmpty = firstBandNormal(x.regime, x.age, x.aggregateIncome) === 0;
  // With no normal income in the first band the threshold income is the whole budget.
  const th1 = firstBandEmpty ? budget : th;
  const slices = thresholdSlices(x.regime, x.age, x.aggregateIncome, cut, b, !firstBandEmpty);
  const fill = fillBudget(budget, slices);

  let tb = 0;
  let tbk = 0;
  for (const parts of fill.slices) {
    for (const p of parts) {
      if (p.kind !== 'capped') tb += p.rate * p.taken;
      else if (p.key === '112A' || p.key === '115AD') tbk += tax112A(p.taken);
      else if (p.key === 'k12.5') tbk += Math.max(0, p.rate * p.taken - x.landBuildExcessTax);
      else tbk += p.rate * p.taken;
    }
  }
  const ttb = tb + tbk - x.agriRebate;
  const tbe = 0.6 * takenOf(fill, '60');

  const sit = specialIncomeTaken(fill, slices);
  const base = Math.max(0, th1 - Math.min(sit, x.specialIncome));
  const ossw1 = base > 0 ? base + x.agriIncome : 0;
  const neh1 = dividendInNormalIncome(x.dividend, x.otherSourcesAfterSetOff, ossw1);
  const dt1 = tb - tbe > 0 && neh1 > 0 && ossw1 > 0 ? ((tb - tbe) * neh1) / ossw1 : 0;

  // Rates at the threshold itself: the threshold income may carry agricultural income.
  const capped = neh1 + b.k10 + b.k112A + b.k115AD + b.k12_5 + b.k20 + b.k30;
  const rates = surchargeRates(th, th1 - capped, x.regime);
  const sb = (tb - tbe - dt1 - x.agriRebate) * rates.normal + tbk * rates.capped + tbe * SURCHARGE_115BBE + dt1 * rates.capped;

  const relief = Math.max(
    0,
    x.taxAfterRebate + x.surcharge115BBE + surchargeBefore - (ttb + sb + Math.max(0, x.totalIncome - th)),
  );
  return {
    threshold: th,
    taxAtThreshold: ttb,
    surchargeAtThreshold: sb,
    relief,
    surcharge: roundToRupee(Math.max(0, surchargeBefore - relief)),
  };
}
