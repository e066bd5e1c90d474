// The ITR-1 form library.
export { jTreeITR1, staticMapITR1, createStaticMap, SECTION_NAMES } from './lib/definition/itr1-definition';
export * from './lib/change-map-itr1.service';
export { buildSectionRuleMaps, buildChangeMapITR1 } from './lib/rules/change-map-itr1';
export { engineRuleContext } from './lib/rules/itr1-engine-context';
export { importPrefillITR1 } from './lib/prefill/prefill-itr1';
export type { PrefillResult, PrefillTarget } from './lib/prefill/prefill-itr1';
export { ITR1_PREVIEW_LIST } from './lib/preview/itr1-preview-list';
export { schedulesData } from './lib/pages/schedules-data';
export * from './lib/registration/itr1-registration.service';
export * from './lib/orvane-form1.component';
export * from './lib/orvane-form1.module';
