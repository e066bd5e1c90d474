// Tax deferred on stock options from an eligible start-up: the share of this
// year's tax that falls on the deferred perquisite, with its surcharge, its
// share of the agricultural rebate and cess.
import { pos } from './rounding';
import { CESS_RATE } from './cess';

export interface PerquisiteRow {
  nature: string;
  amount: number;
}

/** The deferred perquisites among the rows handed in (the form decides which employers' rows). */
export function deferredPerquisites(rows: readonly PerquisiteRow[], nature = '16'): number {
  return rows.filter((r) => r.nature === nature).reduce((s, r) => s + pos(r.amount), 0);
}

export interface EsopDeferralInput {
  /** Deferred perquisites counted (see `deferredPerquisites`). */
  perquisites: number;
  /** Salary after set-off of brought-forward losses. */
  salaryAfterSetOff: number;
  aggregateIncome: number;
  /** Tax at normal rates on aggregate income. */
  normalTax: number;
  /** Surcharge after marginal relief on the normal side. */
  surcharge: number;
  /** Tax at special rates plus the tax of income under 115BBE: the rest of the surcharge base. */
  otherSurchargeBase: number;
  agriculturalRebate: number;
  /** Gross tax liability on the normal computation, and on deemed total income. */
  grossLiability: number;
  deemedLiability: number;
  deemed: { tax: number; surcharge: number; totalIncome: number };
  cessRate?: number;
}

const share = (a: number, b: number, c: number) => (c > 0 ? (a * b) / c : 0);

/** The deferred tax, unrounded: the normal side when its liability is the larger, else the deemed side. */
export function esopDeferredTax(x: EsopDeferralInput): number {
  const cess = x.cessRate ?? CESS_RATE;
  const q = Math.min(pos(x.perquisites), pos(x.aggregateIncome), pos(x.salaryAfterSetOff));
  if (x.grossLiability > x.deemedLiability) {
    const t = share(x.normalTax, q, x.aggregateIncome);
    const ts = share(x.surcharge, t, x.normalTax + x.otherSurchargeBase);
    const tr = share(x.agriculturalRebate, t, x.normalTax);
    return (t + ts - tr) * (1 + cess);
  }
  const u = share(x.deemed.tax, q, x.deemed.totalIncome);
  const us = share(x.deemed.surcharge, u, x.deemed.tax);
  return (u + us) * (1 + cess);
}
