// The amounts of the donation schedules over the shared donation arithmetic. The base of
// 80G and 80GGA is gross total income less the special-rate income; 80GGC's is gross total income.
import type { FieldElement } from 'orvane-shared/lib/engine/types';
import { rowPrefix } from 'orvane-shared/lib/form-kit/check-kit';
import { rowNum, type Row } from 'orvane-shared/lib/form-kit/values';
import {
  contributions80GGC, donations80G, eligible80GGARow, eligible80GGCRow, eligible80GRow, otherDeductionsForLimit,
} from 'orvane-shared/lib/schedules/donations/donations';
import { donatedCell, donationAmountReads, donationTotals, g80RowsOf, type DonationCell } from 'orvane-shared/lib/schedules/donations/cells';
import { SCHEDULE_DONATIONS } from 'orvane-shared/lib/schedules/deductions/schedule-via';
import { allowedOf, claimedOf, INCOME, SECTIONS, type Reader } from '../schedule-via/ids';
import { G80_GRAND, G80_TABLES, g80Rows, g80Total, GGA_ROWS, GGA_TOTALS, GGC_ROWS, GGC_TOTALS } from './ids';

/** A row cell's formula gets the cell; a total's none. */
export type Computed = DonationCell<Reader>;

const P = SCHEDULE_DONATIONS;
export const donationBase = (r: Reader) => Math.max(0, r.n(INCOME.gti) - r.n(INCOME.special));
const gti = (r: Reader) => r.n(INCOME.gti);
const BASE_READS = [INCOME.gti, INCOME.special];

/** The row a cell belongs to. */
export function rowOfCell(r: Reader, e: FieldElement, table: string): Row {
  const prefix = rowPrefix(e.name, table);
  const i = prefix ? Number(prefix.slice(table.length + 1)) : -1;
  return r.rows(table)[i] ?? {};
}
const cash = (x: Row) => rowNum(x, 'DonationAmtCash');
const other = (x: Row) => rowNum(x, 'DonationAmtOtherMode');

/** The VI-A sections the qualifying limit counts (not 80G, nor 80GG, which reads 80G), by name. */
export const limitAllowed = (r: Reader) =>
  Object.fromEntries(SECTIONS.filter((s) => P.limitSections.includes(s.section)).map((s) => [s.section, r.n(allowedOf(s.section))]));
const LIMIT_READS = [...SECTIONS.filter((s) => s.section !== '80G' && s.section !== '80GG').map((s) => allowedOf(s.section)), claimedOf('80GG')];

export function donations80GOf(r: Reader) {
  const base = donationBase(r);
  const others = otherDeductionsForLimit(limitAllowed(r), r.n(claimedOf('80GG')), gti(r), P);
  return donations80G(g80RowsOf(r), base, others, P);
}

const rowCells = donationAmountReads;
const donated = (rows: string): Computed => donatedCell<Reader>(rows, (r, e) => rowOfCell(r, e, rows));
const ALL_80G_ROWS = G80_TABLES.flatMap((t) => rowCells(g80Rows(t.key)));

export const COMPUTED: Computed[] = [
  ...G80_TABLES.flatMap((t): Computed[] => {
    const rows = g80Rows(t.key);
    return [
      donated(rows),
      { id: `${rows}.EligibleDonationAmt`, reads: [...rowCells(rows), ...BASE_READS], formula: (r, e) => { const x = rowOfCell(r, e, rows); return eligible80GRow(t.cls, cash(x), other(x), donationBase(r), P); } },
      { id: `${rows}.TransactionRefNum`, reads: rowCells(rows), formula: (r, e) => (other(rowOfCell(r, e, rows)) > 0 ? undefined : '') },
      { id: `${rows}.IFSCCode`, reads: rowCells(rows), formula: (r, e) => (other(rowOfCell(r, e, rows)) > 0 ? undefined : '') },
      ...donationTotals<Reader>(rows, { cash: g80Total(t.key, t.cash), other: g80Total(t.key, t.other), total: g80Total(t.key, t.total) }),
      { id: g80Total(t.key, t.eligible), reads: [...ALL_80G_ROWS, ...BASE_READS, ...LIMIT_READS], formula: (r) => donations80GOf(r).byClass[t.cls] },
    ];
  }),
  ...(['cash', 'other', 'total', 'eligible'] as const).map((k): Computed => {
    const parts = G80_TABLES.map((t) => g80Total(t.key, t[k]));
    return { id: G80_GRAND[k], reads: parts, formula: (r) => parts.reduce((s, id) => s + r.n(id), 0) };
  }),
  donated(GGA_ROWS),
  { id: `${GGA_ROWS}.EligibleDonationAmt`, reads: [...rowCells(GGA_ROWS), ...BASE_READS], formula: (r, e) => { const x = rowOfCell(r, e, GGA_ROWS); return eligible80GGARow(cash(x), other(x), donationBase(r), P); } },
  ...donationTotals<Reader>(GGA_ROWS, GGA_TOTALS),
  { id: GGA_TOTALS.eligible, reads: [...rowCells(GGA_ROWS), ...BASE_READS], formula: (r) => r.rows(GGA_ROWS).reduce((s, x) => s + eligible80GGARow(cash(x), other(x), donationBase(r), P), 0) },
  donated(GGC_ROWS),
  { id: `${GGC_ROWS}.EligibleDonationAmt`, reads: [...rowCells(GGC_ROWS), INCOME.gti], formula: (r, e) => eligible80GGCRow(other(rowOfCell(r, e, GGC_ROWS)), gti(r)) },
  // Cash entered empties the bank transfer's details.
  { id: `${GGC_ROWS}.TransactionRefNum`, reads: rowCells(GGC_ROWS), formula: (r, e) => (cash(rowOfCell(r, e, GGC_ROWS)) > 0 ? '' : undefined) },
  { id: `${GGC_ROWS}.IFSCCode`, reads: rowCells(GGC_ROWS), formula: (r, e) => (cash(rowOfCell(r, e, GGC_ROWS)) > 0 ? '' : undefined) },
  ...donationTotals<Reader>(GGC_ROWS, GGC_TOTALS),
  { id: GGC_TOTALS.eligible, reads: [...rowCells(GGC_ROWS), INCOME.gti], formula: (r) => contributions80GGC(r.rows(GGC_ROWS).map((x) => ({ cash: cash(x), other: other(x) })), gti(r), P).allowed },
];
