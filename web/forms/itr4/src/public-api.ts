// The ITR-4 form library.

export * from './lib/orvane-form4.module';
