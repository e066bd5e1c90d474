import { monthNumber, monthsAfter, parseIsoDate } from './dates';
import { AY_2026_27, AssessmentYearDates } from './year';
import { INTEREST_BASE_STEP, roundDownTo } from './rounding';

/**
 * Month-by-month walk of interest for late filing (234A) and for default in
 * advance tax (234B), with the fees that fall due during it and the
 * taxpayer's own payments, which settle interest and fees before tax.
 */

export interface InterestWalkInput {
  /** Months walked (month 1 = first month of the assessment year). */
  months: number;
  /** Unpaid tax at the start. */
  openingShortfall: number;
  /** Interest due at the start (the 234C interest). */
  openingDue: number;
  /** Payments by month; index 0 is month 1. Missing months pay nothing. */
  paymentsByMonth: readonly number[];
  /** First and last month of 234A accrual (inclusive); none when last < first. */
  lateFirstMonth: number;
  lateLastMonth: number;
  /** Whether this month's 234B interest is added to the interest due. */
  add234BToDue: boolean;
  /** Whether 234B accrues at all in the walk. */
  accrue234B: boolean;
  /** Late-filing fee added in the first 234A month. */
  lateFee: number;
  /** Revised-return fee and the month it falls due (0 = never). */
  revisedFee: number;
  revisedFeeMonth: number;
  /** Monthly rate, 1 %. */
  rate?: number;
  /** How each month's accrual is taken: unrounded, or cut to the rupee. */
  monthlyAccrual?: 'exact' | 'floor';
  /**
   * Each month's interest is taken on the shortfall cut down to a multiple
   * of this (100 by default; 1 = the exact shortfall).
   */
  baseStep?: number;
}

export interface WalkMonthRow {
  Delay: number;
  Shortfall: number;
  Int234BThisMonth: number;
  SATNext: number;
}

export interface InterestWalkResult {
  /** Unrounded sums of the monthly accruals. */
  interest234A: number;
  interest234B: number;
  rows: WalkMonthRow[];
  /** Shortfall and interest due left after the last month. */
  shortfall: number;
  due: number;
}

export function interestWalk(input: InterestWalkInput): InterestWalkResult {
  const rate = input.rate ?? 0.01;
  const floor = input.monthlyAccrual === 'floor' ? Math.floor : (x: number) => x;
  const step = input.baseStep ?? INTEREST_BASE_STEP;
  const take = (base: number) => floor(rate * roundDownTo(base, step));
  let s = Math.max(0, input.openingShortfall);
  let due = Math.max(0, input.openingDue);
  let a = 0;
  let b = 0;
  const rows: WalkMonthRow[] = [];
  const hasLate = input.lateLastMonth >= input.lateFirstMonth;
  for (let m = 1; m <= input.months; m++) {
    const bm = input.accrue234B ? take(s) : 0;
    if (input.add234BToDue) due += bm;
    if (hasLate && m >= input.lateFirstMonth && m <= input.lateLastMonth) {
      const am = take(s);
      a += am;
      due += am;
    }
    if (hasLate && m === input.lateFirstMonth) due += input.lateFee;
    if (input.revisedFeeMonth > 0 && m === input.revisedFeeMonth) due += input.revisedFee;
    let p = Math.max(0, input.paymentsByMonth[m - 1] ?? 0);
    rows.push({ Delay: m, Shortfall: s, Int234BThisMonth: bm, SATNext: p });
    if (p < due) {
      due -= p;
      p = 0;
    } else {
      p -= due;
      due = 0;
    }
    s = Math.max(s - p, 0);
    b += bm;
  }
  return { interest234A: a, interest234B: b, rows, shortfall: s, due };
}

export interface WalkPaymentGroup {
  SAT: number;
  BalTaxPayable: number;
  NumberOfMonths: number;
  InterestPayablePerMonth: number;
  InterestPayable: number;
}

/**
 * The walk's rows grouped by payment for the screen: one group ends at each
 * month with a payment; the walk stops at a paid-up month without payment,
 * and an unpaid tail is shown as a last group.
 */
export function groupWalkByPayment(rows: readonly WalkMonthRow[]): WalkPaymentGroup[] {
  const groups: WalkPaymentGroup[] = [];
  let count = 0;
  for (let i = 0; i < rows.length; i++) {
    const r = rows[i];
    count++;
    const group = (): WalkPaymentGroup => ({
      SAT: r.SATNext,
      BalTaxPayable: r.Shortfall,
      NumberOfMonths: count,
      InterestPayablePerMonth: r.Int234BThisMonth,
      InterestPayable: count * r.Int234BThisMonth,
    });
    if (r.SATNext > 0) {
      groups.push(group());
      count = 0;
    } else {
      if (r.Shortfall === 0) break;
      if (i === rows.length - 1) groups.push(group());
    }
  }
  return groups;
}

/** Payments grouped by walk month (month 1 .. `months`); earlier or later dates are left out. */
export function paymentsByWalkMonth(
  payments: ReadonlyArray<{ date: string; amount: number }>,
  monthOf: (date: string) => number | undefined,
  months: number,
): number[] {
  const out = new Array<number>(months).fill(0);
  for (const p of payments) {
    const m = monthOf(p.date);
    if (m !== undefined && m >= 1 && m <= months) out[m - 1] += Number(p.amount) || 0;
  }
  return out;
}

/** Months of 234A: whole months after the due month, a part month counting whole. */
export function lateFilingMonths(date: string, year: AssessmentYearDates = AY_2026_27): number {
  const d = parseIsoDate(date);
  return d ? monthsAfter(d, year.dueYear, year.dueMonth) : 0;
}

/** Walk months up to and including the month of `date` (0 before the walk starts). */
export function walkMonthsTo(date: string, year: AssessmentYearDates = AY_2026_27): number {
  const d = parseIsoDate(date);
  return d ? Math.max(0, monthNumber(d, year.walkStartYear, year.walkStartMonth)) : 0;
}

/** Walk month of a payment date, undefined outside the months that carry payments. */
export function walkPaymentMonth(date: string, year: AssessmentYearDates = AY_2026_27): number | undefined {
  const d = parseIsoDate(date);
  if (!d) return undefined;
  const m = monthNumber(d, year.walkStartYear, year.walkStartMonth);
  return m >= 1 && m <= year.walkPaymentMonths ? m : undefined;
}

/** Months of 234A after the due month as months 5.. of the walk: first and last (last < first when none). */
export function lateWalkMonths(date: string, year: AssessmentYearDates = AY_2026_27): { first: number; last: number } {
  const first = year.dueMonth - year.walkStartMonth + 2 + 12 * (year.dueYear - year.walkStartYear);
  return { first, last: first - 1 + lateFilingMonths(date, year) };
}
