export * from './codes';
export * from './taxable';
