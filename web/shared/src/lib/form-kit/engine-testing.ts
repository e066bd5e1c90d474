// The test harness of every form: an engine registered from the form's
// record, the whole pass and the typed pass, stand-ins for fields of other
// schedules, message texts, and the two checks every form's suite runs:
// a return typed live computes what the whole pass computes, and each
// formula's recorded reads are among the reads its rules declare.
import { FormEngine } from '../engine/engine';
import { collectTreeIds, pairsOf } from '../engine/formulas';
import { formulaOwner } from '../engine/formula-owner';
import type { LookupTables } from '../engine/lookups';
import { getMapKey } from '../engine/paths';
import type { FieldElement, FieldMetaRecord, FieldRuleRecord } from '../engine/types';
import { invertReads } from './field-records';
import type { FormRecord } from './form-record';
import { allReads } from './reads';
import type { FormRuleContext } from './rule-kit';

export type Inputs = Record<string, unknown>;

/** A form's engine as its rule tests use it. */
export interface HarnessOptions {
  systemDate?: string;
  lookups?: LookupTables;
  /** The digest's iteration in the engine's settings. */
  iteration?: number;
  /** Wraps the rules' view of the engine (a recorder of reads). */
  wrap?: (ctx: FormRuleContext) => FormRuleContext;
  /** A return JSON text imported right after registration. */
  returnText?: string;
}

/** Registers the form on a fresh engine; the filing date is set after registration, which replaces the working values. */
export function registerForm(form: FormRecord, o: HarnessOptions = {}): FormEngine {
  const systemDate = o.systemDate ?? '2026-07-15';
  const engine = new FormEngine(
    { assessmentYear: '2026', routingAy: '26', softwareId: 'SW12345678', digest: { key: 'k', iteration: o.iteration ?? 0 } } as never,
    () => new Date(`${systemDate}T10:00:00`),
  );
  const base = form.ruleContext(engine, o.lookups);
  const ctx = o.wrap ? o.wrap(base) : base;
  const rules = form.rules(ctx);
  engine.register({ formId: form.formId, model: form.model, tree: form.tree, fields: form.fields, rules, startHooks: form.startHooks?.(ctx) });
  engine.globalVariables.set('systemDate', systemDate);
  if (o.returnText !== undefined) engine.importReturn(o.returnText);
  return engine;
}

/** Stores the inputs and computes the whole return. */
export function wholePass(form: FormRecord, inputs: Inputs, o: HarnessOptions = {}): FormEngine {
  const engine = registerForm(form, o);
  for (const [id, v] of Object.entries(inputs)) engine.record.setJsonDataByKey(id, structuredClone(v));
  engine.triggerAllFormulae();
  return engine;
}

/** The tables (concrete ids) a cell's id opens a new row of: the rows not yet in the record. */
function rowsAddedBy(engine: FormEngine, id: string): string[] {
  const parts = id.split('.');
  const out: string[] = [];
  for (let i = 1; i < parts.length; i++) {
    if (!/^\d+$/.test(parts[i])) continue;
    const table = parts.slice(0, i).join('.');
    const rows = engine.record.getRawDataByKey(table);
    if (!Array.isArray(rows) || rows.length <= Number(parts[i])) out.push(table);
  }
  return out;
}

/**
 * Types the inputs one by one into a computed return (row and record cells one
 * at a time). The first cell of a row adds the row, as the page's button does:
 * what reads the table as a whole (serial numbers, totals) follows the change.
 */
export function typeInputs(engine: FormEngine, inputs: Inputs): FormEngine {
  const type = (id: string, v: unknown) => {
    if (Array.isArray(v)) v.forEach((row, i) => type(`${id}.${i}`, row));
    else if (v !== null && typeof v === 'object') for (const [k, x] of Object.entries(v)) type(`${id}.${k}`, x);
    else {
      const added = rowsAddedBy(engine, id);
      engine.change(id, v);
      for (const table of added) engine.recompute(pairsOf(engine.fields, table));
    }
  };
  for (const [id, v] of Object.entries(inputs)) type(id, v);
  return engine;
}

/** Computes an empty return, then types the inputs one by one. */
export function typedPass(form: FormRecord, inputs: Inputs, o: HarnessOptions = {}): FormEngine {
  const engine = registerForm(form, o);
  engine.triggerAllFormulae();
  return typeInputs(engine, inputs);
}

/**
 * Where the typed pass and the whole pass of one return differ, as "key: live
 * vs whole" lines over what `pick` reads from each (empty when they agree).
 */
export function liveWholeDifferences(form: FormRecord, inputs: Inputs, pick: (e: FormEngine) => Record<string, unknown>, o: HarnessOptions = {}): string[] {
  const live = pick(typedPass(form, inputs, o));
  const whole = pick(wholePass(form, inputs, o));
  const keys = [...new Set([...Object.keys(whole), ...Object.keys(live)])];
  const text = (v: unknown) => JSON.stringify(v ?? null);
  return keys.filter((k) => text(live[k]) !== text(whole[k])).map((k) => `${k}: ${text(live[k])} vs ${text(whole[k])}`);
}

/**
 * The user's inputs of a return JSON text as the form holds them: the
 * record's leaves, in record order, without the values a formula gives.
 */
export function inputsOfReturn(form: FormRecord, returnText: string, o: HarnessOptions = {}): Inputs {
  const engine = registerForm(form, { ...o, returnText });
  const owns = formulaOwner(engine);
  const out: Inputs = {};
  const walk = (id: string, v: unknown) => {
    if (Array.isArray(v)) v.forEach((x, i) => walk(`${id}.${i}`, x));
    else if (v !== null && typeof v === 'object') for (const [k, x] of Object.entries(v)) walk(id === '' ? k : `${id}.${k}`, x);
    else if (id !== '' && !owns(id, v)) out[id] = v;
  };
  walk('', (engine.record.internalJson['ITR'] as Record<string, unknown>)[form.formId]);
  return out;
}

/** The values of the form's computed fields (those a declared read feeds) below the record. */
export function computedFields(e: FormEngine): Record<string, unknown> {
  const out: Record<string, unknown> = {};
  for (const id of collectTreeIds(e.formulaContext, e.tree)) out[id] = e.record.getRawDataByKey(id);
  return out;
}

/** A rule context whose reads and writes go to `reads` and `writes` (as field keys for writes). */
function recordingContext(t: FormRuleContext, reads: Set<string>, writes: Set<string>): FormRuleContext {
  const recorded: Record<string, (c: FormRuleContext) => unknown> = {
    getData: (c) => (id: string) => (reads.add(id), c.getData(id)),
    setData: (c) => (id: string, v: unknown) => (writes.add(getMapKey(id)), c.setData(id, v)),
    deleteData: (c) => (id: string) => (writes.add(getMapKey(id)), c.deleteData(id)),
  };
  return new Proxy(t, { get: (c, p) => (typeof p === 'string' && p in recorded ? recorded[p](c) : Reflect.get(c, p)) }) as FormRuleContext;
}

/**
 * The fields one formula computes together (a group written in one pass, as
 * the 80D sub-totals), each field to the members of its group: found by the
 * writes of each formula in a whole pass of the inputs alone, every other
 * field holding a stale mark first, so that a group writes each of its fields.
 */
const STALE = 'stale value';
const STALE_AMOUNT = 987654321;

function groupsWrittenTogether(form: FormRecord, inputs: Inputs, o: HarnessOptions): Map<string, Set<string>> {
  const writes = new Set<string>();
  const typed = o.returnText === undefined ? inputs : inputsOfReturn(form, o.returnText, o);
  const engine = registerForm(form, { ...o, returnText: undefined, wrap: (t) => recordingContext(t, new Set(), writes) });
  for (const [id, v] of Object.entries(typed)) engine.record.setJsonDataByKey(id, structuredClone(v));
  for (const id of collectTreeIds(engine.formulaContext, engine.tree)) {
    const type = engine.fields.get(getMapKey(id))?.DataType;
    if (!(id in typed)) engine.record.setJsonDataByKey(id, type === 'integer' || type === 'number' ? STALE_AMOUNT : STALE);
  }
  const groupOf = new Map<string, Set<string>>();
  for (const [key, rule] of engine.rules) {
    const run = rule.Formula;
    engine.rules.set(key, {
      ...rule,
      Formula: (e) => {
        writes.clear();
        const r = run(e);
        if (writes.size === 0) return r;
        const group = new Set([key, ...writes]);
        for (const k of [...group]) for (const m of groupOf.get(k) ?? []) group.add(m);
        for (const k of group) groupOf.set(k, group);
        return r;
      },
    });
  }
  engine.triggerAllFormulae();
  return groupOf;
}

/**
 * Every field a formula reads when it runs, after a whole pass of `inputs`,
 * that does not list the formula's field among the fields it recomputes
 * (a change of it would leave the formula stale), as "source -> formula".
 * The fields a formula computes together with its own are its outputs, not
 * its inputs, and a read that any of them lists reaches the pass.
 */
export function undeclaredReads(form: FormRecord, inputs: Inputs, o: HarnessOptions = {}): string[] {
  const together = groupsWrittenTogether(form, inputs, o);
  const reads = new Set<string>();
  const engine = wholePass(form, inputs, { ...o, wrap: (t) => recordingContext(t, reads, new Set()) });
  const fields = form.fields;
  const missing: string[] = [];
  for (const id of collectTreeIds(engine.formulaContext, engine.tree)) {
    const key = getMapKey(id);
    reads.clear();
    engine.rules.get(key)!.Formula({ id, name: id, value: String(engine.record.getJsonDataByKey(id)) });
    for (const r of reads) {
      const source = getMapKey(r);
      // The formula's own value, the row it sits in and what it computes together with it are not inputs.
      if (source === key || key.startsWith(`${source}.`) || together.get(key)?.has(source) || !fields.has(source)) continue;
      // A whole table read (a sum over its rows) counts through the columns that list the formula;
      // a read of a group's pass counts where it lists any field of the group, as each runs the pass.
      const group = together.get(key) ?? new Set([key]);
      const listed = [...fields].some(([k, m]) => (k === source || k.startsWith(`${source}.`)) && m.AffectedIDs_Formula.some((d) => group.has(d)));
      if (!listed) missing.push(`${source} -> ${key}`);
    }
  }
  return [...new Set(missing)];
}

/** A field's number in the engine's record; 0 when absent. */
export const numberAt = (e: FormEngine, id: string): number => Number(e.record.getJsonDataByKey(id) ?? 0);

export const ruleOf = (engine: FormEngine, id: string): FieldRuleRecord => {
  const r = engine.rules.get(getMapKey(id));
  if (!r) throw new Error(`no rule for ${id}`);
  return r;
};
export const elem = (id: string, value: unknown = ''): FieldElement => ({ id, name: id, value: String(value) });

/**
 * Stands fields of other schedules in: a field the table has keeps its value
 * as set, its formula stood down; one it lacks is made like `like` with the
 * dependants the form's rules declare, so the rules reading it run live.
 */
export function standIn(engine: FormEngine, ids: Iterable<string>, like: (id: string) => FieldMetaRecord, live: (id: string) => boolean = () => false): FormEngine {
  const reads = allReads(engine.formId);
  const formula = invertReads(reads, 'formula');
  const checks = invertReads(reads, 'checks');
  for (const id of ids) {
    if (engine.fields.has(id)) {
      const rule = engine.rules.get(id);
      if (rule && !live(id)) engine.rules.set(id, { ...rule, Formula: () => undefined });
      continue;
    }
    engine.fields.set(id, { ...like(id), AffectedIDs_Formula: formula.get(id) ?? [], AffectedIDs: checks.get(id) ?? [] });
  }
  return engine;
}

/** The text of a field's message key from the field table ("" and keys of no field stay as they are). */
export function messageTextOf(fields: Iterable<[string, FieldMetaRecord]>, key: string): string {
  if (key === '') return '';
  const m = /^form\.(errors|warnings)\.([^.]+)\.(validation|basic)?\.?(\d+)$/.exec(key);
  if (!m) return key;
  for (const [id, meta] of fields) {
    if (id.toLowerCase().replace(/\./g, '_') !== m[2]) continue;
    const list = m[1] === 'warnings' ? meta.WarningMessages : m[3] === 'basic' ? meta.ErrorMessages.basic : meta.ErrorMessages.validation;
    return String(list[Number(m[4])] ?? key);
  }
  return key;
}

/** The English text of a form message key from the form's translations ("" and the shared keys stay as they are). */
export function englishOf(translations: Record<string, unknown>, formKey: string, key: string): string {
  if (key === '' || !key.startsWith('form.')) return key;
  let v: unknown = (translations[formKey] as Record<string, unknown>)['form'];
  for (const p of key.split('.').slice(1)) v = (v as Record<string, unknown> | undefined)?.[p];
  if (typeof v !== 'string') throw new Error(`no English text for ${key}`);
  return v;
}

/**
 * Removes every stored value whose field is unavailable, as a page step does,
 * and recomputes what read them; `passes` times at most, as a removal may
 * hide further fields.
 */
export function pruneUnavailable(engine: FormEngine, passes = 1): void {
  for (let pass = 0; pass < passes; pass++) {
    const removed: string[] = [];
    for (const id of collectTreeIds(engine.formulaContext, engine.tree)) {
      const rule = engine.rules.get(getMapKey(id));
      if (!rule || engine.record.getRawDataByKey(id) === null) continue;
      if (!rule.isAvailable({ id, name: id, value: engine.record.getJsonDataByKey(id) as string })) {
        engine.record.deleteJSONDataBykey(id);
        removed.push(id);
      }
    }
    if (removed.length === 0) return;
    engine.recompute(removed.flatMap((id) => (engine.fields.get(getMapKey(id))?.AffectedIDs_Formula ?? []).map((d) => [id, d] as [string, string])));
  }
}

/** A table of the members a year's schema requires: dotted paths below the form's block. */
export interface RequiredMembers {
  /** In every return. */
  always: string[];
  /** Wherever their parent object is present. */
  ifParent: string[];
}

const memberAt = (doc: unknown, path: string): unknown =>
  path.split('.').reduce<unknown>((o, k) => (o && typeof o === 'object' ? (o as Record<string, unknown>)[k] : undefined), doc);

/** The members of the table missing from a form's block of an exported return. */
export function missingRequiredMembers(table: RequiredMembers, block: unknown): string[] {
  const parentOf = (p: string) => p.slice(0, p.lastIndexOf('.'));
  return [
    ...table.always.filter((p) => memberAt(block, p) === undefined),
    ...table.ifParent.filter((p) => memberAt(block, parentOf(p)) !== undefined && memberAt(block, p) === undefined),
  ];
}
