// The ITR-2 form library.

export * from './lib/orvane-form2.module';
export { jTreeITR2, staticMapITR2, createStaticMap, PART_NAMES } from './lib/definition/itr2-definition';
export * from './lib/change-map-itr2.service';
export { buildPartRuleMaps, buildChangeMapITR2 } from './lib/rules/change-map-itr2';
