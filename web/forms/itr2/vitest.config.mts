// Runs this library's definition and rule specs directly (no Angular build needed for
// them); the specs that use TestBed run under `ng test`.
import { defineConfig } from 'vitest/config';
import { workspaceAliases as alias } from '../../tools/workspace-aliases.mts';

export default defineConfig({
  resolve: { alias },
  // The form's record reaches its preview and page services, which carry Angular decorators, compiled on load.
  test: { include: ['forms/itr2/src/lib/definition/**/*.spec.ts', 'forms/itr2/src/lib/rules/**/*.spec.ts', 'forms/itr2/src/lib/prefill/**/*.spec.ts'], setupFiles: ['@angular/compiler'], globals: true, environment: 'node' },
});
