import { isoInRange } from './dates';
import { CESS_RATE } from './cess';
import { INTEREST_BASE_STEP, pos, roundDownTo, roundToRupee } from './rounding';
import { slabTax, type SlabSchedule } from './slabs';

/**
 * Interest for deferment of advance-tax instalments (234C): five windows,
 * the first four due at 15 %, 45 %, 75 % and 100 % of the year's tax, the
 * first two with a cushion (12 %, 36 %) below which nothing is charged, and
 * a fifth for tax on income that accrues after the fourth date.
 */

export interface Instalment {
  share: number;
  cushion?: number;
  rate: number;
}

export const INSTALMENTS_234C: readonly Instalment[] = [
  { share: 0.15, cushion: 0.12, rate: 0.03 },
  { share: 0.45, cushion: 0.36, rate: 0.03 },
  { share: 0.75, rate: 0.03 },
  { share: 1, rate: 0.01 },
];
export const LAST_WINDOW_RATE_234C = 0.01;

export interface QuarterRow {
  AmountPayable: number;
  AmtPaid: number;
  Shortfall: number;
  RateOfInterest: number;
  Interest: number;
}

export interface Instalment234CResult {
  /** Rounded total. */
  total: number;
  quarters: QuarterRow[];
}

export interface Instalment234COptions {
  /** Shortfalls are cut to a multiple of this before the rate (100 by default; 1 = not cut). */
  shortfallStep?: number;
  /**
   * How an overpayment by the fourth date carries into the fifth window:
   * 'any' (default) every rupee of it; 'wholeStep' only once the fourth
   * window's shortfall, cut to `shortfallStep`, is below 0.
   */
  fifthWindowCarry?: 'any' | 'wholeStep';
}

/**
 * `taxByWindow[k]` is the tax on the income accrued up to window k (already
 * net of credits); `paidByWindow[k]` the advance tax paid in window k.
 */
export function instalmentInterest(
  taxByWindow: readonly number[],
  paidByWindow: readonly number[],
  options: Instalment234COptions = {},
): Instalment234CResult {
  const step = options.shortfallStep ?? INTEREST_BASE_STEP;
  const quarters: QuarterRow[] = [];
  let paidSoFar = 0;
  let total = 0;
  INSTALMENTS_234C.forEach((inst, k) => {
    const base = taxByWindow[k] ?? 0;
    paidSoFar += paidByWindow[k] ?? 0;
    const payable = roundToRupee(inst.share * base);
    const shortfall = payable - paidSoFar;
    let interest = Math.max(0, roundToRupee(inst.rate * roundDownTo(shortfall, step)));
    if (inst.cushion !== undefined && paidSoFar >= roundToRupee(inst.cushion * base)) interest = 0;
    quarters.push({ AmountPayable: payable, AmtPaid: paidSoFar, Shortfall: shortfall, RateOfInterest: inst.rate * 100, Interest: interest });
    total += interest;
  });
  // Fifth window: only the tax on income accrued after the fourth date, less any overpayment by then.
  const g4 = quarters[3].AmountPayable;
  const h5 = paidByWindow[4] ?? 0;
  const g5 = roundToRupee(taxByWindow[4] ?? 0) - g4;
  const over = paidSoFar - g4;
  const carries = options.fifthWindowCarry === 'wholeStep' ? roundDownTo(-over, step) < 0 : over > 0;
  const excess = carries ? over : 0;
  const short5 = g5 - excess - h5;
  const y5 = Math.max(0, roundToRupee(LAST_WINDOW_RATE_234C * roundDownTo(short5, step)));
  quarters.push({ AmountPayable: g5, AmtPaid: h5, Shortfall: short5, RateOfInterest: LAST_WINDOW_RATE_234C * 100, Interest: y5 });
  total += y5;
  return { total: roundToRupee(total), quarters };
}

/** The breakdown when no 234C is due: five rows of zeros. */
export function zeroQuarters(): QuarterRow[] {
  return Array.from({ length: 5 }, () => ({ AmountPayable: 0, AmtPaid: 0, Shortfall: 0, RateOfInterest: 0, Interest: 0 }));
}

/** Income that a form sets apart from the windows' accruals. */
export interface WindowIncomeOptions {
  /** Income reckoned only from the fourth window on (presumptive income). */
  fromFourthWindow?: number;
  /** Each window's income is at least 0 (the later windows build on the floored figure). */
  floorAtZero?: boolean;
}

/**
 * Income accrued up to each window when part of it (dividends, gains) is
 * known to accrue by window: the rest counts from the first window, and
 * deductions absorb the earliest accruals first. An amount reckoned only
 * from the fourth window is left out of `income` for the first three and
 * added from the fourth.
 */
export function incomeByWindow(
  income: number,
  accruals: readonly number[],
  deductions: number,
  accrualTotal: number = accruals.reduce((x, y) => x + y, 0),
  options: WindowIncomeOptions = {},
): number[] {
  const late = options.fromFourthWindow ?? 0;
  const base = income - late;
  const floor = options.floorAtZero ? (x: number) => Math.max(0, x) : (x: number) => x;
  const out: number[] = [];
  let inc = floor(Math.min(base, accruals[0] ?? 0) + Math.max(0, base - accrualTotal));
  out.push(inc);
  let before = accruals[0] ?? 0;
  for (let k = 1; k < 5; k++) {
    inc = floor(Math.min(base - Math.max(before - deductions, 0), accruals[k] ?? 0) + inc + (k === 3 ? late : 0));
    out.push(inc);
    before += accruals[k] ?? 0;
  }
  return out;
}

/** Advance tax paid in each instalment window. */
export function paidByInstalmentWindow(
  payments: ReadonlyArray<{ date: string; amount: number }>,
  windows: ReadonlyArray<readonly [string, string]>,
): number[] {
  return windows.map(([from, to]) =>
    payments.reduce((sum, p) => (isoInRange(p.date, from, to) ? sum + (Number(p.amount) || 0) : sum), 0),
  );
}

/** The year's tax lines that carry over to each window's tax. */
export interface WindowTaxLines {
  /** Tax after the 87A rebate and the surcharge on it: the surcharge applies to each window in the same ratio. */
  afterRebate: number;
  surcharge: number;
  agriculturalRebate: number;
  rebate87A: number;
  /** Taxes deducted and collected, the minimum-tax credit and reliefs: taken off each window's tax. */
  credits: number;
}

/** The tax due by each window: slab tax on the window's income plus its special-rate tax, with surcharge and cess. */
export function taxDueByWindow(
  incomes: readonly number[],
  specialTax: readonly number[],
  schedule: SlabSchedule,
  lines: WindowTaxLines,
): number[] {
  const surchargeRatio = lines.afterRebate > 0 ? lines.surcharge / lines.afterRebate : 0;
  return incomes.map((inc, q) => {
    const tax = slabTax(inc, schedule).tax + (specialTax[q] ?? 0) - lines.agriculturalRebate;
    return roundToRupee(pos(tax * (1 + surchargeRatio) - lines.rebate87A) * (1 + CESS_RATE)) - lines.credits;
  });
}
