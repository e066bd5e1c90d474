// The ITR-3 form library.

export * from './lib/orvane-form3.module';
export { OrvaneForm3Service } from './lib/orvane-form3.component';
export { jTreeITR3, staticMapITR3 } from './lib/definition/itr3-definition';
