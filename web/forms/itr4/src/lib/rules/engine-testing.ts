// A registered ITR-4 engine for the tests, with the filing date set after
// registration (registration replaces the working values).
import { FormEngine } from '../../../../../shared/src/lib/engine/engine';
import { engineRuleContext } from '../../../../../shared/src/lib/form-kit/engine-context';
import type { LookupTables } from '../../../../../shared/src/lib/engine/lookups';
import { jTreeITR4, staticMapITR4 } from '../definition/itr4-definition';
import { buildChangeMapITR4, buildSectionRuleMaps } from './change-map-itr4';
import { grossTotalIncomeStartHooks } from './gross-total-income.rules';

export function registerITR4(systemDate: string, lookups?: LookupTables): FormEngine {
  const engine = new FormEngine(
    { assessmentYear: '2026', routingAy: '26', softwareId: 'SW12345678', digest: { key: 'k', iteration: 0 } as never },
    () => new Date(`${systemDate}T10:00:00`),
  );
  const ctx = engineRuleContext(engine, staticMapITR4, lookups);
  const rules = buildChangeMapITR4(buildSectionRuleMaps(ctx));
  engine.register({ formId: 'ITR4', model: 'section', tree: jTreeITR4, fields: staticMapITR4, rules, startHooks: grossTotalIncomeStartHooks(ctx) });
  engine.globalVariables.set('systemDate', systemDate);
  return engine;
}
