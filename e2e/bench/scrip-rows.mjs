// The ITR-2 Schedule 112A screen in the real window (median of 5 loads): a
// 2,000-row CSV file through the screen's own import, with what the rows feed
// recomputed and the page drawn again (target under 2 s), then the longest
// frame while the page scrolls through the whole table. The page is built from
// web/bench/scrip-rows (ng build scrip-bench) and run by bench-page.mjs.
import { median, runBenchPage } from './bench-page.mjs';
import { against } from './targets.mjs';

const runs = await runBenchPage('scrip-bench');
const r0 = runs[0];
const list = (key) => runs.map((r) => r[key].toFixed(0)).join(', ');
console.log(`ITR-2 Schedule 112A screen, ${r0.rows}-row CSV file: ${r0.stored} rows stored, ${r0.drawnRows} drawn; imported: ${runs.every((r) => r.imported && r.stored === r.rows)}; grandfathered value of row 1 computed: ${runs.every((r) => r.grandfathered > 0)}`);
console.log(`import, recomputation and the page drawn again (ms): ${list('drawn')}`);
against('ITR-2 Schedule 112A, 2,000-row CSV import to drawn, median', median(runs.map((r) => r.drawn)), 2000);
console.log(`the import alone: ${median(runs.map((r) => r.importMs)).toFixed(0)} ms`);
console.log(`longest frame while scrolling through the table, ${r0.frames} frames (ms): ${list('worst')}`);
console.log(`frames while scrolling: median ${median(runs.map((r) => r.medianFrame)).toFixed(0)} ms; over 50 ms: ${runs.map((r) => r.slowFrames).join(', ')} of ${r0.frames}`);
// Counts, which hold however loaded the machine is.
console.log(`cell formulas run by the import and the page: ${r0.formulaRuns}; rows drawn or changed while scrolling: ${r0.rowsRedrawn} in ${r0.framesRedrawing} of ${r0.frames} frames, at most ${r0.mostRowsInFrame} in one`);
