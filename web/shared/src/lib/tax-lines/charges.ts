// When interest under 234B and 234C is charged at all, and what a 234A walk
// counts as due: the rule every form shares, with the year's threshold.
import { TAX_LINES_2026_27 } from '../schedules/year-2026-27';

/** Interest under 234B and 234C needs at least this much tax left after TDS and TCS. */
export const INTEREST_THRESHOLD = TAX_LINES_2026_27.interestThreshold;

export interface AdvanceTaxPosition {
  /** Net tax liability less TDS and TCS. */
  net: number;
  /** Advance tax paid within the previous year. */
  advance: number;
  /** Whether the filer has to pay advance tax at all (a resident senior without business income has not). */
  bound: boolean;
}

/** 234B is charged: the filer is bound, at least the threshold is left and advance tax fell short of 90 % of it. */
export function charges234B(p: AdvanceTaxPosition, threshold = INTEREST_THRESHOLD): boolean {
  return p.bound && p.net >= threshold && p.advance < 0.9 * p.net;
}

/**
 * Whether a walk counts each month's 234B interest as due before its payments
 * settle the tax: always in the 234B walk, and in the 234A walk wherever 234B
 * is charged (section 140A(2): a payment settles the interest accrued first).
 */
export const add234BToDue = (rule: '234A' | '234B', p: AdvanceTaxPosition) => rule === '234B' || charges234B(p);
