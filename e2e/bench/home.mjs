// Time from starting orvane to the home page rendered in its window (median
// of 5 runs). The clock starts when the driver is asked to start the program.
import { freshInstall, startDriver, sleep, waitGone } from '../lib/harness.mjs';

const runs = [];
for (let i = 0; i < 5; i++) {
  const inst = freshInstall({ env: 'development' });
  process.env.HOME = inst.home;
  const wd = await startDriver();
  try {
    const t0 = process.hrtime.bigint();
    await wd.start(inst.binary);
    await wd.waitFor(async () => (await wd.findAll('#file-itr-returns-home')).length === 1, {
      interval: 10, timeout: 20000, what: 'home page',
    });
    runs.push(Number(process.hrtime.bigint() - t0) / 1e6);
  } finally {
    await wd.stopDriver();
    await waitGone(inst.binary);
    inst.cleanup();
  }
  await sleep(200);
}
runs.sort((a, b) => a - b);
console.log(`start to home page rendered (ms): ${runs.map((r) => r.toFixed(0)).join(', ')}`);
console.log(`median: ${runs[2].toFixed(0)} ms`);
