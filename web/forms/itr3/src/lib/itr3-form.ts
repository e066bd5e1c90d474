// ITR-3 as one record: what its registration and its test harness build the form from.
import type { FormRecord } from 'orvane-shared/lib/form-kit/form-record';
import { engineRuleContext } from 'orvane-shared/lib/form-kit/engine-context';
import { createStaticMap, jTreeITR3, staticMapITR3 } from './definition/itr3-definition';
import { buildChangeMapITR3, buildKeyRuleMaps } from './rules/change-map-itr3';
import { defaultCatalogue } from './pages/schedules-data';
import { AUDITS } from './rules/interest/due-date';
import { ITR3PreviewService } from './preview/itr3-preview.service';
import { importPrefillITR3 } from './prefill/prefill-itr3';
import { REGIME } from './rules/regime';

export const ITR3_FORM: FormRecord = {
  formId: 'ITR3',
  model: 'schema',
  route: 'fo-orvane-form3',
  tree: jTreeITR3,
  fields: staticMapITR3,
  createStaticMap,
  ruleContext: (engine, lookups) => engineRuleContext(engine, staticMapITR3, lookups),
  rules: (ctx) => buildChangeMapITR3(buildKeyRuleMaps(ctx)),
  // Built once per engine rather than on every "Edit" of a draft.
  rulesKeep: true,
  defaultCatalogue,
  catalogueEachFiling: true,
  previews: () => new ITR3PreviewService().getSchedules(),
  prefill: importPrefillITR3,
  // The status chosen on the status page wins over any mapped one.
  status: { id: 'PartA_GEN1.PersonalInfo.Status', mapped: 'after' },
  rowTables: 'always',
  selectComputes: true,
  afterCompute: (engine) => engine.rebuildReliefSummary(),
  // An audited business files later: the section chosen by date follows the return's own due date.
  audits: AUDITS,
  regime: REGIME,
};
