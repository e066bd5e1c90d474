// Start-up against a bare window (GTK and WebKitGTK with the same rendering
// settings, one small page from a custom scheme), run in turns in the same
// run: the time from process start to the page's DOM ready ("page ready" on
// standard output) and, for orvane, to the home page's first frame, with the
// timeline of its start-up marks (ORVANE_STARTUP_MARKS=1: each mark a line on
// standard output, timed here as it arrives) and the proportional set size of
// each window's processes once it has settled. Targets, as ratios to the bare
// window's DOM ready: DOM ready <= 1.15, home drawn <= 2; memory at home at
// most 1.5 times the bare window's.
import { spawn } from 'node:child_process';
import { readdirSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { loadavg } from 'node:os';
import { BUILD, ROOT, freshInstall, startDirect, sleep } from '../lib/harness.mjs';
import { treePssMB } from './memory.mjs';
import { against, median } from './targets.mjs';

const BARE = join(BUILD, 'host', 'bare_window');
const RUNS = Number(process.env.BENCH_STARTUP_RUNS || 9);
// The page settles (lazy chunks, fonts, idle work) before its memory is read.
const SETTLE_MS = 2000;

// Milliseconds from start to each line of standard output that `wanted` names, until `last` has come.
function timeLines(proc, wanted, last) {
  const t0 = process.hrtime.bigint();
  const at = new Map();
  let buffer = '';
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`no "${last}" within 30 s`)), 30000);
    proc.stdout.on('data', (d) => {
      const ms = Number(process.hrtime.bigint() - t0) / 1e6;
      buffer += d;
      const lines = buffer.split('\n');
      buffer = lines.pop();
      for (const line of lines) {
        const name = wanted(line);
        if (name && !at.has(name)) at.set(name, ms);
      }
      if (at.has(last)) {
        clearTimeout(timer);
        resolve(at);
      }
    });
  });
}

const markName = (line) => (line === 'page ready' ? 'DOM ready' : line.startsWith('mark ') ? line.slice(5) : '');

async function orvaneOnce() {
  const inst = freshInstall({ env: 'development' });
  const run = startDirect(inst, [' 1'], { ORVANE_STARTUP_MARKS: '1' });
  try {
    const at = await timeLines(run.proc, markName, 'home drawn');
    await sleep(SETTLE_MS);
    return { at, pss: treePssMB(run.proc.pid) };
  } finally {
    run.proc.kill('SIGTERM');
    await run.exited;
    inst.cleanup();
  }
}

async function bareOnce() {
  const proc = spawn(BARE, [], { stdio: ['ignore', 'pipe', 'inherit'] });
  const exited = new Promise((r) => proc.on('exit', r));
  try {
    const at = await timeLines(proc, markName, 'DOM ready');
    await sleep(SETTLE_MS);
    return { ready: at.get('DOM ready'), pss: treePssMB(proc.pid) };
  } finally {
    proc.kill('SIGTERM');
    await exited;
  }
}

const orvane = [];
const bare = [];
// Nine runs each, in turns: on a machine shared with other work fewer medians wandered.
for (let i = 0; i < RUNS; i++) {
  orvane.push(await orvaneOnce());
  await sleep(200);
  bare.push(await bareOnce());
  await sleep(200);
}

const list = (xs) => [...xs].sort((a, b) => a - b).map((r) => r.toFixed(0)).join(', ');
const of = (name) => orvane.map((r) => r.at.get(name)).filter((x) => x !== undefined);
const bareReady = median(bare.map((r) => r.ready));
const domReady = median(of('DOM ready'));
const homeDrawn = median(of('home drawn'));
console.log(`load average ${loadavg().map((x) => x.toFixed(1)).join(' ')}; ${RUNS} runs each, in turns`);
console.log(`bare window, start to DOM ready (ms): ${list(bare.map((r) => r.ready))}; median ${bareReady.toFixed(0)} ms`);
console.log(`orvane, start to DOM ready (ms): ${list(of('DOM ready'))}; median ${domReady.toFixed(0)} ms`);
console.log(`orvane, start to the home page drawn (ms): ${list(of('home drawn'))}; median ${homeDrawn.toFixed(0)} ms`);

// The timeline: each mark's median over the runs, in the order they came.
const dist = join(ROOT, 'web/dist/orvane-web/browser');
const sizeOf = (path) => {
  try {
    return statSync(join(dist, path)).size;
  } catch {
    return 0;
  }
};
const names = [...new Set(orvane.flatMap((r) => [...r.at.keys()]))];
const timeline = names.map((n) => [n, median(of(n))]).sort((a, b) => a[1] - b[1]);
const served = timeline.filter(([n]) => n.startsWith('served '));
const before = (limit) => served.filter(([, t]) => t <= limit).map(([n]) => n.slice('served '.length));
const kb = (paths) => (paths.reduce((s, p) => s + sizeOf(p), 0) / 1024).toFixed(0);
console.log('start-up timeline of orvane (median ms from process start):');
for (const [n, t] of timeline) {
  if (n.startsWith('served ') && !/\/index\.html$|\.css$|\/main-|\/polyfills-/.test(n)) continue;
  console.log(`  ${t.toFixed(0).padStart(6)}  ${n}${n.startsWith('served ') ? ` (${kb([n.slice(7)])} KB)` : ''}`);
}
const early = before(domReady);
const home = before(homeDrawn);
console.log(`  files served before DOM ready: ${early.length}, ${kb(early)} KB; before the home page drawn: ${home.length}, ${kb(home)} KB`);

against('orvane DOM ready / bare window DOM ready', domReady / bareReady, 1.15, { unit: '×', digits: 2 });
against('orvane home page drawn / bare window DOM ready', homeDrawn / bareReady, 2, { unit: '×', digits: 2 });
against('orvane start to DOM ready', domReady, 1000);
const pssHome = median(orvane.map((r) => r.pss));
const pssBare = median(bare.map((r) => r.pss));
console.log(`memory (PSS of the window's processes, MB): orvane at home ${list(orvane.map((r) => r.pss))}; bare window ${list(bare.map((r) => r.pss))}`);
against(`orvane memory at home (${pssHome.toFixed(0)} MB) / bare window (${pssBare.toFixed(0)} MB)`, pssHome / pssBare, 1.5, { unit: '×', digits: 2 });
