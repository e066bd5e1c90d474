export * from './lib/orvane-util.service';
export * from './lib/orvane-util.module';
