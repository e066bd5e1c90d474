// Computed cells of Tables C, D and E of Schedule CG, each with what it reads.
import type { FieldElement } from 'orvane-shared/lib/engine/types';
import { rowNum } from 'orvane-shared/lib/form-kit/values';
import { C1, C2, C3, CLASSES, D_SECTIONS, D_TABLE, D_TOTAL, E_EDIT, lossCell, rowCell, SET_OFF_CELLS, setOffCell, VDA_TOTAL } from './ids';
import { GROSS_READS, tableE, tableEEditing, type Reader } from './view';

export interface Computed {
  id: string;
  reads: readonly string[];
  formula: (r: Reader, e: FieldElement) => unknown;
}

const TYPED = SET_OFF_CELLS.map(([row, col]) => setOffCell(row, col));
const SET_READS = [...GROSS_READS, E_EDIT];
const E_READS = [...SET_READS, ...TYPED];

const tableECells: Computed[] = [
  ...CLASSES.flatMap((c): Computed[] => [
    { id: rowCell(c, 'CurrYearIncome'), reads: GROSS_READS, formula: (r) => tableE(r).income[c] },
    { id: lossCell('InLossSetOff', c), reads: GROSS_READS, formula: (r) => tableE(r).loss[c] },
    { id: rowCell(c, 'CurrYrCapGain'), reads: E_READS, formula: (r) => tableE(r).gain[c] },
    { id: lossCell('TotLossSetOff', c), reads: E_READS, formula: (r) => tableE(r).setOff[c] },
    { id: lossCell('LossRemainSetOff', c), reads: E_READS, formula: (r) => tableE(r).remaining[c] },
  ]),
  ...SET_OFF_CELLS.map(([row, col]): Computed => ({
    id: setOffCell(row, col),
    reads: SET_READS,
    formula: (r) => (tableEEditing(r) ? undefined : tableE(r).cells[row][col] ?? 0),
  })),
];

const GAINS = CLASSES.map((c) => rowCell(c, 'CurrYrCapGain'));
const tableC: Computed[] = [
  { id: C1, reads: E_READS, formula: (r) => CLASSES.reduce((s, c) => s + tableE(r).gain[c], 0) },
  { id: C2, reads: [VDA_TOTAL], formula: (r) => r.n(VDA_TOTAL) },
  { id: C3, reads: [...E_READS, VDA_TOTAL], formula: (r) => CLASSES.reduce((s, c) => s + tableE(r).gain[c], 0) + r.n(VDA_TOTAL) },
];

const D_READS = D_SECTIONS.flatMap((s) => [D_TABLE[s], `${D_TABLE[s]}.AmtDeducted`]);
const tableD: Computed[] = [
  { id: D_TOTAL, reads: D_READS, formula: (r) => D_SECTIONS.reduce((s, d) => s + r.rows(D_TABLE[d]).reduce((t, x) => t + rowNum(x, 'AmtDeducted'), 0), 0) },
];

export const TABLE_COMPUTED: Computed[] = [...tableECells, ...tableC, ...tableD];
export const TABLE_E_TYPED = TYPED;
export { GAINS };
