// What the forms' pre-fill mappers share: their view of the engine (the
// pre-fill document, the record, the working values), the decoding of the
// document's Base64 Aadhaar, its TDS section codes, and a table-driven copy
// of document paths into fields and rows.
//
// A bad part of the document (a list that is not a list, an object where a
// single value belongs) is left out and named in `skipped`; nothing here throws.
import type { FormEngine } from '../engine/engine';
import { getMapKey } from '../engine/paths';
import { getAnyDataByKey } from '../engine/record';
import type { PrefillResult } from './form-record';
export type { PrefillResult };

export interface PrefillTarget {
  /** A value of the pre-fill document (the engine's `getPrefillDataByKey`). */
  read(path: string): unknown;
  /** Typed write into the record (the engine's `setJsonDataByKey`). */
  write(id: string, value: unknown): void;
  /** The field table's type of an id, undefined when the table lacks it. */
  typeOf(id: string): string | undefined;
  globals: Map<string, unknown>;
  /** A value already in the record (rules that follow from what the copies wrote read it). */
  recorded?(id: string): unknown;
}


export function engineTarget(engine: FormEngine): PrefillTarget {
  return {
    read: (path) => engine.getPrefillDataByKey(path),
    write: (id, v) => engine.record.setJsonDataByKey(id, v),
    typeOf: (id) => engine.fields.get(getMapKey(id))?.DataType,
    recorded: (id) => engine.record.getJsonDataByKey(id),
    get globals() {
      return engine.globalVariables;
    },
  };
}

/** Base64 text of printable characters; undefined when it is not that. */
export function decodeBase64Text(v: unknown): string | undefined {
  if (typeof v !== 'string') return undefined;
  const s = v.replace(/\s+/g, '');
  if (s.length % 4 !== 0 || !/^[A-Za-z0-9+/]*={0,2}$/.test(s)) return undefined;
  let text: string;
  try {
    text = atob(s);
  } catch {
    return undefined;
  }
  return /^[\x20-\x7E]*$/.test(text) ? text : undefined;
}

// Statement codes of TDS sections and the form's codes, for other income and
// for tenants and buyers; codes not listed are kept as they are.
const TDS_OTHER: Record<string, string> = {
  '2AA': '192A', '9BA': '94BA', '94F': '4F', '94G': '4G', '94H': '4H',
  '4IA': '4-IA', '4Ia': '4-IA', '4IB': '4-IB', '4Ib': '4-IB', '9IA': '4IA', '9IB': '4IB',
  '4JA': '94J-A', '4JB': '94J-B', LC1: '4LC1', LC2: '4LC2', LC3: '4LC3',
  BA1: '4BA1', BA2: '4BA2', BA3: 'LBA3', '4BP': '94B-P', '4RP': '94R-P', '4SP': '94S-P',
  '4NF': '94N-F', '4NC': '94N-C', NFT: '94N-FT', '6DA': '96DA', BAP: '94BA-P',
};
const TDS_TENANT: Record<string, string> = { ...TDS_OTHER, '4IA': '4IA', '4Ia': '4Ia', '4IB': '4IB', '4Ib': '4Ib' };

export function tdsSectionCode(code: unknown, table: 'other' | 'tenant'): unknown {
  if (typeof code !== 'string') return code;
  const map = table === 'other' ? TDS_OTHER : TDS_TENANT;
  return Object.prototype.hasOwnProperty.call(map, code) ? map[code] : code;
}

export const isObject = (v: unknown): v is Record<string, unknown> => v !== null && typeof v === 'object' && !Array.isArray(v);
export const lower1 = (s: string) => s.charAt(0).toLowerCase() + s.slice(1);
/** A document key: each step of the field's path with a lower-case first letter. */
export const lowerPath = (path: string) =>
  path
    .split('.')
    .map((s) => s.charAt(0).toLowerCase() + s.slice(1))
    .join('.');

const at = (o: Record<string, unknown>, path: string): unknown => path.split('.').reduce<unknown>((v, k) => (isObject(v) ? v[k] : undefined), o);

/**
 * One line of a form's pre-fill map: the fields below `to` from the document
 * object (or, with `rows`, the rows of the list) at `from`. `same` keys are
 * spelt alike in both, `lower` keys start lower-case in the document, `named`
 * gives a document key per field (the kinds are taken in the order the line
 * names them); `append` rows follow the rows an earlier
 * line wrote into the same table.
 *
 * A rows line may name a list inside each row of an outer list with `[]`
 * (`a.list[].inner`). With `[]` on both sides, the inner rows of outer row n
 * fill the inner table of the outer target row that row n went to (after the
 * rows before it when an earlier line appended the outer list); with `[]` on
 * the source side only, the inner rows of every outer row follow one another
 * in the one target table.
 */
export interface CopyLine {
  to: string;
  from: string;
  same?: readonly string[];
  lower?: readonly string[];
  named?: Readonly<Record<string, string>>;
  /** Keys with a lower-case first letter in the document, or spelt as the field where only that is there. */
  cased?: readonly string[];
  /** Keys with lower-case first letters, else spelt as the field, else all lower-case (some documents write acronyms so). */
  loose?: readonly string[];
  rows?: boolean;
  append?: boolean;
  /** With `rows`: a source row that is not an object takes no table row, so the rows after it move up. */
  packed?: boolean;
}

/** Writes a single value when the field takes that kind of value; else names the source as skipped. */
export function putValue(t: PrefillTarget, skipped: string[], id: string, value: unknown, from: string): boolean {
  if (value === undefined || value === null) return false;
  const type = t.typeOf(id);
  if (type === undefined) return false;
  const scalar = typeof value === 'string' || typeof value === 'number' || typeof value === 'boolean';
  const numeric = type === 'integer' || type === 'number';
  const ok = scalar && (!numeric || typeof value === 'number' || value === '' || (typeof value === 'string' && Number.isFinite(parseFloat(value))));
  if (!ok) {
    if (!skipped.includes(from)) skipped.push(from);
    return false;
  }
  t.write(id, value);
  return true;
}

/** A field, its document key, and the keys read in turn when the first is absent. */
type Key = [field: string, key: string, ...fallbacks: string[]];

const KEY_KINDS: Record<string, (line: CopyLine) => Key[]> = {
  same: (line) => (line.same ?? []).map((k): Key => [k, k]),
  lower: (line) => (line.lower ?? []).map((k): Key => [k, lowerPath(k)]),
  named: (line) => Object.entries(line.named ?? {}).map(([f, k]): Key => [f, k]),
  cased: (line) => (line.cased ?? []).map((k): Key => [k, lower1(k), k]),
  loose: (line) => (line.loose ?? []).map((k): Key => [k, lowerPath(k), k, k.toLowerCase()]),
};

/** The keys of a line, kind by kind in the order the line names the kinds. */
const keysOf = (line: CopyLine): Key[] => Object.keys(line).flatMap((kind) => KEY_KINDS[kind]?.(line) ?? []);

/** Writes each field of a document object below `to`. */
function copyKeys(t: PrefillTarget, skipped: string[], keys: readonly Key[], src: Record<string, unknown>, to: string, from: string): void {
  for (const [field, key, ...fallbacks] of keys) {
    const k = at(src, key) !== undefined ? key : (fallbacks.find((f) => at(src, f) !== undefined) ?? key);
    putValue(t, skipped, `${to}.${field}`, at(src, k), `${from}.${k}`);
  }
}

const NESTED = '[]';

/** The path before and after a `[]`, or the path alone. */
function nestedParts(path: string): [string, string | undefined] {
  const i = path.indexOf(NESTED);
  return i < 0 ? [path, undefined] : [path.slice(0, i), path.slice(i + NESTED.length + 1)];
}

/**
 * Runs the lines in order (a later write to a field wins). Returns, per
 * table, how many rows were written, so that rules after the copy can find them.
 */
export function applyCopyLines(t: PrefillTarget, lines: readonly CopyLine[], skipped: string[]): Map<string, number> {
  const written = new Map<string, number>();
  // Where the rows of a source list went: `${from} ${to}` to the first target row.
  const firstRow = new Map<string, number>();
  const skip = (what: string) => {
    if (!skipped.includes(what)) skipped.push(what);
  };
  /** A source list (absent or "" gives none); a value that is not a list is named and gives none. */
  const listAt = (v: unknown, path: string): unknown[] => {
    if (v === undefined || v === null || v === '') return [];
    if (Array.isArray(v)) return v;
    skip(path);
    return [];
  };
  /** Copies the rows of a list into the table from its row `start`; returns how many rows it took. */
  const copyRows = (keys: Key[], list: unknown[], from: string, table: string, start: number, packed = false): number => {
    let n = start;
    list.forEach((row, i) => {
      if (!isObject(row)) {
        skip(`${from}.${i}`);
        if (!packed) n++;
        return;
      }
      copyKeys(t, skipped, keys, row, `${table}.${n}`, `${from}.${i}`);
      n++;
    });
    return n - start;
  };
  for (const line of lines) {
    const keys = keysOf(line);
    if (!line.rows) {
      const src = t.read(line.from);
      if (src === undefined || src === null) continue;
      if (!isObject(src)) {
        skip(line.from);
        continue;
      }
      copyKeys(t, skipped, keys, src, line.to, line.from);
      continue;
    }
    const [fromOuter, fromInner] = nestedParts(line.from);
    const [toOuter, toInner] = nestedParts(line.to);
    const outer = listAt(t.read(fromOuter), fromOuter);
    let start = line.append ? (written.get(toOuter) ?? 0) : 0;
    if (fromInner === undefined) {
      firstRow.set(`${line.from} ${line.to}`, start);
      written.set(line.to, Math.max(written.get(line.to) ?? 0, start + copyRows(keys, outer, line.from, line.to, start, line.packed)));
      continue;
    }
    const base = firstRow.get(`${fromOuter} ${toOuter}`) ?? 0;
    outer.forEach((row, n) => {
      if (!isObject(row)) {
        skip(`${fromOuter}.${n}`);
        return;
      }
      const from = `${fromOuter}.${n}.${fromInner}`;
      const inner = listAt(at(row, fromInner), from);
      if (toInner !== undefined) copyRows(keys, inner, from, `${toOuter}.${base + n}.${toInner}`, 0, line.packed);
      else start += copyRows(keys, inner, from, toOuter, start, line.packed);
    });
    if (toInner === undefined) written.set(toOuter, Math.max(written.get(toOuter) ?? 0, start));
  }
  return written;
}

/** Where writes of one record path go, with the names of what was left out. */
export class Writer {
  constructor(
    private t: PrefillTarget,
    private skipped: string[],
  ) {}

  skip(what: string): void {
    if (!this.skipped.includes(what)) this.skipped.push(what);
  }

  /** Writes a single value when the field takes that kind of value. */
  put(id: string, value: unknown, from: string): boolean {
    return putValue(this.t, this.skipped, id, value, from);
  }

  /** Copies `prefix` + the field's name with a lower-case first letter (or exactly it) to `id`. */
  copySame(id: string, prefix: string, field: string): void {
    const low = prefix + lower1(field);
    this.copy(id, this.t.read(low) === undefined && this.t.read(prefix + field) !== undefined ? prefix + field : low);
  }

  /** Copies a document path to a field. */
  copy(id: string, path: string): unknown {
    const v = this.t.read(path);
    return this.put(id, v, path) ? v : undefined;
  }

  /** The rows of a document list; a value that is not a list, or a row that is not an object, is left out. */
  list(value: unknown, path: string): Array<Record<string, unknown> | undefined> {
    if (value === undefined || value === null || value === '') return [];
    if (!Array.isArray(value)) {
      this.skip(path);
      return [];
    }
    return value.map((r, i) => {
      if (isObject(r)) return r;
      this.skip(`${path}.${i}`);
      return undefined;
    });
  }
}

/** One row of a target table, filled from one source row. */
export class Row {
  constructor(
    private w: Writer,
    readonly id: string,
    readonly src: Record<string, unknown>,
    readonly from: string,
  ) {}

  /** `field` from the row's `prop` (a dotted path inside the row), when the row has it. */
  copy(field: string, prop = lower1(field)): void {
    const v = getAnyDataByKey(prop, this.src);
    if (v !== undefined) this.w.put(`${this.id}.${field}`, v, `${this.from}.${prop}`);
  }

  /** The row's property named like the field with a lower-case first letter (or exactly like it). */
  prop(field: string): string {
    return this.src[lower1(field)] !== undefined || this.src[field] === undefined ? lower1(field) : field;
  }

  value(field: string): unknown {
    return getAnyDataByKey(this.prop(field), this.src);
  }

  same(...fields: string[]): void {
    for (const f of fields) this.copy(f, this.prop(f));
  }

  fixed(field: string, v: unknown): void {
    this.w.put(`${this.id}.${field}`, v, this.from);
  }

  /** A table inside the row from a list inside the source row. */
  rows(table: string, prop: string, fill: (r: Row) => void): void {
    const path = `${this.from}.${prop}`;
    this.w.list(getAnyDataByKey(prop, this.src), path).forEach((src, i) => {
      if (src) fill(new Row(this.w, `${this.id}.${table}.${i}`, src, `${path}.${i}`));
    });
  }
}

/** One run of a mapping: its writer, table counters and the names of what it left out. */
export function prefillRun(t: PrefillTarget) {
  const skipped: string[] = [];
  const w = new Writer(t, skipped);
  const g = t.globals;
  const next = new Map<string, number>();

  /**
   * Appends the rows of a document list to a table, after rows earlier groups put there;
   * a source row `keep` turns down takes no table row and is not named as skipped.
   */
  const rows = (
    table: string,
    path: string,
    fill: (r: Row) => void,
    value: unknown = t.read(path),
    keep: (src: Record<string, unknown>) => boolean = () => true,
  ): void => {
    let n = next.get(table) ?? 0;
    w.list(value, path).forEach((src, i) => {
      if (!src || !keep(src)) return;
      fill(new Row(w, `${table}.${n}`, src, `${path}.${i}`));
      n++;
    });
    next.set(table, n);
  };
  /** Copies a field and keeps the copied value as a working value. */
  const copyKeep = (id: string, path: string, key: string) => {
    const v = w.copy(id, path);
    if (v !== undefined) g.set(key, v);
  };
  // One group going wrong in a way not foreseen must not stop the others.
  const group = (name: string, fn: () => void) => {
    try {
      fn();
    } catch {
      w.skip(name);
    }
  };
  return { skipped, w, g, next, rows, copyKeep, group };
}

/** A run of a mapping with the target it works on, as the rules beyond a copy see it. */
export type PrefillRun = ReturnType<typeof prefillRun> & { t: PrefillTarget };

/** One rule group of a pass, named for the warning when it cannot be applied. */
export interface PrefillRule {
  name: string;
  apply(run: PrefillRun): void;
}

/** Plain copies of a pass, named like a rule group. */
export interface CopyStep {
  name: string;
  lines: readonly CopyLine[];
}

export type PrefillStep = CopyStep | PrefillRule;

/**
 * Runs a form's pre-fill pass: its steps in order (a later write to a field
 * wins), each in its own group, so one step going wrong does not stop the others.
 */
export function runPrefillPass(t: PrefillTarget, steps: readonly PrefillStep[]): PrefillResult {
  const run: PrefillRun = { ...prefillRun(t), t };
  for (const step of steps) run.group(step.name, () => ('lines' in step ? applyCopyLines(t, step.lines, run.skipped) : step.apply(run)));
  return { skipped: run.skipped };
}
