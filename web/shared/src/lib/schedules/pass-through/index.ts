export * from './pti';
export * from './schedule-5a';
export * from './spi';
