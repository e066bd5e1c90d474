import { isValidIsoDate } from './dates';
import { roundToTens } from './rounding';
import { AY_2026_27, AssessmentYearDates } from './year';

export interface TaxPaymentRow {
  date: string;
  amount: number;
}

/**
 * Payments dated within the previous year are advance tax, later ones
 * self-assessment tax; earlier ones and unreadable dates count in neither.
 */
export function splitTaxPayments(rows: readonly TaxPaymentRow[], year: AssessmentYearDates = AY_2026_27) {
  let advance = 0;
  let selfAssessment = 0;
  for (const r of rows) {
    if (!isValidIsoDate(r.date)) continue;
    const amt = Number(r.amount) || 0;
    if (r.date >= year.fyStart && r.date <= year.fyEnd) advance += amt;
    else if (r.date > year.fyEnd) selfAssessment += amt;
  }
  return { advance, selfAssessment };
}

/** Refund and balance payable, each rounded to tens; `hasRefund` on the unrounded difference. */
export function refundOrBalance(taxesPaid: number, liability: number) {
  const diff = taxesPaid - liability;
  return {
    hasRefund: diff > 0,
    refund: roundToTens(Math.max(0, diff)),
    balance: roundToTens(Math.max(0, -diff)),
  };
}

/** Total income: income less deductions, never below 0, rounded to tens. */
export function totalIncomeOf(grossTotalIncome: number, deductions: number): number {
  return roundToTens(Math.max(0, grossTotalIncome - deductions));
}
