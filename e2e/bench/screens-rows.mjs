// An edit screen with 1,000 table rows in the real window (median of 5
// loads): the time from the page starting to the table in place (the rows
// near the viewport drawn, the full scroll height held by spacer rows; the
// target is under 1 s), the longest frame while scrolling through the whole
// table, the longest frame after a jump to its middle, and the time Save
// takes to check and write the 1,000 rows.
// The benchmark page is built from web/bench/screens-rows (ng build screens-bench)
// and served on 127.0.0.1; orvane's window is pointed at it.
import { createServer } from 'node:http';
import { readFileSync, existsSync } from 'node:fs';
import { join, resolve, dirname, extname, normalize } from 'node:path';
import { fileURLToPath } from 'node:url';
import { execFileSync } from 'node:child_process';
import { freshInstall, startDriver, waitGone, endLeftovers } from '../lib/harness.mjs';

const web = resolve(dirname(fileURLToPath(import.meta.url)), '../../web');
const dist = join(web, 'dist/screens-bench/browser');
if (!existsSync(join(dist, 'main.js')) || process.env.BENCH_REBUILD) {
  execFileSync('npx', ['ng', 'build', 'screens-bench'], { cwd: web, stdio: ['ignore', 'ignore', 'inherit'] });
}

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css' };
const server = createServer((req, res) => {
  const path = normalize(decodeURIComponent(new URL(req.url, 'http://x').pathname)).replace(/^(\.\.[/\\])+/, '');
  const file = join(dist, path === '/' ? 'index.html' : path);
  if (!file.startsWith(dist) || !existsSync(file)) return res.writeHead(404).end();
  res.writeHead(200, { 'content-type': TYPES[extname(file)] ?? 'application/octet-stream' }).end(readFileSync(file));
});
await new Promise((r) => server.listen(0, '127.0.0.1', r));
const url = `http://127.0.0.1:${server.address().port}/`;

const inst = freshInstall({ env: 'development' });
process.env.HOME = inst.home;
const wd = await startDriver();
const runs = [];
try {
  await wd.start(inst.binary);
  for (let i = 0; i < Number(process.env.BENCH_RUNS || 5); i++) {
    await wd.cmd('POST', '/url', { url });
    const text = await wd.waitFor(
      async () => {
        const found = await wd.findAll('#bench-result');
        return found.length ? wd.text(found[0]) : '';
      },
      { interval: 20, timeout: 60000, what: 'benchmark result' },
    );
    const r = JSON.parse(text);
    if (r.error) throw new Error(r.error);
    runs.push(r);
  }
} finally {
  await wd.stopDriver();
  await waitGone(inst.binary);
  endLeftovers(inst.binary);
  inst.cleanup();
  server.close();
}
const med = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const list = (key) => runs.map((r) => r[key].toFixed(0)).join(', ');
const r0 = runs[0];
console.log(`edit screen with ${r0.rows} rows: ${r0.drawnRows} drawn, table ${r0.tableHeight.toFixed(0)} px high`);
console.log(`page start to the table rendered (ms): ${list('render')}`);
console.log(`median: ${med(runs.map((r) => r.render)).toFixed(0)} ms (target under 1000); of which the page's own work until the view was built: ${med(runs.map((r) => r.angular)).toFixed(0)} ms`);
console.log(`longest frame while scrolling through the table, ${r0.frames} frames (ms): ${list('worstScrollFrame')}`);
console.log(`frames while scrolling: median ${med(runs.map((r) => r.medianFrame)).toFixed(0)} ms; over 50 ms: ${runs.map((r) => r.slowFrames).join(', ')} of ${r0.frames}`);
console.log(`median: ${med(runs.map((r) => r.worstScrollFrame)).toFixed(0)} ms, worst ${Math.max(...runs.map((r) => r.worstScrollFrame)).toFixed(0)} ms; last row drawn at the end: ${runs.every((r) => r.lastRowDrawn)}`);
console.log(`jump to the middle, longest frame until drawn (ms): ${list('jump')}; rows there drawn: ${runs.every((r) => r.middleDrawn)}`);
console.log(`save of the ${r0.rows} rows (ms): ${list('save')}`);
console.log(`median: ${med(runs.map((r) => r.save)).toFixed(0)} ms; saved: ${runs.every((r) => r.saved && r.stored === r.rows)}`);
