// Alternative minimum tax (115JC) of an individual or HUF claiming the
// heading-C deductions (80QQB, 80RRB), and its surcharge with marginal
// relief. Old regime only: the new regime has none of it.
import { Regime } from '../../tax/age';
import { CESS_RATE } from '../../tax/cess';
import { roundToRupee } from '../../tax/rounding';
import { amount, figure } from '../amounts';

export interface MinimumTaxParams {
  rate: number;
  /** Adjusted total income up to which no minimum tax is due. */
  exemptUpTo: number;
  /** Surcharge bands: above `from`, `rate`; `below` is the band under it. */
  bands: readonly { from: number; rate: number; below: number }[];
  cessRate: number;
}

export const MINIMUM_TAX_2026_27: MinimumTaxParams = {
  rate: 0.185,
  exemptUpTo: 2000000,
  bands: [
    { from: 5000000, rate: 0.1, below: 0 },
    { from: 10000000, rate: 0.15, below: 0.1 },
    { from: 20000000, rate: 0.25, below: 0.15 },
    { from: 50000000, rate: 0.37, below: 0.25 },
  ],
  cessRate: CESS_RATE,
};

export interface MinimumTaxInput {
  regime: Regime;
  totalIncome: unknown;
  grossTotalIncome: unknown;
  /** Total of Chapter VI-A as allowed. */
  viaTotal: unknown;
  s80QQB: unknown;
  s80RRB: unknown;
}

export interface MinimumTaxSchedule {
  totalIncome: number;
  headingC: number;
  adjusted: number;
  tax: number;
}

export function minimumTaxSchedule(x: MinimumTaxInput, p: MinimumTaxParams = MINIMUM_TAX_2026_27): MinimumTaxSchedule {
  if (x.regime !== 'old') return { totalIncome: 0, headingC: 0, adjusted: 0, tax: 0 };
  const ti = figure(x.totalIncome);
  const c = amount(x.s80QQB) + amount(x.s80RRB);
  // The heading-C part of what was deducted: never more than the deductions left after the others.
  const headingC = Math.min(figure(x.grossTotalIncome) - amount(x.viaTotal) + c, c);
  const adjusted = ti + headingC;
  const tax = adjusted > p.exemptUpTo && headingC > 0 ? roundToRupee(p.rate * adjusted) : 0;
  return { totalIncome: ti, headingC, adjusted, tax };
}

/** Surcharge on the minimum tax `tax` of adjusted total income `adjusted`, after marginal relief. */
export function minimumTaxSurcharge(tax: number, adjusted: number, p: MinimumTaxParams = MINIMUM_TAX_2026_27): number {
  const band = [...p.bands].reverse().find((b) => adjusted > b.from);
  if (!band || tax <= 0) return 0;
  const s = band.rate * tax;
  const atThreshold = p.rate * band.from;
  const limit = atThreshold * (1 + band.below) + (adjusted - band.from);
  const relief = Math.max(0, tax + s - limit);
  return Math.max(0, roundToRupee(s - relief));
}

export interface DeemedIncomeTax {
  tax: number;
  surcharge: number;
  cess: number;
  total: number;
}

/** Lines 1a to 1d: tax on deemed total income, its surcharge and cess. */
export function deemedIncomeTax(schedule: MinimumTaxSchedule, p: MinimumTaxParams = MINIMUM_TAX_2026_27): DeemedIncomeTax {
  const tax = Math.max(0, schedule.tax);
  const surcharge = minimumTaxSurcharge(tax, schedule.adjusted, p);
  const cess = roundToRupee(p.cessRate * (tax + surcharge));
  return { tax, surcharge, cess, total: tax + surcharge + cess };
}
