// Small helpers the generated rules call. Dates are handled as year, month
// and day numbers so that local and UTC parsing never mix.

import { base64ToText } from '../bridge/text-base64';

const MONTHS = ['Jan', 'Feb', 'Mar', 'Apr', 'May', 'Jun', 'Jul', 'Aug', 'Sep', 'Oct', 'Nov', 'Dec'];
const ISO_DATE = /^(\d{4})-(\d{2})-(\d{2})$/;

export interface YMD {
  y: number;
  m: number; // 1..12
  d: number;
}

const pad = (n: number, w = 2) => String(n).padStart(w, '0');

export function parseISODate(s: unknown): YMD | undefined {
  const m = ISO_DATE.exec(String(s ?? ''));
  if (!m) return undefined;
  const ymd = { y: +m[1], m: +m[2], d: +m[3] };
  if (ymd.m < 1 || ymd.m > 12 || ymd.d < 1 || ymd.d > daysInMonth(ymd.y, ymd.m)) return undefined;
  return ymd;
}

export function formatISODate({ y, m, d }: YMD): string {
  return `${pad(y, 4)}-${pad(m)}-${pad(d)}`;
}

export function daysInMonth(y: number, m: number): number {
  return new Date(Date.UTC(y, m, 0)).getUTCDate();
}

/** Day number of a calendar date (days since 1970-01-01), free of time zones. */
function dayNumber({ y, m, d }: YMD): number {
  return Math.round(Date.UTC(y, m - 1, d) / 86400000);
}

function fromDayNumber(n: number): YMD {
  const t = new Date(n * 86400000);
  return { y: t.getUTCFullYear(), m: t.getUTCMonth() + 1, d: t.getUTCDate() };
}

/** Today's local calendar date as "YYYY-MM-DD". */
export function localDateISO(now: Date = new Date()): string {
  return formatISODate({ y: now.getFullYear(), m: now.getMonth() + 1, d: now.getDate() });
}

/** Today's UTC calendar date as "YYYY-MM-DD". */
export function utcDateISO(now: Date = new Date()): string {
  return formatISODate({ y: now.getUTCFullYear(), m: now.getUTCMonth() + 1, d: now.getUTCDate() });
}

/** x rounded half up at d decimals (d = -1 rounds to tens). */
export function round(x: unknown, d: number): number {
  const f = Math.pow(10, d);
  return Math.round(Number(x) * f) / f;
}

/** d = 0: floor; d > 0: floor to a multiple of 10^d; d < 0: floor at -d decimals. */
export function floor(n: unknown, d: number): number {
  const v = Number(n);
  if (d === 0) return Math.floor(v);
  if (d > 0) return Math.floor(v / Math.pow(10, d)) * Math.pow(10, d);
  const f = Math.pow(10, -d);
  return Math.floor(v * f) / f;
}

/**
 * Whole days d1 - d2. An empty or invalid date gives NaN, which fails every
 * comparison the rules make with it.
 */
export function dateDiff(d1: unknown, d2: unknown): number {
  const a = parseISODate(d1);
  const b = parseISODate(d2);
  if (!a || !b) return NaN;
  return dayNumber(a) - dayNumber(b);
}

export function month(s: unknown): string {
  const t = String(s ?? '');
  return t === '' ? '00' : t.substring(5, 7);
}

export function year(s: unknown): string {
  const t = String(s ?? '');
  return t === '' ? '0000' : t.substring(0, 4);
}

export function checkPattern(v: unknown, p: string): boolean {
  return new RegExp(p).test(String(v));
}

export function getLength(v: unknown, type: string): number {
  if (type === 'array') return Array.isArray(v) ? v.length : 0;
  return String(v ?? '').length;
}

export function appendG(globals: Map<string, unknown>, key: string, obj: unknown): void {
  const cur = globals.get(key);
  if (Array.isArray(cur)) cur.push(obj);
  else if (cur === undefined) globals.set(key, [obj]);
  else globals.set(key, obj);
}

/** Indian digit grouping: 1234567.5 gives "12,34,567.5". */
export function indianGrouping(v: unknown, maxDecimals = 6): string {
  const n = Number(v);
  if (!Number.isFinite(n)) return String(v ?? '');
  const neg = n < 0;
  const [int, frac] = Math.abs(n)
    .toFixed(maxDecimals)
    .replace(/\.?0+$/, '')
    .split('.');
  let head = int.slice(0, -3);
  const tail = int.slice(-3);
  head = head.replace(/\B(?=(\d{2})+(?!\d))/g, ',');
  const grouped = head ? `${head},${tail}` : tail;
  return (neg ? '-' : '') + grouped + (frac ? '.' + frac : '');
}

export function outputCorrection(v: unknown): string {
  return indianGrouping(v === '' || v === undefined || v === null ? 0 : v);
}

/** Base64 decoding (the page's one codec: UTF-8 or one byte per character); "" for an absent value. */
export function atobText(v: unknown): string {
  if (v === undefined || v === null) return '';
  return base64ToText(String(v));
}

export function setOptions<T>(o: T): T {
  return o;
}

export function addDays(date: string, n: number): string {
  const ymd = parseISODate(date);
  if (!ymd) return '';
  return formatISODate(fromDayNumber(dayNumber(ymd) + n));
}

/** Adds n calendar months; a day past the new month's end clamps to its last day. */
export function addMonths(date: string, n: number): string {
  const ymd = parseISODate(date);
  if (!ymd) return '';
  const total = ymd.y * 12 + (ymd.m - 1) + n;
  const y = Math.floor(total / 12);
  const m = (total % 12) + 1;
  return formatISODate({ y, m, d: Math.min(ymd.d, daysInMonth(y, m)) });
}

/** First day of the month k months after the date's month. */
export function monthFirstDay(date: string, k: number): string {
  const ymd = parseISODate(date);
  if (!ymd) return '';
  const total = ymd.y * 12 + (ymd.m - 1) + k;
  return formatISODate({ y: Math.floor(total / 12), m: (total % 12) + 1, d: 1 });
}

/** "2025-26": true when the digits at 6-7 equal those at 3-4 plus one (mod 100). */
export function yearPlusOne(s: unknown): boolean {
  const t = String(s ?? '');
  if (t.length !== 7) return false;
  const a = Number(t.substring(2, 4));
  const b = Number(t.substring(5, 7));
  return Number.isInteger(a) && Number.isInteger(b) && b === (a + 1) % 100;
}

export function isLastDayOfmonth(s: unknown): boolean {
  const ymd = parseISODate(s);
  return !!ymd && ymd.d === daysInMonth(ymd.y, ymd.m);
}

/** "YYYY-MM-DD" to "DD-Mon-YYYY"; "" stays "". */
export function formatDate(s: unknown): string {
  const ymd = parseISODate(s);
  if (!ymd) return String(s ?? '');
  return `${pad(ymd.d)}-${MONTHS[ymd.m - 1]}-${pad(ymd.y, 4)}`;
}

/** "DD-Mon-YYYY" back to "YYYY-MM-DD"; "" stays "". */
export function reverseFormatDate(s: unknown): string {
  const t = String(s ?? '');
  const m = /^(\d{2})-([A-Za-z]{3})-(\d{4})$/.exec(t);
  if (!m) return t;
  const mi = MONTHS.findIndex((x) => x.toLowerCase() === m[2].toLowerCase());
  if (mi < 0) return t;
  return `${m[3]}-${pad(mi + 1)}-${m[1]}`;
}

/** "Mon Dec 14 2026" in local time. */
export function draftTimeText(now: Date = new Date()): string {
  return now.toDateString();
}
