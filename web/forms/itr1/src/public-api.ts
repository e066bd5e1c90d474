// The ITR-1 form library.

export * from './lib/orvane-form1.module';
