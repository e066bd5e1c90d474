// Time from process start to the page's DOM being ready ("page ready" on
// standard output), median of 9 runs: orvane against a bare window (GTK and
// WebKitGTK with the same rendering settings, one small page from a custom
// scheme), run in turns in the same run. Targets: orvane under 1 s, and at
// most 1.3 times the bare window.
import { spawn } from 'node:child_process';
import { join } from 'node:path';
import { BUILD, freshInstall, startDirect, sleep } from '../lib/harness.mjs';

const BARE = join(BUILD, 'host', 'bare_window');

// Resolves with the milliseconds from start to "page ready".
function timeToReady(proc, out) {
  const t0 = process.hrtime.bigint();
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error('no page ready within 20 s')), 20000);
    proc.stdout.on('data', () => {
      if (out().includes('page ready')) {
        clearTimeout(timer);
        resolve(Number(process.hrtime.bigint() - t0) / 1e6);
      }
    });
  });
}

async function orvaneOnce() {
  const inst = freshInstall({ env: 'development' });
  const run = startDirect(inst, [' 1']);
  const ms = await timeToReady(run.proc, () => run.out.stdout);
  run.proc.kill('SIGTERM');
  await run.exited;
  inst.cleanup();
  return ms;
}

async function bareOnce() {
  const proc = spawn(BARE, [], { stdio: ['ignore', 'pipe', 'inherit'] });
  let stdout = '';
  proc.stdout.on('data', (d) => (stdout += d));
  const exited = new Promise((r) => proc.on('exit', r));
  const ms = await timeToReady(proc, () => stdout);
  proc.kill('SIGTERM');
  await exited;
  return ms;
}

const orvane = [];
const bare = [];
// Nine runs each: on a machine shared with other work five medians wandered.
for (let i = 0; i < 9; i++) {
  orvane.push(await orvaneOnce());
  await sleep(200);
  bare.push(await bareOnce());
  await sleep(200);
}
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const list = (xs) => [...xs].sort((a, b) => a - b).map((r) => r.toFixed(0)).join(', ');
const [o, b] = [median(orvane), median(bare)];
const ratio = o / b;
console.log(`start to DOM ready (ms): ${list(orvane)}`);
console.log(`median: ${o.toFixed(0)} ms (target < 1000 ms) ${o < 1000 ? 'OK' : 'OVER TARGET'}`);
console.log(`bare window, start to DOM ready (ms): ${list(bare)}; median ${b.toFixed(0)} ms`);
console.log(`orvane / bare window: ${ratio.toFixed(2)} (target <= 1.30) ${ratio <= 1.3 ? 'OK' : 'OVER TARGET'}`);
