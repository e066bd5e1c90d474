export * from './sections';
export * from './schedules';
export * from './limits';
export * from './checks';
export * from './royalties';
export * from './employers';
export * from './loan-rules';
export * from './set-aside';
