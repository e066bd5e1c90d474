// Bundles the ITR-1 computation benchmarks (the pure pass, then the pass
// through the engine) and runs them under node.
import { bundleForNode } from './bundle-for-node.mjs';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { execFileSync } from 'node:child_process';

const dir = mkdtempSync(join(tmpdir(), 'orvane-bench-'));
try {
  for (const name of ['compute-bench', 'engine-bench']) {
    const out = join(dir, `${name}.mjs`);
    await bundleForNode(`./forms/itr1/bench/${name}.ts`, out);
    await import(pathToFileURL(out).href);
  }
  // The first pass in a fresh process, where nothing is compiled yet: what a
  // user meets when the form is entered.
  const cold = [];
  for (let i = 0; i < 7; i++) {
    const line = execFileSync(process.execPath, [join(dir, 'engine-bench.mjs')], { env: { ...process.env, ORVANE_BENCH_COLD: '1' } });
    cold.push(JSON.parse(String(line).trim().split('\n').pop()).cold);
  }
  cold.sort((a, b) => a - b);
  console.log(
    `ITR-1 triggerAllFormulae, first pass of a fresh process: median ${cold[3].toFixed(3)} ms, ` +
      `min ${cold[0].toFixed(3)} ms, max ${cold[6].toFixed(3)} ms over 7 processes (target < 50 ms)`,
  );
} finally {
  rmSync(dir, { recursive: true, force: true });
}
