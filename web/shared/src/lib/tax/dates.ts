/** Dates are "YYYY-MM-DD" texts; comparing them as texts orders them by date. */
import { daysInMonth } from '../engine/helpers';

export interface IsoParts {
  year: number;
  month: number;
  day: number;
}

const ISO = /^(\d{4})-(\d{2})-(\d{2})$/;

export function parseIsoDate(text: string | null | undefined): IsoParts | undefined {
  const m = ISO.exec(String(text ?? '').trim());
  if (!m) return undefined;
  const year = Number(m[1]);
  const month = Number(m[2]);
  const day = Number(m[3]);
  if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)) return undefined;
  return { year, month, day };
}

export function isValidIsoDate(text: string | null | undefined): boolean {
  return parseIsoDate(text) !== undefined;
}

/** from <= date <= to, all ISO texts; an unreadable date is in no range. */
export function isoInRange(date: string, from: string, to: string): boolean {
  return isValidIsoDate(date) && date >= from && date <= to;
}

/**
 * Running month number of `date` counting `startYear-startMonth` as month 1
 * (may be 0 or negative for earlier dates).
 */
export function monthNumber(date: IsoParts, startYear: number, startMonth: number): number {
  return date.month - startMonth + 1 + 12 * (date.year - startYear);
}

/**
 * Whole months from the end of `dueYear-dueMonth` to `date`, a part month
 * counting whole; 0 on or before the due month.
 */
export function monthsAfter(date: IsoParts, dueYear: number, dueMonth: number): number {
  return Math.max(0, date.month - dueMonth + 12 * (date.year - dueYear));
}
