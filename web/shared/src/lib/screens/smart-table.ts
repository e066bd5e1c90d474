// The filtered view of a TDS table on the taxes-paid screens: with the view
// switch on, a row shows only when its cells agree with their availability
// (an available cell holds a value, an unavailable one holds none).

import { FieldTable, FormulaType } from '../engine/types';
import { getMapKey } from '../engine/paths';

export interface SmartDeps {
  fields: FieldTable;
  globals: Map<string, unknown>;
  isAvailable(id: string): boolean;
  read(id: string): unknown;
}

export interface SmartTableState {
  changed: boolean;
  marks: boolean[];
  headerShown: boolean;
}

const holds = (v: unknown) => (typeof v === 'number' ? v !== 0 : v !== undefined && v !== null && String(v) !== '' && String(v) !== '0');

export class SmartTables {
  readonly tables = new Map<string, SmartTableState>();

  constructor(private deps: SmartDeps) {}

  private state(tableKey: string): SmartTableState {
    let s = this.tables.get(tableKey);
    if (!s) this.tables.set(tableKey, (s = { changed: false, marks: [], headerShown: true }));
    return s;
  }

  filterOn(tableKey: string): boolean {
    return this.deps.globals.get(`${tableKey}_SmartTable`) === true;
  }

  /** Whether row `rowId` (`<table>.<i>`) shows; a change of its mark flags the table for a re-show. */
  checkRow(rowId: string, columns: string[], tableKey: string): boolean {
    const s = this.state(tableKey);
    const i = Number(rowId.slice(rowId.lastIndexOf('.') + 1));
    let show = true;
    if (this.filterOn(tableKey)) {
      show = !columns.some((c) => {
        const id = `${rowId}.${c}`;
        const available = this.deps.isAvailable(id);
        const v = this.deps.read(id);
        if (available) return !holds(v);
        return holds(v) && this.deps.fields.get(getMapKey(id))?.FormulaType !== FormulaType.KeepWhenUnavailable;
      });
    }
    if (s.marks[i] !== show) {
      s.marks[i] = show;
      s.changed = true;
    }
    return show;
  }

  /** The tables whose marks changed since the last call (to be re-shown), flags cleared. */
  takeChanged(): string[] {
    const out = [...this.tables].filter(([, s]) => s.changed).map(([k]) => k);
    for (const k of out) this.tables.get(k)!.changed = false;
    return out;
  }

  /** The header shows when any cell of the first row is available. */
  checkOne(tableId: string, columns: string[], tableKey = getMapKey(tableId)): boolean {
    const shown = columns.some((c) => this.deps.isAvailable(`${tableId}.0.${c}`));
    this.state(tableKey).headerShown = shown;
    return shown;
  }

  /** Available columns of a header group. */
  getSmartColSpan(tableId: string, columns: string[]): number {
    return columns.filter((c) => this.deps.isAvailable(`${tableId}.0.${c}`)).length;
  }

  /** On entering the page: every row shown; with no working values the filter starts off. */
  reset(tableKey: string, rows: number, hasWorkingValues: boolean): void {
    const s = this.state(tableKey);
    s.marks = Array.from({ length: rows }, () => true);
    if (!hasWorkingValues) this.deps.globals.set(`${tableKey}_SmartTable`, false);
  }
}

/** Row indices of ticked selectors named `<table>.<i>_cb`, highest first. */
export function tickedSmartRows(table: string, tickedIds: string[]): number[] {
  const prefix = `${table}.`;
  return tickedIds
    .filter((id) => id.startsWith(prefix) && id.endsWith('_cb'))
    .map((id) => Number(id.slice(prefix.length, -3)))
    .filter((n) => Number.isInteger(n) && n >= 0)
    .sort((a, b) => b - a);
}
