export * from './donations';
export * from './checks';
