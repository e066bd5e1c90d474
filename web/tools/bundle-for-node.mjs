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
