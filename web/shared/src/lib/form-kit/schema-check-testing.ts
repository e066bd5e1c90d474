// What a year's schema asks of an exported return, checked apart from the
// form's rules: the members the schema requires (the table the fake portal
// reads), and of every member written its kind, its pattern, its codes and its
// range, as the field table holds them. A return is read back into a fresh
// engine so that every form, whatever its record model, is walked by its tree.
import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { describe, expect, it } from 'vitest';
import type { FormEngine } from '../engine/engine';
import { isEnumCode } from '../engine/messages';
import { concreteId } from '../engine/paths';
import { WALK_PASSES_OVER } from '../engine/validation';
import type { FieldMetaRecord, JTreeNode } from '../engine/types';
import { missingRequiredMembers, registerForm, type HarnessOptions, type RequiredMembers } from './engine-testing';
import { fixtureExportPaths } from './fixture-export-suite';
import type { FormRecord } from './form-record';

export interface SchemaFault {
  /** The field id with its row indices, or the dotted path of a missing member. */
  id: string;
  fault: 'missing' | 'kind' | 'pattern' | 'code' | 'range';
}

const anchored = (p: string) => new RegExp(`^(${p})$`);

/** The fault of one written value against its table entry, if any. */
export function valueFault(meta: FieldMetaRecord, raw: unknown): SchemaFault['fault'] | undefined {
  const t = meta.DataType;
  if (t === 'object' || t === 'array') return undefined;
  if (t === 'integer' && !(typeof raw === 'number' && Number.isInteger(raw))) return 'kind';
  if (t === 'number' && !(typeof raw === 'number' && Number.isFinite(raw))) return 'kind';
  if (t === 'string' && typeof raw !== 'string') return 'kind';
  if (meta.Enum.size > 0) return isEnumCode(meta, raw) ? undefined : 'code';
  if (meta.Pattern && !anchored(meta.Pattern).test(String(raw))) return 'pattern';
  const measure = t === 'string' ? String(raw).length : Number(raw);
  const { Min: min, Max: max } = meta;
  if (max > min && (measure < min || measure > max)) return 'range';
  if (max === 0 && min > 0 && measure < min) return 'range';
  if (max !== 0 && min === max && measure !== max) return 'range';
  return undefined;
}

/** Every fault of the engine's stored return: what the walk of its tree finds written. */
function writtenFaults(engine: FormEngine): SchemaFault[] {
  const out: SchemaFault[] = [];
  const walk = (node: JTreeNode, parentKey: string, parentId: string): void => {
    if (node.jsonKey === '') {
      for (const c of node.children) walk(c, parentKey, parentId);
      return;
    }
    const id = concreteId(node.mapId, parentKey, parentId);
    const raw = engine.record.getRawDataByKey(id);
    const meta = engine.fields.get(node.mapId);
    if (raw === null || !meta) return;
    if (meta.DataType === 'array') {
      const n = Array.isArray(raw) ? raw.length : 0;
      for (let i = 0; i < n; i++) for (const c of node.children) walk(c, node.mapId, `${id}.${i}`);
      return;
    }
    if (meta.DataType === 'object') {
      for (const c of node.children) walk(c, node.mapId, id);
      return;
    }
    const fault = valueFault(meta, raw);
    if (fault) out.push({ id, fault });
  };
  for (const top of engine.tree.children) walk(top, '', '');
  return out;
}

/** Faults in a part the whole-return walk leaves to its own page (Schedule ESOP): no internal validation lists them. */
function passedOver(f: SchemaFault): boolean {
  return WALK_PASSES_OVER.some((p) => f.id === p || f.id.startsWith(`${p}.`));
}

/**
 * The schema's faults of an exported return: `fresh` is an engine of the form
 * with nothing in it, `exported` the return's text.
 */
export function schemaFaults(fresh: FormEngine, exported: string, required: RequiredMembers): SchemaFault[] {
  const doc = JSON.parse(exported) as { ITR?: Record<string, unknown> };
  const block = doc.ITR?.[fresh.formId];
  const missing = missingRequiredMembers(required, block).map((id): SchemaFault => ({ id, fault: 'missing' }));
  const err = fresh.importReturn(exported);
  if (err) throw new Error(`the export does not read back: ${err}`);
  return [...missing, ...writtenFaults(fresh)];
}

/** A return the form's tests export: its name and its text. */
export type ExportedReturn = readonly [string, string];

/** The members the year's schema requires of a form, as the fake portal reads them (from web/). */
export const requiredMembersOf = (formId: string): RequiredMembers =>
  JSON.parse(readFileSync(resolve(process.cwd(), `../e2e/fakes/${formId.toLowerCase()}-required.json`), 'utf8')) as RequiredMembers;

/** The form's full sample as exported, imported and after the whole pass (the kept bytes). */
export function fullSampleReturns(formId: string): ExportedReturn[] {
  const kept = fixtureExportPaths(formId);
  return [
    ['the full sample as imported', readFileSync(kept.imported, 'utf8')],
    ['the full sample after the whole pass', readFileSync(kept.computed, 'utf8')],
  ];
}

/**
 * What the schema refuses of an exported return and the internal validation does not list (by the same field, or
 * anything at all for a missing member): a return which passes the internal validation never fails the schema.
 */
export function unlistedSchemaFaults(form: FormRecord, text: string, required: RequiredMembers, o: HarnessOptions = {}): string[] {
  const faults = schemaFaults(registerForm(form, o), text, required);
  const e = registerForm(form, { ...o, returnText: text });
  e.modifyInternalJSON();
  const listed = e.validateJSON();
  const ids = new Set(listed.map((x) => x.id));
  const out = faults.filter((f) => f.fault !== 'missing' && !ids.has(f.id) && !passedOver(f)).map((f) => `${f.id}: ${f.fault}`);
  if (listed.length === 0) out.push(...faults.filter((f) => f.fault === 'missing').map((f) => `${f.id}: missing, and nothing listed`));
  return out;
}

/** Each return the form's tests export (the full sample and `more`), checked against the schema. */
export function schemaConformanceSpecs(form: FormRecord, more: () => readonly ExportedReturn[] = () => [], o: HarnessOptions = {}): void {
  describe(`${form.formId} exported returns against the schema`, () => {
    const required = requiredMembersOf(form.formId);
    const returns = [...fullSampleReturns(form.formId), ...more()].map(([name, text]) => [name, text] as [string, string]);
    it.each(returns)('%s: what the schema refuses, the internal validation lists', (_, text) => {
      expect(unlistedSchemaFaults(form, text, required, o)).toEqual([]);
    });
  });
}
