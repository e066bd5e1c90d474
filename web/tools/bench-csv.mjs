// Bundles a form's CSV import benchmark (the entry given, e.g.
// ./forms/itr2/bench/csv-112a-bench.ts) and runs it under node.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { bundleForNode } from './bundle-for-node.mjs';

const entry = process.argv[2];
if (!entry) throw new Error('usage: node tools/bench-csv.mjs <bench entry .ts>');
const dir = mkdtempSync(join(tmpdir(), 'orvane-bench-'));
try {
  const out = join(dir, 'csv-bench.mjs');
  await bundleForNode(entry, out);
  await import(pathToFileURL(out).href);
} finally {
  rmSync(dir, { recursive: true, force: true });
}
