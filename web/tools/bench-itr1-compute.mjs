// Bundles the ITR-1 computation benchmark and runs it under node.
import { build } from 'esbuild';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, dirname } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const web = join(dirname(fileURLToPath(import.meta.url)), '..');
const dir = mkdtempSync(join(tmpdir(), 'orvane-bench-'));
const out = join(dir, 'bench.mjs');
try {
  await build({
    entryPoints: [join(web, 'forms/itr1/bench/compute-bench.ts')],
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
