// The item formulas of the capital-gains schedules: full value of
// consideration, deductions under section 48, the section 94(7)/94(8)
// add-back, the section 54F deduction and the deemed gains.
import { figure } from '../amounts';

const sum = (xs: readonly number[]) => xs.reduce((s, x) => s + figure(x), 0);

/** Section 50CA: the higher of the consideration received and the fair market value of unquoted shares. */
export function considerationSec50CA(received: number, fairMarketValue: number): number {
  return Math.max(figure(received), figure(fairMarketValue));
}

/** Full value of consideration of unquoted shares: the 50CA value plus the other consideration. */
export function fullConsiderationUnquoted(received: number, fairMarketValue: number, other: number): number {
  return considerationSec50CA(received, fairMarketValue) + figure(other);
}

/**
 * Section 50C: the stamp value when it exceeds the consideration by more than
 * the tolerance (110 %: 1.1 times keeps the consideration), else the consideration.
 * Compared in whole percent so that 1.1 x 1000000 is exactly 1100000.
 */
export function considerationSec50C(consideration: number, stampValue: number, tolerancePercent = 110): number {
  const c = figure(consideration);
  const v = figure(stampValue);
  return v * 100 > c * tolerancePercent ? v : c;
}

/** Deductions under section 48: cost of acquisition, improvement and transfer expenses. */
export function deductionsSec48(cost: number, improvement: number, expenses: number): number {
  return sum([cost, improvement, expenses]);
}

/** Deductions claimed against nothing: a positive total while the consideration is 0. */
export function deductionsWithoutConsideration(totalDeductions: number, consideration: number): boolean {
  return figure(totalDeductions) > 0 && figure(consideration) === 0;
}

/** The short-term gain on securities: the balance with the loss disregarded under 94(7)/94(8) added back. */
export function gainWithAddBack(balance: number, loss94: number): number {
  return figure(balance) + figure(loss94);
}

/**
 * A gain after an exemption or deduction: a loss passes whole (nothing is
 * subtracted from it), a gain is reduced but never below 0.
 */
export function gainAfterExemption(balance: number, exemption: number): number {
  const b = figure(balance);
  return b < 0 ? b : Math.max(0, b - figure(exemption));
}

/** The upper limit of the section 54 and 54F amounts (10 crore). */
export const SECTION_54F_LIMIT = 100_000_000;

/** Whether an amount (or the sum of a table's amounts) passes a limit. */
export function exceedsLimit(amounts: number | readonly number[], limit = SECTION_54F_LIMIT): boolean {
  return (typeof amounts === 'number' ? figure(amounts) : sum(amounts)) > limit;
}

/** Deemed gains: the amount deemed plus the unutilised amounts of the earlier years' rows. */
export function deemedGain(amountDeemed: number, unutilised: readonly number[]): number {
  return figure(amountDeemed) + sum(unutilised);
}

/** A slump sale: the higher of the two fair market values (rule 11UAE(2) and (3)) less the undertaking's net worth. */
export function slumpSale(fmv2: number, fmv3: number, netWorth: number): { consideration: number; balance: number } {
  const consideration = Math.max(figure(fmv2), figure(fmv3));
  return { consideration, balance: consideration - figure(netWorth) };
}

/** The smaller of a deduction as entered and its cap. */
export const cappedDeduction = (entered: number, cap: number) => Math.max(0, Math.min(figure(entered), figure(cap)));
