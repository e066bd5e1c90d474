export * from './minimum-tax';
export * from './credit';
