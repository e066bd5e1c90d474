// Computed cells every donation table has alike: each row's amount given and the table's
// totals of cash, other mode and both. A form passes its own row reading (a page may show a
// row not stored yet) and the ids of the totals.
import type { FieldElement } from '../../engine/types';
import { rowNum, type Row } from '../../form-kit/values';
import type { Donation80GRow } from './donations';
import { G80_TABLES, g80Rows } from './ids';

export interface DonationCell<R> {
  id: string;
  reads: string[];
  formula: (r: R, e: FieldElement) => unknown;
}

const CASH = 'DonationAmtCash';
const OTHER = 'DonationAmtOtherMode';
const counted = (x: Row, cell: string) => Math.max(0, rowNum(x, cell));

/** A table and the two amount columns of its rows: what a row's or the table's sums read. */
export const donationAmountReads = (table: string): string[] => [table, `${table}.${CASH}`, `${table}.${OTHER}`];

/** What a row gave: cash and other mode, a negative amount counting nothing. */
export const givenInRow = (x: Row): number => counted(x, CASH) + counted(x, OTHER);

/** The row's amount given. */
export function donatedCell<R>(table: string, rowOf: (r: R, e: FieldElement) => Row): DonationCell<R> {
  return { id: `${table}.DonationAmt`, reads: donationAmountReads(table), formula: (r, e) => givenInRow(rowOf(r, e)) };
}

/** The table's totals in cash, in other mode and of both. */
export function donationTotals<R extends { rows(id: string): Row[] }>(table: string, ids: { cash: string; other: string; total: string }): DonationCell<R>[] {
  const sum = (r: R, of: (x: Row) => number) => r.rows(table).reduce((s, x) => s + of(x), 0);
  const reads = donationAmountReads(table);
  return [
    { id: ids.cash, reads, formula: (r) => sum(r, (x) => counted(x, CASH)) },
    { id: ids.other, reads, formula: (r) => sum(r, (x) => counted(x, OTHER)) },
    { id: ids.total, reads, formula: (r) => sum(r, givenInRow) },
  ];
}

/** Every row of the four 80G tables under its class, as the 80G arithmetic takes them. */
export function g80RowsOf(r: { rows(id: string): Row[] }): Donation80GRow[] {
  return G80_TABLES.flatMap((t) => r.rows(g80Rows(t.key)).map((x) => ({ class: t.cls, cash: rowNum(x, CASH), other: rowNum(x, OTHER) })));
}
