export * from './lib/cache-buster';
export * from './lib/deep-merge';
export * from './lib/multi-translate-http-loader-wrapper';
export * from './lib/translate-http-loader-wrapper';
