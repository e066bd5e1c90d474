export * from './lib/orvane-verify.module';
