export * from './codes';
export * from './taxable';
export * from './pools';
export * from './section-labels';
