// Keeps derived values current by dependency: each field lists in
// AffectedIDs_Formula the keys whose formulas read it. Affected keys are
// expanded to concrete ids over table rows, collected transitively (stopping
// on a cycle) and computed in layers, a field only after its inputs.

import { FieldElement, FieldRuleRecord, FieldTable, FORMULA_DELETE, FormulaType, JTreeNode, RuleMap } from './types';
import { concreteId, getMapKey, splitRow } from './paths';
import { ReturnRecord } from './record';

/** [source concrete id, dependent field key] */
export type FormulaPair = [string, string];

export interface FormulaContext {
  fields: FieldTable;
  rules: RuleMap;
  record: ReturnRecord;
  /** Row count of a list, page first; defaults to the stored list. */
  rowCount?: (listId: string) => number;
}

function storedRows(ctx: FormulaContext, listId: string): number {
  if (ctx.rowCount) return ctx.rowCount(listId);
  const v = ctx.record.getJsonDataByKey(listId);
  return Array.isArray(v) ? v.length : 0;
}

const escapeRe = (s: string) => s.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');

/**
 * `createdAllIdsR`: the concrete ids of `key` relative to `sourceId`. A
 * dependant in the source's own row is taken for that row only; one in
 * another table for every row present; a dependant that is a list itself
 * gives the list's id.
 */
export function createdAllIdsR(ctx: FormulaContext, key: string, sourceId: string): string[] {
  const segs = key.split('.');
  const out: string[] = [];
  const expand = (concrete: string, keyPrefix: string, from: number): void => {
    for (let i = from; i < segs.length; i++) {
      keyPrefix = keyPrefix ? keyPrefix + '.' + segs[i] : segs[i];
      concrete = concrete ? concrete + '.' + segs[i] : segs[i];
      if (ctx.fields.get(keyPrefix)?.DataType !== 'array') continue;
      if (i === segs.length - 1) {
        out.push(concrete);
        return;
      }
      const same = new RegExp('^' + escapeRe(concrete) + '\\.(\\d+)(?:\\.|$)').exec(sourceId);
      if (same) {
        expand(concrete + '.' + same[1], keyPrefix, i + 1);
      } else {
        const n = storedRows(ctx, concrete);
        for (let r = 0; r < n; r++) expand(concrete + '.' + r, keyPrefix, i + 1);
      }
      return;
    }
    out.push(concrete);
  };
  expand('', '', 0);
  return out;
}

/**
 * Collects every concrete id affected by the pairs, following the
 * dependency chains. A chain that comes back to a key on it is abandoned at
 * that level, so a faulty table cannot loop.
 */
export function collectAffected(ctx: FormulaContext, pairs: FormulaPair[]): string[] {
  const covered = new Set<string>();
  const collection: string[] = [];

  const follow = (k: string, ids: string[], chain: string[]): string[] => {
    if (ids.length === 0) return [];
    const gathered: string[] = [];
    for (const d of ctx.fields.get(k)?.AffectedIDs_Formula ?? []) {
      if (chain.includes(d)) return []; // cycle: this level contributes nothing
      if (covered.has(d)) continue;
      covered.add(d);
      const first = ids[0];
      const exp = createdAllIdsR(ctx, d, first);
      const row = splitRow(first);
      if (row && exp.length > 0 && exp[0].includes(`${row.table}.${row.index}`)) {
        for (let j = 1; j < ids.length; j++) exp.push(...createdAllIdsR(ctx, d, ids[j]));
      }
      gathered.push(...exp);
      if (exp.length > 0) gathered.push(...follow(d, exp, [...chain, d]));
    }
    return gathered;
  };

  for (const [src, dep] of pairs) {
    if (covered.has(dep)) continue;
    covered.add(dep);
    const ids = createdAllIdsR(ctx, dep, src);
    collection.push(...ids);
    collection.push(...follow(dep, ids, [dep]));
  }
  return collection;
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
  if (isAvailable(rule, elem) || meta.FormulaType === FormulaType.KeepWhenUnavailable) {
    const r = rule.Formula(elem);
    if (r === undefined) return;
    if (r === FORMULA_DELETE) ctx.record.deleteJSONDataBykey(id);
    else ctx.record.setJsonDataByKey(id, r);
  } else if (ctx.record.getRawDataByKey(id) !== null) {
    // Only an existing value is removed, so no empty parent is conjured up.
    ctx.record.deleteJSONDataBykey(id);
  }
}

/**
 * `computerAllAffectedIDs`: computes through the record one layer at a time;
 * an id waits while another id of the set lists its key. With no independent
 * id left (a cycle) the pass stops.
 */
export function computeThroughRecord(ctx: FormulaContext, ids: string[]): void {
  let set = [...new Set(ids)];
  while (set.length > 0) {
    const keys = new Map<string, string>();
    for (const id of set) keys.set(id, getMapKey(id));
    const dependentKeys = new Set<string>();
    for (const k of new Set(keys.values())) {
      for (const d of ctx.fields.get(k)?.AffectedIDs_Formula ?? []) dependentKeys.add(d);
    }
    const independent: string[] = [];
    const dependent: string[] = [];
    for (const id of set) (dependentKeys.has(keys.get(id)!) ? dependent : independent).push(id);
    if (independent.length === 0) return;
    for (const id of independent) computeOne(ctx, id, keys.get(id)!);
    set = dependent;
  }
}

/** `workOnAffectedIDs_Formula` in mode 0: collect, then compute through the record. */
export function recomputeThroughRecord(ctx: FormulaContext, pairs: FormulaPair[]): void {
  computeThroughRecord(ctx, collectAffected(ctx, pairs));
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
