export * from './amounts';
export * from './current-year';
export * from './brought-forward';
export * from './carry-forward';
