// An edit screen with 1,000 table rows in the real window (median of 5
// loads): the time from the page starting to the table in place (the rows
// near the viewport drawn, the full scroll height held by spacer rows; the
// target is under 1 s), the longest frame while scrolling through the whole
// table, the longest frame after a jump to its middle, and the time Save
// takes to check and write the 1,000 rows.
// The benchmark page is built from web/bench/screens-rows (ng build screens-bench)
// and run by bench-page.mjs.
import { median as med, runBenchPage } from './bench-page.mjs';
import { against } from './targets.mjs';

const runs = await runBenchPage('screens-bench');
const list = (key) => runs.map((r) => r[key].toFixed(0)).join(', ');
const r0 = runs[0];
console.log(`edit screen with ${r0.rows} rows: ${r0.drawnRows} drawn, table ${r0.tableHeight.toFixed(0)} px high`);
console.log(`page start to the table rendered (ms): ${list('render')}`);
against('edit screen with 1,000 rows, page start to the table rendered, median', med(runs.map((r) => r.render)), 1000);
console.log(`of which the page's own work until the view was built: ${med(runs.map((r) => r.angular)).toFixed(0)} ms`);
console.log(`longest frame while scrolling through the table, ${r0.frames} frames (ms): ${list('worstScrollFrame')}`);
console.log(`frames while scrolling: median ${med(runs.map((r) => r.medianFrame)).toFixed(0)} ms; over 50 ms: ${runs.map((r) => r.slowFrames).join(', ')} of ${r0.frames}`);
console.log(`median: ${med(runs.map((r) => r.worstScrollFrame)).toFixed(0)} ms, worst ${Math.max(...runs.map((r) => r.worstScrollFrame)).toFixed(0)} ms; last row drawn at the end: ${runs.every((r) => r.lastRowDrawn)}`);
console.log(`jump to the middle, longest frame until drawn (ms): ${list('jump')}; rows there drawn: ${runs.every((r) => r.middleDrawn)}`);
console.log(`save of the ${r0.rows} rows (ms): ${list('save')}`);
console.log(`median: ${med(runs.map((r) => r.save)).toFixed(0)} ms; saved: ${runs.every((r) => r.saved && r.stored === r.rows)}`);
