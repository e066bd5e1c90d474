// The ITR-2 form library.

export * from './lib/orvane-form2.module';
