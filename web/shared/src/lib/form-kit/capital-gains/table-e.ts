// Table E of Schedule CG as it stands, read from the items: each rate
// class's gross amount (its sources), less the treaty rows naming its items,
// split into income and loss, and the set-off cells computed in the fixed
// order or as typed. Formulas take their figures from here so a live change
// and a whole pass agree. A form passes its sources and treaty tables.
import { rowNum, rowText } from '../values';
import {
  CG_RATE_CLASSES, CG_SET_OFF_ORDERS, classIncomeAndLoss, classTreatyPart, setOffCells, setOffTable, type CgRateClass, type SetOffTableResult,
} from '../../schedules/capital-gains';

export interface TableEReader {
  n(id: string): number;
  s(id: string): string;
  rows(id: string): Array<Record<string, unknown>>;
}

/** A single amount, a column of a list, or a list's rows with a code, of one class's gross amount. */
export type Source =
  | { id: string; nonResident?: boolean }
  | { table: string; cell: string; nonResident?: boolean }
  | { table: string; cell: string; code: [string, string] };

/** Table E's income row and loss column of each class. */
export const E_ROW: Record<CgRateClass, string> = {
  st30: 'InStcg30Per', app: 'InStcgAppRate', st20: 'InStcg20Per', stTreaty: 'InStcgDTAARate', lt12_5: 'InLtcg12_5Per', ltTreaty: 'InLtcgDTAARate',
};
export const E_COLUMN: Record<CgRateClass, string> = {
  st30: 'StclSetoff30Per', app: 'StclSetoffAppRate', st20: 'StclSetoff20Per', stTreaty: 'StclSetoffDTAARate',
  lt12_5: 'LtclSetOff12_5Per', ltTreaty: 'LtclSetOffDTAARate',
};
/** The long-term rate classes. */
export const LONG_TERM_CLASSES: readonly CgRateClass[] = ['lt12_5', 'ltTreaty'];

/** Every set-off cell of Table E, as (row, loss column). */
export const SET_OFF_CELLS: ReadonlyArray<[CgRateClass, CgRateClass]> = CG_RATE_CLASSES.flatMap((row) =>
  CG_SET_OFF_ORDERS.rowOrder[row].map((col) => [row, col] as [CgRateClass, CgRateClass]),
);

export interface TableEForm {
  /** `ScheduleCGFor23.CurrYrLosses`. */
  table: string;
  /** The edit-mode question. */
  edit: string;
  gross: Record<CgRateClass, readonly Source[]>;
  /** The treaty table and the items of it a class subtracts. */
  treaty: Record<CgRateClass, { table: string; items: readonly string[] }>;
  residence: string;
  /** Ids the non-resident side reads. */
  taxpayer: readonly string[];
  nonResidentSide: (r: TableEReader) => boolean;
}

export function tableEOf(f: TableEForm) {
  const rowCell = (c: CgRateClass, cell: string) => `${f.table}.${E_ROW[c]}.${cell}`;
  const setOffCell = (row: CgRateClass, col: CgRateClass) => `${f.table}.${E_ROW[row]}.${E_COLUMN[col]}`;
  const lossCell = (line: 'InLossSetOff' | 'TotLossSetOff' | 'LossRemainSetOff', c: CgRateClass) => `${f.table}.${line}.${E_COLUMN[c]}`;

  /** A source's amount (0 for a non-resident's item while the taxpayer is not on that side). */
  function sourceAmount(r: TableEReader, s: Source): number {
    if ('nonResident' in s && s.nonResident && !f.nonResidentSide(r)) return 0;
    if ('id' in s) return r.n(s.id);
    const code = 'code' in s ? s.code : undefined;
    return r.rows(s.table).reduce((sum, x) => (code && rowText(x, code[0]) !== code[1] ? sum : sum + rowNum(x, s.cell)), 0);
  }
  const treatyTables = [...new Set(CG_RATE_CLASSES.map((c) => f.treaty[c].table))];
  const grossReads = [
    ...new Set([
      ...CG_RATE_CLASSES.flatMap((c) => f.gross[c].flatMap(sourceReads)),
      ...treatyTables,
      ...treatyTables.flatMap((t) => ['DTAAamt', 'TaxRescertifiedFlag', 'ItemNoincl'].map((x) => `${t}.${x}`)),
      f.residence, ...f.taxpayer,
    ]),
  ];

  function classFigures(r: TableEReader): { income: Record<CgRateClass, number>; loss: Record<CgRateClass, number> } {
    const income = {} as Record<CgRateClass, number>;
    const loss = {} as Record<CgRateClass, number>;
    for (const c of CG_RATE_CLASSES) {
      const gross = f.gross[c].reduce((s, src) => s + sourceAmount(r, src), 0);
      const { table, items } = f.treaty[c];
      const rows = r.rows(table).map((x) => ({ amount: rowNum(x, 'DTAAamt'), trc: rowText(x, 'TaxRescertifiedFlag'), item: rowText(x, 'ItemNoincl') }));
      const v = classIncomeAndLoss(gross, classTreatyPart(rows, items, r.s(f.residence)));
      income[c] = v.income;
      loss[c] = v.loss;
    }
    return { income, loss };
  }

  const editing = (r: TableEReader) => r.s(f.edit) === 'Y';

  /** The set-off cells as typed (edit mode). */
  function typedCells(r: TableEReader): Record<CgRateClass, Partial<Record<CgRateClass, number>>> {
    const out = Object.fromEntries(CG_RATE_CLASSES.map((c) => [c, {}])) as Record<CgRateClass, Partial<Record<CgRateClass, number>>>;
    for (const [row, col] of SET_OFF_CELLS) out[row][col] = Math.max(0, r.n(setOffCell(row, col)));
    return out;
  }

  /** Table E as it stands: computed, or with the typed cells in edit mode. */
  function tableE(r: TableEReader): SetOffTableResult<CgRateClass> & { income: Record<CgRateClass, number>; loss: Record<CgRateClass, number> } {
    const { income, loss } = classFigures(r);
    const cells = editing(r) ? typedCells(r) : setOffCells(CG_RATE_CLASSES, income, loss, CG_SET_OFF_ORDERS);
    return { ...setOffTable(CG_RATE_CLASSES, income, loss, cells), income, loss };
  }

  /**
   * A loss of class `c` left after the set-off while gains remain that it could have reached: a long-term loss
   * reaches the long-term gains only, a short-term loss every gain.
   */
  const lossLeftWithGains = (r: TableEReader, c: CgRateClass, left: number) => {
    const reached = LONG_TERM_CLASSES.includes(c) ? LONG_TERM_CLASSES : CG_RATE_CLASSES;
    const { gain } = tableE(r);
    return left > 0 && reached.some((x) => gain[x] > 0);
  };

  return { edit: f.edit, rowCell, setOffCell, lossCell, sourceAmount, grossReads, classFigures, editing, typedCells, tableE, lossLeftWithGains };
}

/** The ids a source reads. */
export const sourceReads = (s: Source): string[] =>
  'id' in s ? [s.id] : [s.table, `${s.table}.${s.cell}`, ...('code' in s ? [`${s.table}.${s.code[0]}`] : [])];
