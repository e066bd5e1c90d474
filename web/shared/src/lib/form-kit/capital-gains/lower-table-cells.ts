// The computed cells of Schedule CG's blocks C, D and E, each with what it
// reads: Table E's class rows, loss lines and set-off cells from the form's
// Table E, block C's sums of what Table E leaves and the VDA income, and block
// D's total over the form's deduction tables.
import type { FieldElement } from '../../engine/types';
import { rowNum } from '../values';
import { CG_RATE_CLASSES } from '../../schedules/capital-gains';
import { SET_OFF_CELLS, tableEOf, type TableEReader } from './table-e';

export interface LowerTableCell<R extends TableEReader = TableEReader> {
  id: string;
  reads: readonly string[];
  formula: (r: R, e: FieldElement) => unknown;
}

export interface LowerTableIds {
  /** C1, C2 and C3. */
  sum: string;
  vda: string;
  total: string;
  /** Schedule VDA's capital-gains income, which C2 takes. */
  vdaIncome: string;
  /** Block D's total and its deduction tables, in the form's order. */
  dTotal: string;
  dTables: readonly string[];
}

/** The cells, and Table E's set-off cells a user types in edit mode. */
export function lowerTableCells<R extends TableEReader>(kit: ReturnType<typeof tableEOf>, ids: LowerTableIds) {
  const typed = SET_OFF_CELLS.map(([row, col]) => kit.setOffCell(row, col));
  const setReads = [...kit.grossReads, kit.edit];
  const eReads = [...setReads, ...typed];
  const remainingGains = (r: R) => CG_RATE_CLASSES.reduce((s, c) => s + kit.tableE(r).gain[c], 0);
  const dReads = ids.dTables.flatMap((t) => [t, `${t}.AmtDeducted`]);

  const cells: LowerTableCell<R>[] = [
    ...CG_RATE_CLASSES.flatMap((c): LowerTableCell<R>[] => [
      { id: kit.rowCell(c, 'CurrYearIncome'), reads: kit.grossReads, formula: (r) => kit.classFigures(r).income[c] },
      { id: kit.lossCell('InLossSetOff', c), reads: kit.grossReads, formula: (r) => kit.classFigures(r).loss[c] },
      { id: kit.rowCell(c, 'CurrYrCapGain'), reads: eReads, formula: (r) => kit.tableE(r).gain[c] },
      { id: kit.lossCell('TotLossSetOff', c), reads: eReads, formula: (r) => kit.tableE(r).setOff[c] },
      { id: kit.lossCell('LossRemainSetOff', c), reads: eReads, formula: (r) => kit.tableE(r).remaining[c] },
    ]),
    // Typed cells stand in edit mode; otherwise the fixed order fills them.
    ...SET_OFF_CELLS.map(([row, col]): LowerTableCell<R> => ({
      id: kit.setOffCell(row, col),
      reads: setReads,
      formula: (r) => (kit.editing(r) ? undefined : kit.tableE(r).cells[row][col] ?? 0),
    })),
    { id: ids.sum, reads: eReads, formula: remainingGains },
    { id: ids.vda, reads: [ids.vdaIncome], formula: (r) => r.n(ids.vdaIncome) },
    { id: ids.total, reads: [...eReads, ids.vdaIncome], formula: (r) => remainingGains(r) + r.n(ids.vdaIncome) },
    {
      id: ids.dTotal,
      reads: dReads,
      formula: (r) => ids.dTables.reduce((s, t) => s + r.rows(t).reduce((sum, x) => sum + rowNum(x, 'AmtDeducted'), 0), 0),
    },
  ];
  return { cells, typed };
}
