import { Regime } from './age';
import { roundToRupee } from './rounding';

/** Surcharge rates on normal tax and on the tax of the capped group of incomes. */
export interface SurchargeRates {
  normal: number;
  capped: number;
}

/** Thresholds of total income above which surcharge starts or rises. */
export const SURCHARGE_THRESHOLDS = [5000000, 10000000, 20000000, 50000000] as const;

/**
 * Rates by total income and the income outside the capped group (gains and
 * dividends surcharged at no more than 15 %). Every comparison is "exceeds".
 */
export function surchargeRates(totalIncome: number, uncappedIncome: number, regime: Regime): SurchargeRates {
  if (totalIncome <= 5000000) return { normal: 0, capped: 0 };
  if (totalIncome <= 10000000) return { normal: 0.1, capped: 0.1 };
  if (totalIncome <= 20000000) return { normal: 0.15, capped: 0.15 };
  if (uncappedIncome <= 20000000) return { normal: 0.15, capped: 0.15 };
  if (totalIncome <= 50000000 || uncappedIncome <= 50000000) return { normal: 0.25, capped: 0.15 };
  return { normal: regime === 'old' ? 0.37 : 0.25, capped: 0.15 };
}

/** The highest threshold `totalIncome` exceeds, 0 when none. */
export function surchargeThreshold(totalIncome: number): number {
  let th = 0;
  for (const t of SURCHARGE_THRESHOLDS) if (totalIncome > t) th = t;
  return th;
}

/** Surcharge before relief: capped-group tax at the capped rate, the rest at the normal rate. */
export function surchargeBeforeRelief(normalTax: number, cappedTax: number, rates: SurchargeRates): number {
  return roundToRupee(Math.max(0, cappedTax) * rates.capped + Math.max(0, normalTax) * rates.normal);
}

/**
 * Marginal relief: tax plus surcharge may exceed the tax plus surcharge at
 * the threshold by no more than the income above the threshold.
 */
export function marginalRelief(
  income: number,
  taxPlusSurcharge: number,
  threshold: number,
  taxPlusSurchargeAtThreshold: number,
): number {
  if (threshold <= 0) return 0;
  return Math.max(0, taxPlusSurcharge - (taxPlusSurchargeAtThreshold + Math.max(0, income - threshold)));
}

/**
 * Surcharge after relief for the simple case where all tax is normal tax
 * computed by `taxOn` (a slab tax): the form's own totals go through
 * `surchargeBeforeRelief` and `marginalRelief` when they have capped income.
 */
export function slabSurchargeAfterRelief(
  income: number,
  taxOn: (income: number) => number,
  regime: Regime,
): { before: number; relief: number; after: number } {
  const tax = taxOn(income);
  const before = surchargeBeforeRelief(tax, 0, surchargeRates(income, income, regime));
  const th = surchargeThreshold(income);
  if (th === 0) return { before, relief: 0, after: before };
  const thTax = taxOn(th);
  const thSurcharge = thTax * surchargeRates(th, th, regime).normal;
  const relief = marginalRelief(income, tax + before, th, thTax + thSurcharge);
  return { before, relief, after: roundToRupee(Math.max(0, before - relief)) };
}
