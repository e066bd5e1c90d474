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
