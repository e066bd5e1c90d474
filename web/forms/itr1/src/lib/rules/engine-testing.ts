// A registered ITR-1 engine for the rule tests, with the filing date set
// after registration (registration replaces the working values).
import { FormEngine } from '../../../../../shared/src/lib/engine/engine';
import { jTreeITR1, staticMapITR1 } from '../definition/itr1-definition';
import { buildChangeMapITR1, buildSectionRuleMaps } from './change-map-itr1';
import { engineRuleContext } from './itr1-engine-context';
import type { LookupTables } from '../../../../../shared/src/lib/engine/lookups';
import { ITR1_FORMULAS } from './compute';
import { ROW_GROUPS } from './rows';
import { DONATION_IDS } from './deduction-rules';
import { ID } from './ids';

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

export { pruneUnavailable } from '../../../../../shared/src/lib/form-kit/engine-testing';

/** Every computed value and the working values the screens show, for comparing two ways to one return. */
export function computedValues(engine: FormEngine): Record<string, unknown> {
  const out: Record<string, unknown> = {};
  for (const [id] of ITR1_FORMULAS) out[id] = engine.record.getRawDataByKey(id);
  // Outputs outside lists; those in rows come with their lists.
  for (const g of ROW_GROUPS) for (const [key] of g.outputs) out[key] = engine.record.getRawDataByKey(key);
  for (const l of [ID.properties, ID.otherSources, ID.allowances, DONATION_IDS.g80Rows, DONATION_IDS.ggaRows, DONATION_IDS.ggcRows]) {
    out[l] = structuredClone(engine.record.getRawDataByKey(l));
  }
  for (const g of ['TaxCalc', '234ACalc', '234BCalc', 'MonthWise234BCalc', '234CCalc']) out[g] = structuredClone(engine.globalVariables.get(g));
  return out;
}
