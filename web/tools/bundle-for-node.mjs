// Bundles a TypeScript entry of the page code for node (the benchmarks).
import { build } from 'esbuild';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';

export const web = join(dirname(fileURLToPath(import.meta.url)), '..');

/** `entry` is relative to web/ ("./forms/itr1/bench/engine-bench.ts"). */
export function bundleForNode(entry, outfile) {
  return build({
    // The engine's imports reach Angular's partially compiled injectables.
    stdin: { contents: `import '@angular/compiler';\nimport '${entry}';\n`, resolveDir: web, loader: 'ts' },
    bundle: true,
    format: 'esm',
    platform: 'node',
    outfile,
    tsconfig: join(web, 'tsconfig.json'),
    logLevel: 'error',
  });
}

/** Bundles `entry` into a scratch folder and runs it (a benchmark). */
export async function runBundled(entry) {
  const { mkdtempSync, rmSync } = await import('node:fs');
  const { tmpdir } = await import('node:os');
  const { pathToFileURL } = await import('node:url');
  const dir = mkdtempSync(join(tmpdir(), 'orvane-bench-'));
  try {
    const out = join(dir, 'bench.mjs');
    await bundleForNode(entry, out);
    await import(pathToFileURL(out).href);
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}
