// Runs this library's definition and rule specs directly (no Angular build needed for
// them); the specs that use TestBed run under `ng test`.
import { defineConfig } from 'vitest/config';

export default defineConfig({
  test: { include: ['forms/itr2/src/lib/definition/**/*.spec.ts', 'forms/itr2/src/lib/rules/**/*.spec.ts', 'forms/itr2/src/lib/prefill/**/*.spec.ts'], globals: true, environment: 'node' },
});
