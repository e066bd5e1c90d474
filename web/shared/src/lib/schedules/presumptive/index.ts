export * from './limits';
export { amount as presumptiveAmount } from './amounts';
export * from './business';
export * from './profession';
export * from './carriages';
export * from './totals';
export * from './applies';
