// Builds the engine benchmark with esbuild and runs it: node tools/bench-engine.mjs
import { build } from 'esbuild';
import { dirname, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { tmpdir } from 'node:os';

const here = dirname(fileURLToPath(import.meta.url));
const outfile = resolve(tmpdir(), `orvane-engine-bench-${process.pid}.mjs`);
await build({ entryPoints: [resolve(here, 'bench/engine-bench.ts')], bundle: true, platform: 'node', format: 'esm', outfile, logLevel: 'warning' });
await import(pathToFileURL(outfile).href);
