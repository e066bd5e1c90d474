/**
 * What a form's computation rules read and write: field values by id and the
 * engine's working values. The engine's return record fits `RecordLike`.
 */
import type { ChangeMark } from '../engine/record';
import { num, str } from './rule-kit';

export type Row = Record<string, unknown>;

/** How a rule reads fields: a number, a text and a table's rows, each by id. */
export interface Readers {
  /** Number field; 0 when absent or not a number. */
  n(id: string): number;
  /** Text field; "" when absent. */
  s(id: string): string;
  /** Rows of a table field; [] when absent. */
  rows(id: string): Row[];
  /** Several plain cells of one row, as `getData` gives each (a long table's formulas read their row once). */
  cells?(rowId: string, names: readonly string[]): unknown[];
  /** See `FormRuleContext.changeMark` and `writtenSince`. */
  mark?(): ChangeMark | undefined;
  writtenSince?(mark: ChangeMark): readonly string[] | undefined;
}

/** Readers over any read of a raw value by id. */
export function readersOf(get: (id: string) => unknown): Readers {
  return {
    n: (id) => num(get(id)),
    s: (id) => str(get(id)),
    rows: (id) => {
      const v = get(id);
      return Array.isArray(v) ? (v as Row[]) : [];
    },
  };
}

export type Globals = Map<string, unknown>;

/** A value inside a row by a dotted path relative to the row. */
export function rowValue(row: Row, rel: string): unknown {
  // A plain cell (the usual case, run for every row of a table) needs no split.
  if (!rel.includes('.')) return row !== null && typeof row === 'object' ? row[rel] : undefined;
  let v: unknown = row;
  for (const seg of rel.split('.')) {
    if (v === null || typeof v !== 'object') return undefined;
    v = (v as Row)[seg];
  }
  return v;
}

export function rowNum(row: Row, rel: string): number {
  const n = Number(rowValue(row, rel));
  return Number.isFinite(n) ? n : 0;
}

export function rowText(row: Row, rel: string): string {
  const v = rowValue(row, rel);
  return v === undefined || v === null ? '' : String(v);
}

export function sumRows(rows: readonly Row[], rel: string): number {
  return rows.reduce((s, r) => s + rowNum(r, rel), 0);
}

/** Any record with the engine's typed read. */
export interface RecordLike {
  getJsonDataByKey(key: string): unknown;
}

export function valuesOfRecord(record: RecordLike): Readers {
  return readersOf((id) => record.getJsonDataByKey(id));
}

/** Readers over a flat map of ids (tests, and rules that need a scratch copy). */
export class MapValues implements Readers {
  /** `globals`: the engine's working values, where a computation remembers across passes. */
  constructor(readonly data: Map<string, unknown> = new Map(), readonly globals?: Globals) {}
  n(id: string): number {
    return num(this.data.get(id));
  }
  s(id: string): string {
    return str(this.data.get(id));
  }
  rows(id: string): Row[] {
    const v = this.data.get(id);
    return Array.isArray(v) ? (v as Row[]) : [];
  }
  set(id: string, v: unknown): this {
    this.data.set(id, v);
    return this;
  }
}
