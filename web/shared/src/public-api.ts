// The shared return-form engine.
export {};
export * from './lib/engine';
export * from './lib/engine/services';
export * from './lib/tax';
