// ITR-1 as one record: what its registration and its test harness build the form from.
import type { FormRecord } from 'orvane-shared/lib/form-kit/form-record';
import { createStaticMap, jTreeITR1, staticMapITR1 } from './definition/itr1-definition';
import { buildChangeMapITR1, buildSectionRuleMaps } from './rules/change-map-itr1';
import { engineRuleContext } from './rules/itr1-engine-context';
import { importPrefillITR1 } from './prefill/prefill-itr1';
import { defaultCatalogue } from './pages/schedules-data';
import { ITR1_PREVIEW_LIST } from './preview/itr1-preview-list';

export const ITR1_FORM: FormRecord = {
  formId: 'ITR1',
  model: 'section',
  route: 'fo-orvane-form1',
  tree: jTreeITR1,
  fields: staticMapITR1,
  createStaticMap,
  ruleContext: engineRuleContext,
  rules: (ctx) => buildChangeMapITR1(buildSectionRuleMaps(ctx)),
  defaultCatalogue,
  previews: () => ITR1_PREVIEW_LIST,
  prefill: importPrefillITR1,
};
