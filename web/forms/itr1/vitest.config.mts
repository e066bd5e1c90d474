// Runs this library's definition and rule specs directly (no Angular build needed for
// them); the specs that use TestBed run under `ng test`.
import { defineConfig } from 'vitest/config';
import { workspaceAliases as alias } from '../../tools/workspace-aliases.mts';

export default defineConfig({
  resolve: { alias },
  // The shared library's services carry Angular decorators, compiled on load.
  test: { include: ['forms/itr1/src/lib/definition/**/*.spec.ts', 'forms/itr1/src/lib/rules/**/*.spec.ts', 'forms/itr1/src/lib/prefill/**/*.spec.ts'], setupFiles: ['@angular/compiler'], globals: true, environment: 'node' },
});
