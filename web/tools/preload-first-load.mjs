// Lists every script of the first load as a module preload in the built
// index.html. The builder names at most ten, so the window found the rest
// (the framework's core among them) one import level at a time, each after
// the file that imports it had arrived and been parsed. Reads the build's
// stats.json (the bundler's metafile) and rewrites index.html in place.
import { readFileSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { firstLoadPreloads } from './preload-first-load-lib.mjs';

const dist = resolve(process.argv[2] || 'dist/orvane-web');
const stats = JSON.parse(readFileSync(join(dist, 'stats.json'), 'utf8'));
const indexFile = join(dist, 'browser', 'index.html');
const html = readFileSync(indexFile, 'utf8');
const { html: out, added } = firstLoadPreloads(html, stats);
writeFileSync(indexFile, out);
console.log(`first load: ${added.length} more module preloads${added.length ? ` (${added.join(', ')})` : ''}`);
