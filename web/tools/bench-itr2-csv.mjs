// Bundles the ITR-2 Schedule 112A CSV import benchmark and runs it under node.
import { build } from 'esbuild';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, dirname } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const web = join(dirname(fileURLToPath(import.meta.url)), '..');
const dir = mkdtempSync(join(tmpdir(), 'orvane-bench-'));
try {
  const out = join(dir, 'csv-112a-bench.mjs');
  await build({
    // The engine's imports reach Angular's partially compiled injectables.
    stdin: { contents: `import '@angular/compiler';\nimport './forms/itr2/bench/csv-112a-bench.ts';\n`, resolveDir: web, loader: 'ts' },
    bundle: true,
    format: 'esm',
    platform: 'node',
    outfile: out,
    tsconfig: join(web, 'tsconfig.json'),
    logLevel: 'error',
  });
  await import(pathToFileURL(out).href);
} finally {
  rmSync(dir, { recursive: true, force: true });
}
