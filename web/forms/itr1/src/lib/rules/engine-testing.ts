// A registered ITR-1 engine for the rule tests, with the filing date set
// after registration (registration replaces the working values).
import { FormEngine } from '../../../../../shared/src/lib/engine/engine';
import { jTreeITR1, staticMapITR1 } from '../definition/itr1-definition';
import { buildChangeMapITR1, buildSectionRuleMaps } from './change-map-itr1';
import { engineRuleContext } from './engine-context';
import type { LookupTables } from '../../../../../shared/src/lib/engine/lookups';

export type Inputs = Record<string, unknown>;

export function registerITR1(systemDate: string, lookups?: LookupTables): FormEngine {
  const engine = new FormEngine(
    { assessmentYear: '2026', routingAy: '26', softwareId: 'SW12345678', digest: { key: 'k', iteration: 0 } as never },
    () => new Date(`${systemDate}T10:00:00`),
  );
  const rules = buildChangeMapITR1(buildSectionRuleMaps(engineRuleContext(engine, lookups)));
  engine.register({ formId: 'ITR1', model: 'section', tree: jTreeITR1, fields: staticMapITR1, rules });
  engine.globalVariables.set('systemDate', systemDate);
  return engine;
}

/** Registers, sets the inputs and computes the whole return. */
export function wholePassITR1(inputs: Inputs, systemDate: string, lookups?: LookupTables): FormEngine {
  const engine = registerITR1(systemDate, lookups);
  for (const [id, v] of Object.entries(inputs)) engine.record.setJsonDataByKey(id, structuredClone(v));
  engine.triggerAllFormulae();
  return engine;
}
