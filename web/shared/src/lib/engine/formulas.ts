// Keeps derived values current by dependency: each field lists in
// AffectedIDs_Formula the keys whose formulas read it. Affected keys are
// expanded to concrete ids over table rows, collected transitively (stopping
// on a cycle) and computed in layers, a field only after its inputs.

import { FieldElement, FieldMetaRecord, FieldRuleRecord, FieldTable, FORMULA_DELETE, FormulaType, JTreeNode, RuleMap } from './types';
import { concreteId, getMapKey, indexAfter, splitRow } from './paths';
import { ReturnRecord } from './record';
import { KeyGraph, keyGraphOf } from './key-graph';

/** [source concrete id, dependent field key] */
export type FormulaPair = [string, string];

export interface FormulaContext {
  fields: FieldTable;
  rules: RuleMap;
  record: ReturnRecord;
  /** Row count of a list, page first; defaults to the stored list. */
  rowCount?: (listId: string) => number;
  /** What earlier changes recomputed, kept for the same change again (see `recomputeThroughRecord`). */
  changePlans?: ChangePlans;
}

function storedRows(ctx: FormulaContext, listId: string): number {
  if (ctx.rowCount) return ctx.rowCount(listId);
  const v = ctx.record.getJsonDataByKey(listId);
  return Array.isArray(v) ? v.length : 0;
}

/**
 * What the collection of dependants and their order read: the field table's
 * entries and the row counts of lists. Nothing else of the record counts.
 */
interface Shape {
  meta(key: string): FieldMetaRecord | undefined;
  rows(listId: string): number;
  /** The table's keys by number (no reading of its own: it follows the entries `meta` gives). */
  graph: KeyGraph;
}

const shapeOf = (ctx: FormulaContext): Shape => ({
  meta: (k) => ctx.fields.get(k),
  rows: (id) => storedRows(ctx, id),
  graph: keyGraphOf(ctx.fields),
});

/** A key's segments, its prefixes, and which prefixes are lists. */
interface KeyPlan {
  segs: readonly string[];
  prefixes: readonly string[];
  list: boolean[];
}

/** Plans by key, for one collection (the table does not change meanwhile). */
export type KeyPlans = Map<string, KeyPlan>;

function planOf(shape: Shape, key: string, plans: KeyPlans): KeyPlan {
  let plan = plans.get(key);
  if (!plan) {
    const { segs, prefixes } = shape.graph.prefixesOf(key);
    plan = { segs, prefixes, list: prefixes.map((p) => shape.meta(p)?.DataType === 'array') };
    plans.set(key, plan);
  }
  return plan;
}

/**
 * `createdAllIdsR`: the concrete ids of `key` relative to `sourceId`. A
 * dependant in the source's own row is taken for that row only; one in
 * another table for every row present; a dependant that is a list itself
 * gives the list's id. `plans` keeps what is learnt of each key across the
 * calls of one collection (a long table's rows each make a call).
 */
export function createdAllIdsR(ctx: FormulaContext, key: string, sourceId: string, plans: KeyPlans = new Map()): string[] {
  return expandedIds(shapeOf(ctx), key, sourceId, plans);
}

function expandedIds(shape: Shape, key: string, sourceId: string, plans: KeyPlans): string[] {
  const { segs, prefixes, list } = planOf(shape, key, plans);
  const out: string[] = [];
  // `concrete` is undefined while no index was put in: the id is then the key's own prefix.
  const expand = (concrete: string | undefined, from: number): void => {
    for (let i = from; i < segs.length; i++) {
      const at = concrete === undefined ? prefixes[i] : concrete + '.' + segs[i];
      concrete = at;
      if (!list[i]) continue;
      if (i === segs.length - 1) {
        out.push(at);
        return;
      }
      const same = indexAfter(at, sourceId);
      if (same !== undefined) {
        expand(at + '.' + same, i + 1);
      } else {
        const n = shape.rows(at);
        for (let r = 0; r < n; r++) expand(at + '.' + r, i + 1);
      }
      return;
    }
    if (concrete !== undefined) out.push(concrete);
  };
  expand(undefined, 0);
  return out;
}

/**
 * Collects every concrete id affected by the pairs, following the
 * dependency chains. A chain that comes back to a key on it is abandoned at
 * that level, so a faulty table cannot loop.
 */
export function collectAffected(ctx: FormulaContext, pairs: FormulaPair[]): string[] {
  return collectWith(shapeOf(ctx), pairs);
}

function collectWith(shape: Shape, pairs: FormulaPair[]): string[] {
  const graph = shape.graph;
  // Keys by number: those covered, and the chain of keys followed so far (added on the way down, removed on the way back).
  const covered = new KeyFlags(graph.size);
  const chain = new KeyFlags(graph.size);
  const collection: string[] = [];
  const plans: KeyPlans = new Map();

  const follow = (k: string, ids: string[]): string[] => {
    if (ids.length === 0) return [];
    const meta = shape.meta(k);
    if (!meta) return [];
    const list = meta.AffectedIDs_Formula ?? [];
    const numbers = graph.dependantsOf(meta);
    const gathered: string[] = [];
    const first = ids[0];
    const row = splitRow(first);
    const sameRow = row && `${row.table}.${row.index}`;
    for (let e = 0; e < numbers.length; e++) {
      const n = numbers[e];
      if (chain.has(n)) return []; // cycle: this level contributes nothing
      if (covered.has(n)) continue;
      covered.add(n);
      const d = list[e];
      const exp = expandedIds(shape, d, first, plans);
      if (sameRow && exp.length > 0 && exp[0].includes(sameRow)) {
        for (let j = 1; j < ids.length; j++) exp.push(...expandedIds(shape, d, ids[j], plans));
      }
      for (const x of exp) gathered.push(x);
      if (exp.length > 0) {
        chain.add(n);
        const deeper = follow(d, exp);
        chain.delete(n);
        for (const x of deeper) gathered.push(x);
      }
    }
    return gathered;
  };

  for (const [src, dep] of pairs) {
    const n = graph.numberOf(dep);
    if (covered.has(n)) continue;
    covered.add(n);
    const ids = expandedIds(shape, dep, src, plans);
    for (const x of ids) collection.push(x);
    chain.add(n);
    for (const x of follow(dep, ids)) collection.push(x);
    chain.delete(n);
  }
  return collection;
}

/** A set of key numbers, as flags by number (a collection tests some ten thousand edges). */
class KeyFlags {
  private flags: Uint8Array;

  constructor(size: number) {
    this.flags = new Uint8Array(Math.max(size, 64));
  }

  has(n: number): boolean {
    return n < this.flags.length && this.flags[n] === 1;
  }

  add(n: number): void {
    if (n >= this.flags.length) {
      const grown = new Uint8Array(Math.max(n + 1, 2 * this.flags.length));
      grown.set(this.flags);
      this.flags = grown;
    }
    this.flags[n] = 1;
  }

  delete(n: number): void {
    if (n < this.flags.length) this.flags[n] = 0;
  }
}

function isAvailable(rule: FieldRuleRecord, elem: FieldElement): boolean {
  return !!rule.isAvailable(elem);
}

/** Runs one field's formula against the record. */
function computeOne(ctx: FormulaContext, id: string, key: string): void {
  const rule = ctx.rules.get(key);
  const meta = ctx.fields.get(key);
  if (!rule || !meta || meta.FormulaType === FormulaType.PageChangeOnly) return;
  const elem: FieldElement = { id, name: id, value: ctx.record.getJsonDataByKey(id) as string };
  computeElement(ctx, rule, meta, elem, () => rule.Formula(elem));
}

/** Writes what `formula` gives for an available element, or removes the value of an unavailable one. */
function computeElement(ctx: FormulaContext, rule: FieldRuleRecord, meta: FieldMetaRecord, elem: FieldElement, formula: () => unknown): void {
  const id = elem.id;
  if (isAvailable(rule, elem) || meta.FormulaType === FormulaType.KeepWhenUnavailable) {
    const r = formula();
    if (r === undefined) return;
    if (r === FORMULA_DELETE) ctx.record.deleteJSONDataBykey(id);
    else ctx.record.setJsonDataByKey(id, r);
  } else if (ctx.record.getRawDataByKey(id) !== null) {
    // Only an existing value is removed, so no empty parent is conjured up.
    ctx.record.deleteJSONDataBykey(id);
  }
}

/**
 * Computes ids of one key that follow one another in the order through the
 * key's `ColumnFormula`, worked out once, when the first of them is available
 * (each id is still tested and written in turn, as one by one). False where
 * the key has none that stands for its Formula.
 */
function computeColumn(ctx: FormulaContext, ids: readonly string[], key: string): boolean {
  const rule = ctx.rules.get(key);
  const column = rule?.ColumnFormula;
  if (!rule || !column || column.formula !== rule.Formula) return false;
  const meta = ctx.fields.get(key);
  if (!meta || meta.FormulaType === FormulaType.PageChangeOnly) return true;
  // Each id is written only at its turn, so every value read now is the one it would have then.
  const elems: FieldElement[] = ids.map((id) => ({ id, name: id, value: ctx.record.getJsonDataByKey(id) as string }));
  let results: unknown[] | undefined;
  elems.forEach((elem, i) => computeElement(ctx, rule, meta, elem, () => (results ??= column.run(elems))[i]));
  return true;
}

/** Ids to compute, in order, with the field key of each. */
interface ComputeOrder {
  ids: string[];
  keys: string[];
}

/**
 * `computerAllAffectedIDs`: computes through the record one layer at a time;
 * an id waits while another id of the set lists its key. With no independent
 * id left (a cycle) the pass stops.
 */
export function computeThroughRecord(ctx: FormulaContext, ids: string[]): void {
  runOrder(ctx, orderOf(shapeOf(ctx), ids));
}

function orderOf(shape: Shape, ids: string[]): ComputeOrder {
  const set = [...new Set(ids)];
  if (set.length === 0) return { ids: [], keys: [] };
  // Layers by key: a key waits while another key of the set still to be
  // computed lists it (Kahn's order, the same layers as repeated scans).
  // Keys are worked on by their place in `keys`, found through their numbers.
  const keyOf = set.map(getMapKey);
  // The place in `keys` of each id's key.
  const placeOfId = new Int32Array(set.length);
  const placeOfKey = new Map<string, number>();
  keyOf.forEach((k, i) => {
    let p = placeOfKey.get(k);
    if (p === undefined) placeOfKey.set(k, (p = placeOfKey.size));
    placeOfId[i] = p;
  });
  const keys = [...placeOfKey.keys()];
  const n = keys.length;
  const graph = shape.graph;
  const numbers = keys.map((k) => graph.numberOf(k));
  const lists = keys.map((k) => {
    const meta = shape.meta(k);
    return meta ? graph.dependantsOf(meta) : undefined;
  });
  const place = graph.slots();
  numbers.forEach((g, i) => (place[g] = i));
  const pending = new Int32Array(n);
  // Which key last listed a dependant: a key listing one twice counts it once.
  const listedBy = new Int32Array(n).fill(-1);
  // The dependants in the set of key i: targets[starts[i]] up to targets[starts[i + 1]].
  const starts = new Int32Array(n + 1);
  const targets: number[] = [];
  try {
    for (let i = 0; i < n; i++) {
      starts[i] = targets.length;
      const list = lists[i];
      if (!list) continue;
      for (let e = 0; e < list.length; e++) {
        const j = place[list[e]];
        if (j < 0 || listedBy[j] === i) continue;
        listedBy[j] = i;
        targets.push(j);
        pending[j]++;
      }
    }
    starts[n] = targets.length;
  } finally {
    for (const g of numbers) place[g] = -1;
  }
  const layer = new Int32Array(n).fill(-1);
  let current: number[] = [];
  for (let i = 0; i < n; i++) if (pending[i] === 0) current.push(i);
  for (let depth = 0; current.length > 0; depth++) {
    const next: number[] = [];
    for (const i of current) {
      layer[i] = depth;
      for (let t = starts[i]; t < starts[i + 1]; t++) {
        const j = targets[t];
        if (--pending[j] === 0) next.push(j);
      }
    }
    current = next;
  }
  // Ids of keys left on a cycle never get a layer: the pass stops before them.
  const buckets: number[][] = [];
  set.forEach((_, i) => {
    const l = layer[placeOfId[i]];
    if (l >= 0) (buckets[l] ??= []).push(i);
  });
  const order: ComputeOrder = { ids: [], keys: [] };
  for (const bucket of buckets) {
    for (const i of bucket ?? []) {
      order.ids.push(set[i]);
      order.keys.push(keyOf[i]);
    }
  }
  return order;
}

function runOrder(ctx: FormulaContext, order: ComputeOrder): void {
  const { ids, keys } = order;
  // The record logs what the pass writes, so a rule can tell whether what it read has moved.
  ctx.record.beginPass();
  try {
    for (let i = 0; i < ids.length; ) {
      let end = i + 1;
      while (end < ids.length && keys[end] === keys[i]) end++;
      if (end - i === 1 || !computeColumn(ctx, ids.slice(i, end), keys[i])) {
        for (let k = i; k < end; k++) computeOne(ctx, ids[k], keys[k]);
      }
      i = end;
    }
  } finally {
    ctx.record.endPass();
  }
}

/**
 * The ids one change recomputes, in order, with what they were worked out
 * from: the table entries consulted and the row counts of the lists crossed.
 * While those stand, the same change recomputes the same ids.
 */
interface ChangePlan {
  order: ComputeOrder;
  metas: Array<[string, FieldMetaRecord | undefined]>;
  rows: Array<[string, number]>;
}

/** Change plans by the change's pairs; owned by an engine, emptied when its table or rules are replaced. */
export type ChangePlans = Map<string, ChangePlan>;

/** Plans kept at most: a long table's every cell makes its own. */
const MAX_CHANGE_PLANS = 512;

function planChange(ctx: FormulaContext, pairs: FormulaPair[]): ChangePlan {
  const metas = new Map<string, FieldMetaRecord | undefined>();
  const rows = new Map<string, number>();
  const recording: Shape = {
    graph: keyGraphOf(ctx.fields),
    meta: (k) => {
      const m = ctx.fields.get(k);
      metas.set(k, m);
      return m;
    },
    rows: (id) => {
      const n = storedRows(ctx, id);
      rows.set(id, n);
      return n;
    },
  };
  const order = orderOf(recording, collectWith(recording, pairs));
  return { order, metas: [...metas], rows: [...rows] };
}

function planHolds(ctx: FormulaContext, plan: ChangePlan): boolean {
  for (const [k, m] of plan.metas) if (ctx.fields.get(k) !== m) return false;
  for (const [id, n] of plan.rows) if (storedRows(ctx, id) !== n) return false;
  return true;
}

const pairsSignature = (pairs: FormulaPair[]): string => pairs.map(([src, dep]) => `${src}\u0000${dep}`).join('\u0001');

/**
 * `workOnAffectedIDs_Formula` in mode 0: collect, then compute through the
 * record. With `changePlans` the collection and its order are kept for the
 * same pairs and reused while the table entries and row counts they read
 * stand (a field typed again and again walks its dependants once).
 */
export function recomputeThroughRecord(ctx: FormulaContext, pairs: FormulaPair[]): void {
  const plans = ctx.changePlans;
  if (!plans) {
    computeThroughRecord(ctx, collectAffected(ctx, pairs));
    return;
  }
  const signature = pairsSignature(pairs);
  let plan = plans.get(signature);
  if (!plan || !planHolds(ctx, plan)) {
    plan = planChange(ctx, pairs);
    if (plans.size >= MAX_CHANGE_PLANS) plans.clear();
    plans.set(signature, plan);
  }
  runOrder(ctx, plan.order);
}

/** The pairs [id, dependent key] of a changed concrete id. */
export function pairsOf(fields: FieldTable, id: string): FormulaPair[] {
  return (fields.get(getMapKey(id))?.AffectedIDs_Formula ?? []).map((d) => [id, d] as FormulaPair);
}

/**
 * The concrete ids of every leaf of the tree over the rows stored in the
 * record, in tree order.
 */
export function collectTreeIds(ctx: FormulaContext, tree: JTreeNode): string[] {
  const out: string[] = [];
  const visit = (node: JTreeNode, parentKey: string, parentId: string): void => {
    if (node.jsonKey === '') {
      for (const c of node.children) visit(c, parentKey, parentId);
      return;
    }
    const id = concreteId(node.mapId, parentKey, parentId);
    const meta = ctx.fields.get(node.mapId);
    if (!meta || meta.DataType === 'object') {
      for (const c of node.children) visit(c, node.mapId, id);
    } else if (meta.DataType === 'array') {
      const v = ctx.record.getJsonDataByKey(id);
      const n = Array.isArray(v) ? v.length : 0;
      for (let r = 0; r < n; r++) for (const c of node.children) visit(c, node.mapId, `${id}.${r}`);
    } else {
      out.push(id);
    }
  };
  for (const c of tree.children) visit(c, '', '');
  return out;
}

/** `triggerAllFormulae`: every field of the return, by dependency (type 1 never). */
export function triggerAllFormulae(ctx: FormulaContext, tree: JTreeNode): void {
  computeThroughRecord(ctx, collectTreeIds(ctx, tree));
}
