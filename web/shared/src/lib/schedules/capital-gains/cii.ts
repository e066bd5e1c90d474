// The cost inflation index of section 48, by financial year, and the index of a date.

/** Index by financial year ("2001-02" .. "2025-26"). */
export const COST_INFLATION_INDEX: Readonly<Record<string, number>> = {
  '2001-02': 100, '2002-03': 105, '2003-04': 109, '2004-05': 113, '2005-06': 117,
  '2006-07': 122, '2007-08': 129, '2008-09': 137, '2009-10': 148, '2010-11': 167,
  '2011-12': 184, '2012-13': 200, '2013-14': 220, '2014-15': 240, '2015-16': 254,
  '2016-17': 264, '2017-18': 272, '2018-19': 280, '2019-20': 289, '2020-21': 301,
  '2021-22': 317, '2022-23': 331, '2023-24': 348, '2024-25': 363, '2025-26': 376,
};

/** The financial years of the table, oldest first. */
export const INDEX_YEARS = Object.keys(COST_INFLATION_INDEX);

/** Whether a text is a real calendar date written "YYYY-MM-DD". */
export function isIsoDate(d: unknown): d is string {
  if (typeof d !== 'string' || !/^\d{4}-\d{2}-\d{2}$/.test(d)) return false;
  const [y, m, day] = d.split('-').map(Number);
  const t = new Date(Date.UTC(y, m - 1, day));
  return t.getUTCFullYear() === y && t.getUTCMonth() === m - 1 && t.getUTCDate() === day;
}

/** The financial year ("2019-20") a valid date falls in, else undefined. */
export function financialYearOf(d: unknown): string | undefined {
  if (!isIsoDate(d)) return undefined;
  const y = Number(d.slice(0, 4));
  const start = Number(d.slice(5, 7)) >= 4 ? y : y - 1;
  return `${start}-${String((start + 1) % 100).padStart(2, '0')}`;
}

/** The index of a financial year, or undefined for a year outside the table. */
export function indexOfYear(fy: unknown): number | undefined {
  return typeof fy === 'string' && Object.prototype.hasOwnProperty.call(COST_INFLATION_INDEX, fy) ? COST_INFLATION_INDEX[fy] : undefined;
}

/**
 * The index of a date, or undefined when the date is empty, unreadable or
 * outside the table's years: nothing is indexed on such a date (an index of 1
 * would multiply the cost hundreds of times).
 */
export function indexOfDate(d: unknown): number | undefined {
  return indexOfYear(financialYearOf(d));
}
