// Scrip-wise long-term gains on listed equity (112A and its 115AD(1)(iii)
// proviso twin): one row's columns by category, the totals, and which of the
// two schedules the taxpayer may use.
import { figure } from '../amounts';
import { roundHalfUp } from '../../tax/rounding';

/** "BE": acquired on or before 31 January 2018; "AE": after. */
export type ScripCategory = 'BE' | 'AE' | '';

export const ISIN_NOT_REQUIRED = 'INNOTREQUIRD';
export const CONSOLIDATED = 'CONSOLIDATED';

export interface ScripInput {
  category: string;
  units: number;
  salePrice: number;
  /** Column 6 as entered (used unless the row is "BE"). */
  saleValue: number;
  cost: number;
  fairValuePerUnit: number;
  expenses: number;
}

export interface ScripResult {
  saleValue: number; // 6
  costWithoutIndexation: number; // 7
  lowerOfSaleAndFairValue: number; // 9
  totalFairValue: number; // 11
  totalDeductions: number; // 13
  balance: number; // 14
}

// Products of four-decimal figures carry binary noise; cut it at the eighth decimal.
const product = (a: number, b: number) => roundHalfUp(figure(a) * figure(b), 8);

/**
 * How a form holds the columns: `roundBalance` rounds column 14 to whole
 * rupees (115AD; 112A leaves it); `roundProducts` rounds columns 6 and 11, the
 * products of units and per-unit prices, where the form keeps whole rupees.
 */
export interface ScripRounding {
  roundBalance: boolean;
  roundProducts?: boolean;
}

export function scripRow(i: ScripInput, rounding: ScripRounding): ScripResult {
  const after = i.category === 'AE';
  const times = (a: number, b: number) => (rounding.roundProducts ? roundHalfUp(figure(a) * figure(b)) : product(a, b));
  const saleValue = i.category === 'BE' ? times(i.units, i.salePrice) : figure(i.saleValue);
  const totalFairValue = after ? 0 : times(i.units, i.fairValuePerUnit);
  const lowerOfSaleAndFairValue = Math.min(saleValue, totalFairValue);
  const costWithoutIndexation = Math.max(figure(i.cost), lowerOfSaleAndFairValue);
  const totalDeductions = roundHalfUp(costWithoutIndexation + figure(i.expenses), 8);
  const raw = roundHalfUp(saleValue - totalDeductions, 8);
  return {
    saleValue, costWithoutIndexation, lowerOfSaleAndFairValue, totalFairValue, totalDeductions,
    balance: rounding.roundBalance ? roundHalfUp(raw) : raw,
  };
}

export type ScripTotals = ScripResult & { cost: number; expenses: number };

/** The column totals over the rows (not rounded). */
export function scripTotals(inputs: readonly ScripInput[], rounding: ScripRounding): ScripTotals {
  const t: ScripTotals = {
    saleValue: 0, costWithoutIndexation: 0, lowerOfSaleAndFairValue: 0, totalFairValue: 0, totalDeductions: 0, balance: 0, cost: 0, expenses: 0,
  };
  for (const i of inputs) {
    const r = scripRow(i, rounding);
    for (const k of Object.keys(r) as Array<keyof ScripResult>) t[k] += r[k];
    t.cost += figure(i.cost);
    t.expenses += figure(i.expenses);
  }
  for (const k of Object.keys(t) as Array<keyof ScripTotals>) t[k] = roundHalfUp(t[k], 8);
  return t;
}

export interface ScripAvailabilityInput {
  fiiFpi: string;
  status: string;
  benefit115H: string;
  /** Whether a row of either schedule has a category. */
  categorised112A: boolean;
  categorised115AD: boolean;
}

export interface ScripAvailability {
  /** The schedule's totals are computed (else 0). */
  totals112A: boolean;
  totals115AD: boolean;
  /** Both schedules hold rows with a category: neither may be saved until one is emptied. */
  conflict: boolean;
}

export function scripAvailability(i: ScripAvailabilityInput): ScripAvailability {
  const eligible112A = i.fiiFpi !== 'Y';
  const eligible115AD = (i.fiiFpi === 'Y' && i.status === 'NRI') || i.benefit115H === 'Y';
  return {
    totals112A: eligible112A && !i.categorised115AD,
    totals115AD: eligible115AD && !i.categorised112A,
    conflict: i.categorised112A && i.categorised115AD,
  };
}

/** Whether the taxpayer may use each schedule at all (its page shown), apart from the other's rows. */
export function scripEligible(fiiFpi: string, status: string, benefit115H: string): { s112A: boolean; s115AD: boolean } {
  return { s112A: fiiFpi !== 'Y', s115AD: (fiiFpi === 'Y' && status === 'NRI') || benefit115H === 'Y' };
}
