export * from './ids';
export * from './record';
export * from './salary';
export * from './claims';
export * from './inputs';
export * from './feeders';
export * from './items';
export * from './item-checks';
