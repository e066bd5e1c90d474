/**
 * What a form's computation rules read and write: field values by id and the
 * engine's working values. The engine's return record fits `RecordLike`.
 */
export type Row = Record<string, unknown>;

export interface Values {
  /** Integer field; 0 when absent or not a number. */
  num(id: string): number;
  /** Text field; "" when absent. */
  text(id: string): string;
  /** Rows of a table field; [] when absent. */
  rows(id: string): Row[];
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

export function valuesOfRecord(record: RecordLike): Values {
  return {
    num: (id) => {
      const n = Number(record.getJsonDataByKey(id));
      return Number.isFinite(n) ? n : 0;
    },
    text: (id) => {
      const v = record.getJsonDataByKey(id);
      return v === undefined || v === null ? '' : String(v);
    },
    rows: (id) => {
      const v = record.getJsonDataByKey(id);
      return Array.isArray(v) ? (v as Row[]) : [];
    },
  };
}

/** Values over a flat map of ids (tests, and rules that need a scratch copy). */
export class MapValues implements Values {
  /** `globals`: the engine's working values, where a computation remembers across passes. */
  constructor(readonly data: Map<string, unknown> = new Map(), readonly globals?: Globals) {}
  num(id: string): number {
    const n = Number(this.data.get(id));
    return Number.isFinite(n) ? n : 0;
  }
  text(id: string): string {
    const v = this.data.get(id);
    return v === undefined || v === null ? '' : String(v);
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
