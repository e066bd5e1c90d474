// Bundles the ITR-1 computation benchmarks (the pure pass, then the pass
// through the engine) and runs them under node.
import { build } from 'esbuild';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, dirname } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const web = join(dirname(fileURLToPath(import.meta.url)), '..');
const dir = mkdtempSync(join(tmpdir(), 'orvane-bench-'));
try {
  for (const name of ['compute-bench', 'engine-bench']) {
    const out = join(dir, `${name}.mjs`);
    await build({
      // The engine's imports reach Angular's partially compiled injectables.
      stdin: {
        contents: `import '@angular/compiler';\nimport './forms/itr1/bench/${name}.ts';\n`,
        resolveDir: web,
        loader: 'ts',
      },
      bundle: true,
      format: 'esm',
      platform: 'node',
      outfile: out,
      tsconfig: join(web, 'tsconfig.json'),
      logLevel: 'error',
    });
    await import(pathToFileURL(out).href);
  }
} finally {
  rmSync(dir, { recursive: true, force: true });
}
