// Time from process start to the page's DOM being ready ("page ready" on
// orvane's standard output), median of 5 runs. Target: under 1 s.
import { freshInstall, startDirect, sleep } from '../lib/harness.mjs';

const runs = [];
for (let i = 0; i < 5; i++) {
  const inst = freshInstall({ env: 'development' });
  const t0 = process.hrtime.bigint();
  const run = startDirect(inst, [' 1']);
  const ms = await new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error('no page ready within 20 s')), 20000);
    run.proc.stdout.on('data', () => {
      if (run.out.stdout.includes('page ready')) {
        clearTimeout(timer);
        resolve(Number(process.hrtime.bigint() - t0) / 1e6);
      }
    });
  });
  runs.push(ms);
  run.proc.kill('SIGTERM');
  await run.exited;
  inst.cleanup();
  await sleep(200);
}
runs.sort((a, b) => a - b);
console.log(`start to DOM ready (ms): ${runs.map((r) => r.toFixed(0)).join(', ')}`);
console.log(`median: ${runs[2].toFixed(0)} ms (target < 1000 ms) ${runs[2] < 1000 ? 'OK' : 'OVER TARGET'}`);
