// Runs this library's definition and rule specs directly (no Angular build needed for
// them); the specs that use TestBed run under `ng test`.
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { defineConfig } from 'vitest/config';

// The libraries by the names the form imports them under (tsconfig's paths).
const web = fileURLToPath(new URL('../../', import.meta.url));
const paths: Record<string, string[]> = JSON.parse(readFileSync(web + 'tsconfig.json', 'utf8')).compilerOptions.paths;
const alias = Object.entries(paths)
  .sort(([a], [b]) => b.length - a.length)
  .map(([find, [to]]) => ({ find: new RegExp(`^${find}$`), replacement: web + to }));

export default defineConfig({
  resolve: { alias },
  // The shared library's services carry Angular decorators, compiled on load.
  test: { include: ['forms/itr1/src/lib/definition/**/*.spec.ts', 'forms/itr1/src/lib/rules/**/*.spec.ts', 'forms/itr1/src/lib/prefill/**/*.spec.ts'], setupFiles: ['@angular/compiler'], globals: true, environment: 'node' },
});
