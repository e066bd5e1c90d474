// Test-build pieces of the engine: the fixture form and its switch.
export * from './lib/flow/testing/flow-fixture-form';
export * from './lib/flow/testing/flow-fixture.module';
export * from './lib/flow/testing/test-forms-switch';
