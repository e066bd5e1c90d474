// ITR-4 as one record: what its registration and its test harness build the form from.
import type { FormRecord } from 'orvane-shared/lib/form-kit/form-record';
import { engineRuleContext } from 'orvane-shared/lib/form-kit/engine-context';
import { createStaticMap, FORM, jTreeITR4, staticMapITR4 } from './definition/itr4-definition';
import { buildChangeMapITR4, buildSectionRuleMaps } from './rules/change-map-itr4';
import { grossTotalIncomeStartHooks } from './rules/gross-total-income.rules';
import { defaultCatalogue } from './pages/schedules-data';
import { importPrefillITR4 } from './prefill/prefill-itr4';
import { ITR4PreviewService } from './preview/itr4-preview.service';

export const ITR4_FORM: FormRecord = {
  formId: FORM,
  model: 'section',
  route: 'fo-orvane-form4',
  tree: jTreeITR4,
  fields: staticMapITR4,
  createStaticMap,
  ruleContext: (engine, lookups) => engineRuleContext(engine, staticMapITR4, lookups),
  rules: (ctx) => buildChangeMapITR4(buildSectionRuleMaps(ctx)),
  startHooks: grossTotalIncomeStartHooks,
  defaultCatalogue,
  previews: () => new ITR4PreviewService().getSchedules(),
  prefill: importPrefillITR4,
  status: {
    id: 'Personal_Information.Status',
    mapped: 'after',
    onReturn: true,
    implies: { F: { 'Personal_Information.FilingStatus.TaxRegimeDetails.Form10IEAEarlierAYOldRegime': 'NA' } },
  },
  refusesUnreadable: true,
};
