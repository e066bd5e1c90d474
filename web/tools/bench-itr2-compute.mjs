// Bundles the ITR-2 computation benchmark (a full return through the engine)
// and runs it under node.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { bundleForNode } from './bundle-for-node.mjs';

const dir = mkdtempSync(join(tmpdir(), 'orvane-bench-'));
try {
  const out = join(dir, 'compute-bench.mjs');
  await bundleForNode('./forms/itr2/bench/compute-bench.ts', out);
  await import(pathToFileURL(out).href);
} finally {
  rmSync(dir, { recursive: true, force: true });
}
