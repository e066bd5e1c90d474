export * from './minimum-tax';
export * from './credit';
export * from './add-backs';
export * from './credit-ids';
