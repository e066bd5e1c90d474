// Bundles the ITR-4 computation benchmark and runs it under node.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { bundleForNode } from './bundle-for-node.mjs';

const dir = mkdtempSync(join(tmpdir(), 'orvane-bench-'));
try {
  const out = join(dir, 'itr4-compute-bench.mjs');
  await bundleForNode('./forms/itr4/bench/compute-bench.ts', out);
  await import(pathToFileURL(out).href);
} finally {
  rmSync(dir, { recursive: true, force: true });
}
