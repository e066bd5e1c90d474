// ITR-2 as one record: what its registration and its test harness build the form from.
import type { FormRecord } from 'orvane-shared/lib/form-kit/form-record';
import { engineRuleContext } from 'orvane-shared/lib/form-kit/engine-context';
import { createStaticMap, jTreeITR2, staticMapITR2 } from './definition/itr2-definition';
import { buildChangeMapITR2, buildPartRuleMaps } from './rules/change-map-itr2';
import { defaultCatalogue } from './pages/schedules-data';
import { ITR2PreviewService } from './preview/itr2-preview.service';
import { importPrefillITR2 } from './prefill/prefill-itr2';
import { REGIME } from './rules/regime';

export const ITR2_FORM: FormRecord = {
  formId: 'ITR2',
  model: 'schema',
  route: 'fo-orvane-form2',
  tree: jTreeITR2,
  fields: staticMapITR2,
  createStaticMap,
  ruleContext: (engine, lookups) => engineRuleContext(engine, staticMapITR2, lookups),
  rules: (ctx) => buildChangeMapITR2(buildPartRuleMaps(ctx)),
  defaultCatalogue,
  previews: () => new ITR2PreviewService().getSchedules(),
  prefill: importPrefillITR2,
  // A status mapped from the document wins over the chosen one.
  status: { id: 'PartA_GEN1.PersonalInfo.Status', mapped: 'before', onReturn: true, onFresh: true },
  rowTables: 'always',
  selectComputes: true,
  regime: REGIME,
};
