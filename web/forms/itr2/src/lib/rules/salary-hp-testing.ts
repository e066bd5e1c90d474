// A registered ITR-2 engine for the rule tests, and the whole-pass /
// one-change comparison every computed case goes through.
import { pruneUnavailable } from '../../../../../shared/src/lib/form-kit/prune-unavailable';
import { FormEngine } from '../../../../../shared/src/lib/engine/engine';
import { engineRuleContext } from '../../../../../shared/src/lib/form-kit/engine-context';
import { jTreeITR2, staticMapITR2 } from '../definition/itr2-definition';
import { buildChangeMapITR2, buildPartRuleMaps } from './change-map-itr2';

export type Inputs = Record<string, unknown>;
const SETTINGS = { assessmentYear: '2026', routingAy: '26', softwareId: 'SW12345678', digest: { key: 'k', iteration: 1 } };
export const SYSTEM_DATE = '2026-07-15';

export function registerITR2(): FormEngine {
  const engine = new FormEngine(SETTINGS as never, () => new Date(`${SYSTEM_DATE}T10:00:00`));
  const rules = buildChangeMapITR2(buildPartRuleMaps(engineRuleContext(engine, staticMapITR2)));
  engine.register({ formId: 'ITR2', model: 'schema', tree: jTreeITR2, fields: staticMapITR2, rules });
  engine.globalVariables.set('systemDate', SYSTEM_DATE);
  return engine;
}

/** Registers, sets the inputs and computes the whole return. */
export function wholePassITR2(inputs: Inputs): FormEngine {
  return wholePassPruned(inputs).engine;
}

/** The whole pass and the stored values it removed as unavailable. */
export function wholePassPruned(inputs: Inputs): { engine: FormEngine; pruned: string[] } {
  const engine = registerITR2();
  for (const [id, v] of Object.entries(inputs)) engine.record.setJsonDataByKey(id, structuredClone(v));
  engine.triggerAllFormulae();
  return { engine, pruned: pruneUnavailable(engine) };
}

export { pruneUnavailable };

/** The schedules' stored values, for comparing two ways to one return. */
export function schedules(engine: FormEngine, parts: readonly string[]): Record<string, unknown> {
  return Object.fromEntries(parts.map((p) => [p, structuredClone(engine.record.getRawDataByKey(p))]));
}
