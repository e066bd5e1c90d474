// The shared return-form engine.
export {};
