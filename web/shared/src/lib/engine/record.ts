// The internal return record {"ITR": {"<form id>": part}} and the path
// operations the rules and the engine use on it. Only own properties are
// walked, and prototype segments are refused, so a crafted return cannot reach
// Object.prototype.

import { FieldMetaRecord, FieldTable } from './types';
import { getMapKey, idFacts, isIndexSegment, splitPath } from './paths';

export type JsonValue = unknown;
export type JsonObject = Record<string, unknown>;

const hasOwn = (o: unknown, k: string): boolean =>
  o !== null && typeof o === 'object' && Object.prototype.hasOwnProperty.call(o, k);

function isPlainObject(v: unknown): v is JsonObject {
  return v !== null && typeof v === 'object' && !Array.isArray(v);
}

/** Integer parse that never yields NaN: a text that is not a number stores 0. */
export function toInteger(value: unknown): number {
  if (value === '' || value === null || value === undefined) return 0;
  const n = typeof value === 'number' ? Math.trunc(value) : parseInt(String(value), 10);
  return Number.isFinite(n) ? n : 0;
}

/** Decimal parse that never yields NaN. */
export function toDecimal(value: unknown): number {
  if (value === '' || value === null || value === undefined) return 0;
  const n = typeof value === 'number' ? value : parseFloat(String(value));
  return Number.isFinite(n) ? n : 0;
}

/** Walks `segs` from `root`; undefined as soon as a step is missing or null. */
export function walk(root: unknown, segs: readonly string[]): unknown {
  let cur: unknown = root;
  for (let k = 0; k < segs.length; k++) {
    const seg = segs[k];
    if (cur === null || cur === undefined) return undefined;
    if (Array.isArray(cur)) {
      if (!isIndexSegment(seg)) return undefined;
      const i = +seg;
      if (i >= cur.length) return undefined;
      cur = cur[i];
    } else if (typeof cur === 'object') {
      if (!hasOwn(cur, seg)) return undefined;
      cur = (cur as JsonObject)[seg];
    } else {
      return undefined;
    }
  }
  return cur === null ? undefined : cur;
}

/**
 * Steps into `container[seg]`, creating what the next segment needs: a list
 * for an index, an object for a name. A list index beyond the end is padded
 * with empty objects so the step lands exactly at that index.
 */
function stepCreate(container: JsonObject | unknown[], seg: string, nextIsIndex: boolean): JsonObject | unknown[] {
  const wantList = nextIsIndex;
  const fits = (v: unknown) => (wantList ? Array.isArray(v) : isPlainObject(v));
  if (Array.isArray(container)) {
    const i = Number(seg);
    while (container.length <= i) container.push({});
    if (!fits(container[i])) container[i] = wantList ? [] : {};
    return container[i] as JsonObject | unknown[];
  }
  if (!fits(container[seg])) container[seg] = wantList ? [] : {};
  return container[seg] as JsonObject | unknown[];
}

/** Ensures `holder[seg]` is a container fit for `segs[0]` (list for an index). */
function rootFor(holder: JsonObject, seg: string, firstIsIndex: boolean): JsonObject | unknown[] {
  return stepCreate(holder, seg, firstIsIndex);
}

/** Writes `value` at `segs` under `root`, creating the path as needed. */
export function writePath(root: JsonObject | unknown[], segs: readonly string[], value: unknown): void {
  if (segs.length === 0) return;
  let cur: JsonObject | unknown[] = root;
  for (let i = 0; i < segs.length - 1; i++) {
    if (Array.isArray(cur) && !isIndexSegment(segs[i])) return; // a name cannot address a list
    cur = stepCreate(cur, segs[i], isIndexSegment(segs[i + 1]));
  }
  const last = segs[segs.length - 1];
  if (Array.isArray(cur)) {
    if (!isIndexSegment(last)) return;
    const i = Number(last);
    if (i >= cur.length) {
      while (cur.length < i) cur.push({});
      cur.push(value);
    } else {
      cur[i] = value;
    }
  } else {
    cur[last] = value;
  }
}

/** `getAnyDataByKey`: the walk over any object, without table or conversion. */
export function getAnyDataByKey(path: string, obj: unknown): unknown {
  return walk(obj, splitPath(path));
}

/** `setAnyDataByKey`: the write over any object, without table or conversion. */
export function setAnyDataByKey(path: string, value: unknown, obj: JsonObject | unknown[]): void {
  writePath(obj, splitPath(path), value);
}

/** Own-property test, false for null or absent. */
export function checkProperty(obj: unknown, key: string): boolean {
  return hasOwn(obj, key);
}

export function deepCopy<T>(v: T): T {
  return v === undefined ? v : (JSON.parse(JSON.stringify(v)) as T);
}

/** A stored value with its type's default: "" missing, 0 for non-numeric numbers, [] for lists. */
export function typedRead(meta: FieldMetaRecord, stored: unknown): unknown {
  const v = stored === undefined ? '' : stored;
  switch (meta.DataType) {
    case 'integer':
    case 'number':
      // A finite number's text always parses (the common case, without making the text).
      if (typeof v === 'number' && Number.isFinite(v)) return v;
      return Number.isNaN(parseInt(String(v), 10)) ? 0 : v;
    case 'array':
      return v === '' ? [] : v;
    default:
      return v;
  }
}

/** A point in a pass of formulas over a record (see `ReturnRecord.mark`). */
export interface ChangeMark {
  readonly log: readonly string[];
  readonly at: number;
  readonly unnamed: number;
}

/** The internal return record of one form, keyed by field ids. */
export class ReturnRecord {
  private json: JsonObject;
  /** While a pass of formulas runs: the ids written so far, in order. */
  private passLog?: string[];
  /**
   * Changes no id names, counted: the record or its part handed out, a list or
   * object handed out or stored (its holder may change it in place), a reset.
   */
  private unnamed = 0;
  private passDepth = 0;

  constructor(
    public formId: string,
    public fields: FieldTable,
    internalJson?: JsonObject,
  ) {
    this.json = internalJson ?? { ITR: { [formId]: {} } };
  }

  /** {"ITR": {"<form id>": part}} */
  get internalJson(): JsonObject {
    this.unnamedChange();
    return this.json;
  }

  set internalJson(v: JsonObject) {
    this.unnamedChange();
    this.json = v;
  }

  /** The return held now: a reset or a replacement puts another in its place (read without counting as a change). */
  get held(): object {
    return this.json;
  }

  /** Replaces the record with an empty one of the form. */
  reset(formId = this.formId): void {
    this.unnamedChange();
    this.formId = formId;
    this.json = { ITR: { [formId]: {} } };
  }

  /** The form's part, created when missing. */
  get part(): JsonObject {
    this.unnamedChange();
    return this.ownPart();
  }

  private ownPart(): JsonObject {
    const cached = this.partCache;
    if (cached && (this.json['ITR'] as JsonObject | undefined)?.[this.formId] === cached) return cached;
    const itr = rootFor(this.json, 'ITR', false) as JsonObject;
    return (this.partCache = rootFor(itr, this.formId, false) as JsonObject);
  }

  private partCache?: JsonObject;

  /** Starts the log of a pass of formulas (a pass begun inside another joins it). */
  beginPass(): void {
    if (this.passDepth++ === 0) this.passLog = [];
  }

  endPass(): void {
    if (--this.passDepth === 0) this.passLog = undefined;
  }

  /** The point the running pass has reached; undefined outside a pass. */
  mark(): ChangeMark | undefined {
    const log = this.passLog;
    return log && { log, at: log.length, unnamed: this.unnamed };
  }

  /**
   * The ids written since `mark`, in the same pass; each stands for what lies
   * under it too. Undefined when the pass has ended or something else may have
   * changed the record.
   */
  writtenSince(mark: ChangeMark): readonly string[] | undefined {
    const log = this.passLog;
    if (!log || mark.log !== log || mark.unnamed !== this.unnamed) return undefined;
    return log.slice(mark.at);
  }

  private unnamedChange(): void {
    this.unnamed++;
  }

  /** A value handed out: a list or object may be changed in place by whoever holds it. */
  private handedOut<T>(v: T): T {
    if (v !== null && typeof v === 'object') this.unnamed++;
    return v;
  }

  meta(id: string): FieldMetaRecord | undefined {
    return this.fields.get(getMapKey(id));
  }

  /** Read with the type's default: "" missing, 0 for non-numeric numbers, [] for lists. */
  getJsonDataByKey(key: string, jsonObj: unknown = ''): unknown {
    if (jsonObj !== '') return undefined;
    // One lookup for the key and the segments: every formula's reads come here.
    const facts = idFacts(key);
    const meta = this.fields.get(facts.key);
    if (!meta) return '';
    return this.handedOut(typedRead(meta, walk(this.ownPart(), facts.segs ?? splitPath(key))));
  }

  /**
   * The typed reads of several plain cells of one object (a table row), as
   * `getJsonDataByKey(objectId + "." + cell)` gives each, for one walk to the
   * object: the formulas of a long table read their row this way.
   */
  getCellsByKey(objectId: string, cells: readonly string[]): unknown[] {
    const obj = walk(this.ownPart(), splitPath(objectId));
    const key = getMapKey(objectId);
    return cells.map((c) => {
      const meta = this.fields.get(`${key}.${c}`);
      if (!meta) return '';
      const v = hasOwn(obj, c) ? (obj as JsonObject)[c] : undefined;
      return this.handedOut(typedRead(meta, v === null ? undefined : v));
    });
  }

  /** Raw read: null when missing, or for a list/object stored as "". */
  getRawDataByKey(key: string, jsonObj: unknown = ''): unknown {
    if (jsonObj !== '') return undefined;
    const meta = this.meta(key);
    if (!meta) return null;
    const v = walk(this.ownPart(), splitPath(key));
    if (v === undefined) return null;
    if ((meta.DataType === 'array' || meta.DataType === 'object') && v === '') return null;
    return this.handedOut(v);
  }

  /** Typed write; ignored for an absent value or a key without table entry. */
  setJsonDataByKey(key: string, value: unknown): void {
    if (value === undefined || value === null) return;
    const meta = this.meta(key);
    if (!meta) return;
    let v = value;
    if (meta.DataType === 'integer') v = toInteger(value);
    else if (meta.DataType === 'number') v = toDecimal(value);
    // A list or object is stored as given: its giver may still change it.
    if (typeof v === 'object') this.unnamed++;
    else this.passLog?.push(key);
    writePath(this.ownPart(), splitPath(key), v);
  }

  /**
   * Removes the value at `key` (a list item when the last segment is an
   * index; later items move down). A missing parent is created as an empty
   * object or list, by the parent field's type, and nothing else changes.
   */
  deleteJSONDataBykey(key: string): void {
    const segs = splitPath(key);
    if (segs.length === 0) return;
    const parentSegs = segs.slice(0, -1);
    const last = segs[segs.length - 1];
    // The parent: a list's later rows move down.
    if (parentSegs.length === 0) this.unnamed++;
    else this.passLog?.push(parentSegs.join('.'));
    const part = this.ownPart();
    const parent = parentSegs.length ? walk(part, parentSegs) : part;
    if (parent === undefined || parent === null || typeof parent !== 'object') {
      const pmeta = this.fields.get(getMapKey(parentSegs.join('.')));
      writePath(part, parentSegs, pmeta?.DataType === 'object' ? {} : []);
      return;
    }
    if (Array.isArray(parent)) {
      if (isIndexSegment(last) && Number(last) < parent.length) parent.splice(Number(last), 1);
    } else if (hasOwn(parent, last)) {
      delete (parent as JsonObject)[last];
    }
  }

  /** Whether a value is stored at `key` (raw read is not null). */
  has(key: string): boolean {
    return this.getRawDataByKey(key) !== null;
  }
}
