// The computed lines of Schedules AMT and AMTC, each with what it reads:
// adapters to the shared minimum-tax and credit arithmetic.
import type { FieldElement } from 'orvane-shared/lib/engine/types';
import { rowIndex, type readers } from 'orvane-shared/lib/form-kit/check-kit';
import { AMTC_FIELDS, AMTC_LINES, creditRow, creditRowsOf, creditSchedule, minimumTaxSchedule, type CreditSchedule, type MinimumTaxSchedule } from 'orvane-shared/lib/schedules/amt';
import { LINES as TI, taxpayerClass, TAXPAYER_READS } from '../part-b-ti/computations';
import { TTI } from '../part-b-tti/computations';
import { LIABILITY as L } from '../part-b-tti/liability';
import { AMT, AMTC, AMTC_CELLS, AMTC_ROWS, VIA_HEADING_C as VIA } from './ids';

export type Reader = ReturnType<typeof readers>;
export interface Computed {
  id: string;
  reads: readonly string[];
  formula: (r: Reader, e: FieldElement) => number;
}

export function minimumTax(r: Reader): MinimumTaxSchedule {
  return minimumTaxSchedule({
    regime: taxpayerClass(r).regime,
    totalIncome: r.n(TI.l12),
    grossTotalIncome: r.n(TI.l9),
    viaTotal: r.n(VIA.total),
    s80QQB: r.n(VIA.s80QQB),
    s80RRB: r.n(VIA.s80RRB),
  });
}
const MINIMUM_TAX_READS = [TI.l12, TI.l9, ...Object.values(VIA), ...TAXPAYER_READS];

export function credit(r: Reader): CreditSchedule {
  return creditSchedule({
    regime: taxpayerClass(r).regime,
    rows: creditRowsOf(r.rows(AMTC_ROWS), 'Gross'),
    minimumTax: r.n(L.deemedTotal),
    normalTax: r.n(TTI.gross),
    relief90: r.n(L.relief90),
    relief91: r.n(L.relief91),
  });
}
const CREDIT_READS = [
  AMTC_ROWS, AMTC_CELLS.year, AMTC_CELLS.gross, AMTC_CELLS.setOffEarlier, AMTC_CELLS.utilised,
  L.deemedTotal, TTI.gross, L.relief90, L.relief91, ...TAXPAYER_READS,
];
const rowOf = (r: Reader, e: FieldElement) => credit(r).rows[rowIndex(e.name, AMTC_ROWS)];
/** A credit row on its own (its set-off and use read no tax figure); the regime as given. */
const ownRow = (r: Reader, e: FieldElement, regime: 'old' | 'new') => {
  const row = creditRowsOf(r.rows(AMTC_ROWS), 'Gross')[rowIndex(e.name, AMTC_ROWS)];
  return row && creditRow(row, regime);
};

export const AMT_COMPUTED: Computed[] = [
  { id: AMT.totalIncome, reads: MINIMUM_TAX_READS, formula: (r) => minimumTax(r).totalIncome },
  { id: AMT.headingC, reads: MINIMUM_TAX_READS, formula: (r) => minimumTax(r).headingC },
  { id: AMT.adjusted, reads: MINIMUM_TAX_READS, formula: (r) => minimumTax(r).adjusted },
  { id: AMT.tax, reads: MINIMUM_TAX_READS, formula: (r) => minimumTax(r).tax },
];

export const AMTC_COMPUTED: Computed[] = [
  // Entered, but nothing stands against the year just before this one, and nothing is used in the new regime.
  { id: AMTC_CELLS.setOffEarlier, reads: [AMTC_ROWS, AMTC_CELLS.year], formula: (r, e) => ownRow(r, e, 'old')?.setOffEarlier ?? 0 },
  { id: AMTC_CELLS.utilised, reads: TAXPAYER_READS, formula: (r, e) => ownRow(r, e, taxpayerClass(r).regime)?.utilised ?? 0 },
  { id: AMTC_CELLS.broughtForward, reads: CREDIT_READS, formula: (r, e) => rowOf(r, e)?.broughtForward ?? 0 },
  { id: AMTC_CELLS.carriedForward, reads: CREDIT_READS, formula: (r, e) => rowOf(r, e)?.carriedForward ?? 0 },
  ...AMTC_LINES.map(([line, figure]): Computed => ({ id: AMTC_FIELDS[line], reads: CREDIT_READS, formula: (r) => figure(credit(r)) })),
];
