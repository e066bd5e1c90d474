import { TAX_LINES_2026_27 } from '../schedules/year-2026-27';
import { roundToRupee } from './rounding';

export const CESS_RATE = TAX_LINES_2026_27.cessRate;

/** Health and education cess on tax (plus surcharge), whole rupees. */
export function healthEducationCess(tax: number, rate: number = CESS_RATE): number {
  return roundToRupee(Math.max(0, tax) * rate);
}

/**
 * Tax after relief (section 89, or a form's total relief), never below 0;
 * the relief counted is capped at the tax when `capAtTax` is set.
 */
export function taxAfterRelief(tax: number, relief: number, capAtTax = false): number {
  const r = Math.max(0, relief);
  const used = capAtTax ? Math.min(r, Math.max(0, tax)) : r;
  return Math.max(0, roundToRupee(tax - used));
}
