export * from './agricultural';
export * from './totals';
export * from './categories';
