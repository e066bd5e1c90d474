// The shared return-form engine.
export {};
export * from './lib/tax';
