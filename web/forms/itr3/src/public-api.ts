// The ITR-3 form library.

export * from './lib/orvane-form3.module';
export { OrvaneForm3Service } from './lib/orvane-form3.component';
