// The amounts of the donation schedules over the shared donation arithmetic with ITR-3's
// figures: A, B, 80GGA and each 80GGC row are capped by GTI less the special-rate income,
// the 80G qualifying limit is taken of GTI, 80GGC's total is capped by GTI.
import type { FieldElement } from 'orvane-shared/lib/engine/types';
import { rowPrefix } from 'orvane-shared/lib/form-kit/check-kit';
import { rowNum, type Row } from 'orvane-shared/lib/form-kit/values';
import {
  contributions80GGC, donations80G, eligible80GGARow, eligible80GGCRow, eligible80GRow, otherDeductionsForLimit, withinQualifyingLimit,
} from 'orvane-shared/lib/schedules/donations/donations';
import { donatedCell, donationAmountReads, donationTotals, g80RowsOf, type DonationCell } from 'orvane-shared/lib/schedules/donations/cells';
import { DONATIONS } from './record';
import { allowedOf, claimedOf, INCOME, SECTIONS, type Reader } from '../chapter-via/ids';
import { G80_GRAND, G80_TABLES, g80Rows, g80Total, GGA_ROWS, GGA_TOTALS, GGC_ROWS, GGC_TOTALS, RA_ROWS, RA_TOTALS } from './ids';

/** A row cell's formula gets the cell; a total's none. */
export type Computed = DonationCell<Reader>;

const P = DONATIONS;
const gti = (r: Reader) => r.n(INCOME.gti);
/** GTI less the income at special rates: what A, B, 80GGA and each 80GGC row are capped by. */
export const donationBase = (r: Reader) => Math.max(0, gti(r) - r.n(INCOME.special));
const BASE_READS = [INCOME.gti, INCOME.special];

const ROW_CELLS = ['DoneePAN', 'ArnNbr', 'DonationAmtCash', 'DonationAmtOtherMode', 'TransactionRefNum', 'IFSCCode', 'DonationAmt', 'EligibleDonationAmt'];
/** The row a cell belongs to, as the page shows it: a row the page adds is not stored yet. */
export function rowOfCell(r: Reader, e: FieldElement, table: string): Row {
  const prefix = rowPrefix(e.name, table);
  if (!prefix) return {};
  const values = r.cells ? r.cells(prefix, ROW_CELLS) : ROW_CELLS.map((c) => r.s(`${prefix}.${c}`));
  return Object.fromEntries(ROW_CELLS.map((c, i) => [c, values[i]]));
}
export const cash = (x: Row) => rowNum(x, 'DonationAmtCash');
export const other = (x: Row) => rowNum(x, 'DonationAmtOtherMode');
const sum = (rows: Row[], cell: string) => rows.reduce((s, x) => s + Math.max(0, rowNum(x, cell)), 0);

// The qualifying limit reads the allowed Chapter VI-A sections but 80G and 80GG, and the claimed 80GG.
const LIMITING = SECTIONS.filter((s) => s.section !== '80G' && s.section !== '80GG');
const LIMIT_READS = [...LIMITING.map((s) => allowedOf(s.section)), claimedOf('80GG')];

const rowCells = donationAmountReads;
const ALL_80G_ROWS = G80_TABLES.flatMap((t) => rowCells(g80Rows(t.key)));

/** Every table's eligible total, with the limit they share. */
export function donations80GOf(r: Reader) {
  const allowed = Object.fromEntries(LIMITING.map((s) => [s.section, r.n(allowedOf(s.section))]));
  const others = otherDeductionsForLimit(allowed, r.n(claimedOf('80GG')), gti(r), P);
  return donations80G(g80RowsOf(r), donationBase(r), others, P, gti(r));
}

const ggcRows = (r: Reader) => r.rows(GGC_ROWS).map((x) => ({ cash: cash(x), other: other(x) }));
const totals = (rows: string, t: { cash: string; other: string; total: string }): Computed[] => donationTotals<Reader>(rows, t);
const donated = (rows: string): Computed => donatedCell<Reader>(rows, (r, e) => rowOfCell(r, e, rows));

export const COMPUTED: Computed[] = [
  ...G80_TABLES.flatMap((t): Computed[] => {
    const rows = g80Rows(t.key);
    const limited = t.cls === 'C' || t.cls === 'D';
    return [
      donated(rows),
      {
        id: `${rows}.EligibleDonationAmt`,
        reads: limited ? [...ALL_80G_ROWS, ...BASE_READS, ...LIMIT_READS] : [...rowCells(rows), ...BASE_READS],
        formula: (r, e) => {
          const x = rowOfCell(r, e, rows);
          const own = eligible80GRow(t.cls, cash(x), other(x), donationBase(r), P);
          return limited ? withinQualifyingLimit(t.cls, own, donations80GOf(r)) : own;
        },
      },
      // The bank transfer's details stand only beside an amount in other mode and no cash.
      { id: `${rows}.TransactionRefNum`, reads: rowCells(rows), formula: (r, e) => (bankDetailsStand(rowOfCell(r, e, rows)) ? undefined : '') },
      { id: `${rows}.IFSCCode`, reads: rowCells(rows), formula: (r, e) => (bankDetailsStand(rowOfCell(r, e, rows)) ? undefined : '') },
      ...totals(rows, { cash: g80Total(t.key, t.cash), other: g80Total(t.key, t.other), total: g80Total(t.key, t.total) }),
      { id: g80Total(t.key, t.eligible), reads: [...ALL_80G_ROWS, ...BASE_READS, ...LIMIT_READS], formula: (r) => donations80GOf(r).byClass[t.cls] },
    ];
  }),
  ...(['cash', 'other', 'total', 'eligible'] as const).map((k): Computed => {
    const parts = G80_TABLES.map((t) => g80Total(t.key, t[k]));
    return { id: G80_GRAND[k], reads: parts, formula: (r) => Math.max(0, parts.reduce((s, id) => s + r.n(id), 0)) };
  }),
  donated(GGA_ROWS),
  {
    id: `${GGA_ROWS}.EligibleDonationAmt`, reads: [...rowCells(GGA_ROWS), ...BASE_READS],
    formula: (r, e) => { const x = rowOfCell(r, e, GGA_ROWS); return eligible80GGARow(cash(x), other(x), donationBase(r), P); },
  },
  ...totals(GGA_ROWS, GGA_TOTALS),
  {
    id: GGA_TOTALS.eligible, reads: [...rowCells(GGA_ROWS), ...BASE_READS],
    formula: (r) => r.rows(GGA_ROWS).reduce((s, x) => s + eligible80GGARow(cash(x), other(x), donationBase(r), P), 0),
  },
  donated(GGC_ROWS),
  { id: `${GGC_ROWS}.EligibleDonationAmt`, reads: [...rowCells(GGC_ROWS), ...BASE_READS], formula: (r, e) => eligible80GGCRow(other(rowOfCell(r, e, GGC_ROWS)), donationBase(r)) },
  ...totals(GGC_ROWS, GGC_TOTALS),
  { id: GGC_TOTALS.eligible, reads: [...rowCells(GGC_ROWS), ...BASE_READS], formula: (r) => contributions80GGC(ggcRows(r), donationBase(r), P, Math.max(0, gti(r))).allowed },
  donated(RA_ROWS),
  ...totals(RA_ROWS, RA_TOTALS),
  { id: RA_TOTALS.eligible, reads: [RA_ROWS, `${RA_ROWS}.EligibleDonationAmt`], formula: (r) => sum(r.rows(RA_ROWS), 'EligibleDonationAmt') },
];

/** A row's reference and IFSC: only for an amount in other mode without cash. */
export const bankDetailsStand = (x: Row) => other(x) > 0 && cash(x) <= 0;
