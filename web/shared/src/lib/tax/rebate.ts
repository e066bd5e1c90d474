import { Regime } from './age';

/** Rebate under section 87A: income limit, largest rebate, and whether relief applies above the limit. */
export interface Rebate87AParams {
  incomeLimit: number;
  maxRebate: number;
  /** Above the limit, the tax after rebate never exceeds the income above it. */
  marginalRelief: boolean;
}

export const REBATE_87A: Readonly<Record<Regime, Rebate87AParams>> = {
  old: { incomeLimit: 500000, maxRebate: 12500, marginalRelief: false },
  new: { incomeLimit: 1200000, maxRebate: 60000, marginalRelief: true },
};

/**
 * `income` is the income the limit is tested on; `tax` the tax the rebate
 * may not exceed; `reliefTax` the tax marginal relief compares with the
 * excess (the same tax unless a form says otherwise).
 */
export function rebate87A(params: Rebate87AParams, income: number, tax: number, reliefTax: number = tax): number {
  if (income <= params.incomeLimit) return Math.max(0, Math.min(params.maxRebate, tax));
  if (!params.marginalRelief) return 0;
  const left = reliefTax - (income - params.incomeLimit);
  return left > 0 ? left : 0;
}
