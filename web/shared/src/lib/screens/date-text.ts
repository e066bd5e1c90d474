// Dates as a person types and reads them (DD/MM/YYYY) against the stored
// "YYYY-MM-DD" the return holds. Pure text work: no picker, no time zone.
import { formatISODate, parseISODate } from '../engine/helpers';

const MONTHS = ['jan', 'feb', 'mar', 'apr', 'may', 'jun', 'jul', 'aug', 'sep', 'oct', 'nov', 'dec'];
/** Day, month and year with "/" or "-" between (the month as digits or as its short name). */
const TYPED = /^\s*(\d{1,2})[/-]([a-z]{3}|\d{1,2})[/-](\d{4})\s*$/i;

/** The placeholder and wording of a date as the page shows it. */
export const DATE_SHOWN_FORMAT = 'DD/MM/YYYY';

/**
 * The stored date of a typed text: "15/12/2025", "15-12-2025", "15-Dec-2025"
 * and a stored "2025-12-15" all give "2025-12-15"; "" stays ""; anything
 * else (a day the month does not have, "31/02/2025", words) gives null.
 */
export function typedDateIso(text: string): string | null {
  const t = (text ?? '').trim();
  if (t === '') return '';
  if (parseISODate(t)) return t;
  const m = TYPED.exec(t);
  if (!m) return null;
  const month = /^\d+$/.test(m[2]) ? Number(m[2]) : MONTHS.indexOf(m[2].toLowerCase()) + 1;
  const iso = formatISODate({ y: Number(m[3]), m: month, d: Number(m[1]) });
  return parseISODate(iso) ? iso : null;
}

/** A stored "YYYY-MM-DD" as the page shows it ("15/12/2025"); any other text as it stands. */
export function shownDate(stored: unknown): string {
  const d = parseISODate(stored);
  if (!d) return stored === null || stored === undefined ? '' : String(stored);
  const p = (n: number) => String(n).padStart(2, '0');
  return `${p(d.d)}/${p(d.m)}/${String(d.y).padStart(4, '0')}`;
}

/** Whether a field's pattern is the form's date pattern (alone, or with a stand-in date such as "0001-01-01"). */
export function isDatePattern(pattern: string | undefined, datePattern: string): boolean {
  return !!pattern && !!datePattern && (pattern === datePattern || pattern.startsWith(datePattern + '|'));
}

/** The message of a typed text that is no date. */
export const DATE_FORMAT_ERROR = 'common.errors.date_format';
