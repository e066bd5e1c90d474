// How a return's members fit the form's field table, walked before anything is
// imported: the first member of the wrong kind, and the members the table does
// not know (the import leaves those out). The engine refuses wrong shapes; the
// import page also refuses a text where an amount belongs.

import { FieldTable, JTreeNode, JSON_KEY_NA_ARRAY } from './types';
import { concreteId, getMapKey, isForbiddenSegment, Titlex } from './paths';
import { getAnyDataByKey, JsonObject } from './record';
import { DONATION_ADDRESS, DONATION_AMOUNTS, DONATION_LISTS, recordModelOf } from './form-constants';

export type FitKind =
  /** A list or a group of values where a single text or amount belongs. */
  | 'notSingle'
  /** Anything but a group of values where one belongs. */
  | 'notGroup'
  /** Anything but a list where a list of rows belongs. */
  | 'notRows'
  /** A row of a list that is not a group of values. */
  | 'rowNotGroup'
  /** A text, a yes/no or anything but a number where an amount belongs. */
  | 'notAmount'
  /** An amount beyond the field's bounds (it would be cut or refused later without naming the member). */
  | 'outOfRange'
  /** A number or a yes/no where a name belongs. */
  | 'notText';

export interface FitProblem {
  kind: FitKind;
  /** The member's path below `ITR.ITR<n>`, its keys as the file has them, row indices as numbers. */
  path: string;
  /** The record id of the member (schema-path forms) or its path (section-path forms). */
  id: string;
}

export interface ImportFit {
  problem?: FitProblem;
  /** Paths of the members the field table does not know, in the order met (the outermost of each). */
  leftOut: string[];
}

export interface FitOptions {
  /** Also refuse a value that is no number where the field holds an amount. */
  amounts?: boolean;
  /** Also list the members the table does not know. */
  leftOut?: boolean;
}

type Ctx = { formId: string; fields: FieldTable; tree: JTreeNode };

const isObj = (v: unknown): v is JsonObject => v !== null && typeof v === 'object' && !Array.isArray(v);
const isLeafValue = (v: unknown) => v === null || typeof v !== 'object';
const join = (path: string, seg: string | number) => (path === '' ? String(seg) : `${path}.${seg}`);
const isAmountType = (t: string) => t === 'integer' || t === 'number';
const lastSegment = (path: string) => path.slice(path.lastIndexOf('.') + 1);

/** With `amounts`: an amount out of its field's bounds, or a number where a name (a member "…Name") belongs. */
function valueProblem(meta: { DataType: string; Min: number; Max: number }, v: unknown, path: string): FitKind | undefined {
  if (v === null || v === undefined) return undefined;
  if (isAmountType(meta.DataType)) {
    if (typeof v !== 'number') return 'notAmount';
    // Min and Max of 0 bound nothing.
    if (!Number.isFinite(v) || (meta.Max > 0 && v > meta.Max) || (meta.Min < 0 && v < meta.Min)) return 'outOfRange';
    return undefined;
  }
  if (meta.DataType === 'string' && typeof v !== 'string' && /Name$/.test(lastSegment(path))) return 'notText';
  return undefined;
}

/** The first member that does not fit the form's fields, and (when asked) those the fields do not know. */
export function importFit(ctx: Ctx, part: JsonObject, opts: FitOptions = {}): ImportFit {
  return recordModelOf(ctx.formId) === 'schema' ? fitSchema(ctx.fields, part, opts) : fitSection(ctx, part, opts);
}

function fitSchema(fields: FieldTable, part: JsonObject, opts: FitOptions): ImportFit {
  const leftOut: string[] = [];
  // Recursion ends where the table does: an unknown member is not walked into.
  const visit = (v: unknown, id: string, path: string): FitProblem | undefined => {
    const meta = fields.get(getMapKey(id));
    if (!meta) {
      if (opts.leftOut) leftOut.push(path);
      return undefined;
    }
    if (v === null || v === undefined) return undefined;
    if (meta.DataType === 'object') {
      if (!isObj(v)) return { kind: 'notGroup', path, id };
      for (const p of Object.keys(v)) {
        if (isForbiddenSegment(p)) continue;
        const bad = visit(v[p], `${id}.${Titlex(p)}`, join(path, p));
        if (bad) return bad;
      }
    } else if (meta.DataType === 'array') {
      if (!Array.isArray(v)) return { kind: 'notRows', path, id };
      for (let i = 0; i < v.length; i++) {
        const item = v[i];
        if (!isObj(item)) return { kind: 'rowNotGroup', path: join(path, i), id: `${id}.${i}` };
        for (const p of Object.keys(item)) {
          if (isForbiddenSegment(p)) continue;
          const bad = visit(item[p], `${id}.${i}.${Titlex(p)}`, join(join(path, i), p));
          if (bad) return bad;
        }
      }
    } else if (!isLeafValue(v)) {
      return { kind: 'notSingle', path, id };
    } else if (opts.amounts) {
      const kind = valueProblem(meta, v, path);
      if (kind) return { kind, path, id };
    }
    return undefined;
  };
  for (const k of Object.keys(part)) {
    if (isForbiddenSegment(k)) continue;
    const problem = visit(part[k], Titlex(k), k);
    if (problem) return { problem, leftOut };
  }
  return { leftOut };
}

function fitSection(ctx: Ctx, part: JsonObject, opts: FitOptions): ImportFit {
  const jsonIdOf = (jsonKey: string, jsonPath: string) => concreteId(jsonKey, getMapKey(jsonPath), jsonPath);
  // The tree bounds the walk: only members a field reads are looked at.
  const visit = (node: JTreeNode, jsonPath: string): FitProblem | undefined => {
    const meta = ctx.fields.get(node.mapId);
    if (!meta || meta.DataType === 'object') {
      for (const c of node.children) {
        const bad = visit(c, jsonPath);
        if (bad) return bad;
      }
      return undefined;
    }
    if (node.jsonKey.startsWith('NA')) return undefined;
    if (meta.DataType === 'array') {
      const jsonId = jsonIdOf(node.jsonKey, jsonPath);
      const list = getAnyDataByKey(jsonId, part);
      if (list === undefined || list === null) return undefined;
      if (!Array.isArray(list)) return { kind: 'notRows', path: jsonId, id: jsonId };
      for (let i = 0; i < list.length; i++) {
        if (!isObj(list[i])) return { kind: 'rowNotGroup', path: `${jsonId}.${i}`, id: `${jsonId}.${i}` };
        for (const c of node.children) {
          const bad = visit(c, `${jsonId}.${i}`);
          if (bad) return bad;
        }
      }
      return undefined;
    }
    const path = node.jsonKey.startsWith('$') ? node.jsonKey.slice(1) : jsonIdOf(node.jsonKey, jsonPath);
    const between = notGroupOnTheWay(path, part);
    if (between) return { kind: 'notGroup', path: between, id: between };
    const v = getAnyDataByKey(path, part) ?? null;
    if (!isLeafValue(v)) return { kind: 'notSingle', path, id: path };
    const kind = opts.amounts ? valueProblem(meta, v, path) : undefined;
    return kind ? { kind, path, id: path } : undefined;
  };
  for (const c of ctx.tree.children) {
    const problem = visit(c, '');
    if (problem) return { problem, leftOut: [] };
  }
  return { leftOut: opts.leftOut ? unknownMembers(part, sectionPathsRead(ctx)) : [] };
}

/**
 * The first member on the way to `path` that holds a single value or a list
 * where a group of values belongs (an address given as a list): the walk would
 * find nothing under it and the member would be lost without a word.
 */
function notGroupOnTheWay(path: string, part: JsonObject): string | undefined {
  const segs = path.split('.');
  let v: unknown = part;
  for (let i = 0; i < segs.length - 1; i++) {
    v = (v as Record<string, unknown>)[segs[i]];
    if (v === undefined || v === null) return undefined;
    const rowNext = /^\d+$/.test(segs[i + 1]);
    if (rowNext ? !Array.isArray(v) : !isObj(v)) return segs.slice(0, i + 1).join('.');
  }
  return undefined;
}

/** Every member path (without row indices) that a section-path form's import reads, with each path's leading parts. */
function sectionPathsRead(ctx: Ctx): Set<string> {
  const read = new Set<string>();
  const add = (path: string) => {
    const segs = path.split('.');
    for (let i = 1; i <= segs.length; i++) read.add(segs.slice(0, i).join('.'));
  };
  const visit = (node: JTreeNode) => {
    if (node.jsonKey === JSON_KEY_NA_ARRAY) {
      for (const l of DONATION_LISTS) {
        for (const k of ['DoneePAN', 'DoneeWithPanName', 'ArnNbr', ...DONATION_AMOUNTS]) add(`${l.path}.${k}`);
        for (const k of DONATION_ADDRESS) add(`${l.path}.AddressDetail.${k}`);
      }
    } else if (node.jsonKey !== '' && !node.jsonKey.startsWith('NA')) {
      add(getMapKey(node.jsonKey.startsWith('$') ? node.jsonKey.slice(1) : node.jsonKey));
    }
    node.children.forEach(visit);
  };
  visit(ctx.tree);
  return read;
}

function unknownMembers(part: JsonObject, read: Set<string>): string[] {
  const out: string[] = [];
  const visit = (v: unknown, path: string, key: string) => {
    if (Array.isArray(v)) v.forEach((item, i) => visit(item, join(path, i), key));
    else if (isObj(v)) {
      for (const p of Object.keys(v)) {
        const k = join(key, p);
        if (read.has(k)) visit(v[p], join(path, p), k);
        else out.push(join(path, p));
      }
    }
  };
  visit(part, '', '');
  return out;
}
