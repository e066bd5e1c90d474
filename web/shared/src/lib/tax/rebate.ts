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

/** What the section 87A rebate is tested on and taken from. */
export interface RebateIncome {
  /** Total income, special-rate income (such as the 112A gain) included. */
  totalIncome: number;
  /** Tax on the income taxed at slab rates: the only tax the rebate reduces. */
  slabTax: number;
  /** Tax at special rates (112A, 111A, ...); never reduced by the rebate. */
  specialRateTax?: number;
}

/**
 * The rebate under section 87A as the year's statute gives it, one rule for
 * every form: the limit is tested on total income (special-rate gains
 * included) under either regime; the rebate never exceeds the slab tax, so
 * tax at special rates always remains. Above the limit, where the regime
 * has marginal relief, the whole tax after rebate never falls below the
 * income above the limit (nor below the special-rate tax).
 */
export function sectionRebate87A(params: Rebate87AParams, income: RebateIncome): number {
  const slab = Math.max(0, income.slabTax);
  const special = Math.max(0, income.specialRateTax ?? 0);
  if (income.totalIncome <= params.incomeLimit) return Math.min(params.maxRebate, slab);
  if (!params.marginalRelief) return 0;
  const relief = slab + special - (income.totalIncome - params.incomeLimit);
  return relief > 0 ? Math.min(params.maxRebate, slab, relief) : 0;
}
