// The ITR-3 preview page in the real window (median of 5 loads): a full return
// with 50,000 Schedule 112A rows, the time from choosing the Schedule 112A tab
// to its table drawn (target under 1 s), then the time a jump to the middle of
// the table and one to its end take to draw the rows there. The page is built from
// web/bench/itr3-preview-rows (ng build itr3-preview-bench) and run by bench-page.mjs.
import { median, runBenchPage } from './bench-page.mjs';

const runs = await runBenchPage('itr3-preview-bench');
const r0 = runs[0];
const list = (key) => runs.map((r) => r[key].toFixed(0)).join(', ');
console.log(`ITR-3 preview, Schedule 112A tab of ${r0.stored} rows: ${r0.drawnRows} drawn, the table ${(r0.height / 1000).toFixed(0)},000 px high; the last drawn row ${r0.lastBefore}, after scrolling to the end ${r0.lastAfter}`);
console.log(`tab chosen to table drawn (ms): ${list('drawn')}`);
console.log(`median: ${median(runs.map((r) => r.drawn)).toFixed(0)} ms (target under 1000)`);
console.log(`a jump to the middle of the table and one to its end, drawn (ms): ${runs.map((r) => r.jumps.map((j) => j.toFixed(0)).join(' and ')).join('; ')}`);
