// Computed cells of Tables C, D and E of Schedule CG, each with what it reads:
// the shared lower-table cells over ITR-2's Table E and Table D's sections.
import { lowerTableCells, type LowerTableCell } from 'orvane-shared/lib/form-kit/capital-gains/lower-table-cells';
import { C1, C2, C3, CLASSES, D_SECTIONS, D_TABLE, D_TOTAL, rowCell, VDA_TOTAL } from './ids';
import { tableEKit, type Reader } from './view';

export type Computed = LowerTableCell<Reader>;

const lower = lowerTableCells<Reader>(tableEKit, {
  sum: C1, vda: C2, total: C3, vdaIncome: VDA_TOTAL, dTotal: D_TOTAL, dTables: D_SECTIONS.map((s) => D_TABLE[s]),
});

const GAINS = CLASSES.map((c) => rowCell(c, 'CurrYrCapGain'));

export const TABLE_COMPUTED: Computed[] = lower.cells;
export const TABLE_E_TYPED = lower.typed;
export { GAINS };
