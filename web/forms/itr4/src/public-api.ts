// The ITR-4 form library.

export * from './lib/orvane-form4.module';
export { ITR4PreviewService } from './lib/preview/itr4-preview.service';
export { jTreeITR4, staticMapITR4, createStaticMap } from './lib/definition/itr4-definition';
