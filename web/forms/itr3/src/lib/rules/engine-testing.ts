// A registered ITR-3 engine for the rule tests, with the date of filing set
// after registration (registration replaces the working values).
import { FormEngine } from '../../../../../shared/src/lib/engine/engine';
import type { LookupTables } from '../../../../../shared/src/lib/engine/lookups';
import { getMapKey } from '../../../../../shared/src/lib/engine/paths';
import type { FieldElement, FieldRuleRecord } from '../../../../../shared/src/lib/engine/types';
import { engineRuleContext } from '../../../../../shared/src/lib/form-kit/engine-context';
import { jTreeITR3, staticMapITR3 } from '../definition/itr3-definition';
import { buildChangeMapITR3, buildKeyRuleMaps } from './change-map-itr3';

export function registerITR3(systemDate = '2026-07-15', lookups?: LookupTables): FormEngine {
  const engine = new FormEngine(
    { assessmentYear: '2026', routingAy: '26', softwareId: 'SW12345678', digest: { key: 'k', iteration: 1 } } as never,
    () => new Date(`${systemDate}T10:00:00`),
  );
  const rules = buildChangeMapITR3(buildKeyRuleMaps(engineRuleContext(engine, staticMapITR3, lookups)));
  engine.register({ formId: 'ITR3', model: 'schema', tree: jTreeITR3, fields: staticMapITR3, rules } as never);
  engine.globalVariables.set('systemDate', systemDate);
  return engine;
}

/** Registers, stores the inputs and computes the whole return. */
export function computedITR3(inputs: Record<string, unknown>, systemDate?: string, lookups?: LookupTables): FormEngine {
  const engine = registerITR3(systemDate, lookups);
  for (const [id, v] of Object.entries(inputs)) engine.record.setJsonDataByKey(id, structuredClone(v));
  engine.triggerAllFormulae();
  return engine;
}

export const ruleOf = (engine: FormEngine, id: string): FieldRuleRecord => {
  const r = engine.rules.get(getMapKey(id));
  if (!r) throw new Error(`no rule for ${id}`);
  return r;
};
export const elem = (id: string, value: unknown = ''): FieldElement => ({ id, name: id, value: String(value) });

/** Registers and computes an empty return, then types the inputs one by one (row and record cells one at a time). */
export function typedITR3(inputs: Record<string, unknown>, systemDate?: string, lookups?: LookupTables): FormEngine {
  const engine = registerITR3(systemDate, lookups);
  engine.triggerAllFormulae();
  return typeInputs(engine, inputs);
}

/** Types the inputs one by one into a computed return (row and record cells one at a time). */
export function typeInputs(engine: FormEngine, inputs: Record<string, unknown>): FormEngine {
  const type = (id: string, v: unknown) => {
    if (Array.isArray(v)) v.forEach((row, i) => type(`${id}.${i}`, row));
    else if (v !== null && typeof v === 'object') for (const [k, x] of Object.entries(v)) type(`${id}.${k}`, x);
    else engine.change(id, v);
  };
  for (const [id, v] of Object.entries(inputs)) type(id, v);
  return engine;
}

/** Types the inputs one by one into an engine, for callers that keep their own handle. */
export function typeInto(engine: FormEngine, inputs: Record<string, unknown>): void {
  typeInputs(engine, inputs);
}

/** The text of a field's message key ("" stays ""), from the field table. */
export function messageText(key: string): string {
  if (key === '') return '';
  const m = /^form\.(errors|warnings)\.([^.]+)\.(validation|basic)?\.?(\d+)$/.exec(key);
  if (!m) return key;
  for (const [id, meta] of staticMapITR3) {
    if (id.toLowerCase().replace(/\./g, '_') !== m[2]) continue;
    const list = m[1] === 'warnings' ? meta.WarningMessages : m[3] === 'basic' ? meta.ErrorMessages.basic : meta.ErrorMessages.validation;
    return String(list[Number(m[4])] ?? key);
  }
  return key;
}
