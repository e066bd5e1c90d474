// The ITR-3 Tax Paid screen with 1,000 TDS2 rows in the real window (median
// of 5 loads): the time to draw the screen (target under 1 s; the long table
// draws the rows near the viewport, its spacers hold the height of the rest),
// apart from the registration of the return that precedes it, and the time
// until a scroll to the end of the table draws the last row. The page is built
// from web/bench/tax-paid-rows (ng build taxpaid-bench) and run by bench-page.mjs.
import { median, runBenchPage } from './bench-page.mjs';
import { against } from './targets.mjs';

const runs = await runBenchPage('taxpaid-bench');
const r0 = runs[0];
console.log(`ITR-3 Tax Paid screen with ${r0.rows} TDS2 rows: ${r0.drawnRows} rows drawn, table ${r0.tableHeight.toFixed(0)} px high`);
console.log(`page start to the screen drawn (ms): ${runs.map((r) => r.render.toFixed(0)).join(', ')}`);
console.log(`drawing alone, without the registration (ms): ${runs.map((r) => r.draw.toFixed(0)).join(', ')}`);
against('ITR-3 Tax Paid screen with 1,000 TDS2 rows drawn, median', median(runs.map((r) => r.draw)), 1000);
console.log(`registration (import and every formula): ${median(runs.map((r) => r.registration)).toFixed(0)} ms; page start to drawn: ${median(runs.map((r) => r.render)).toFixed(0)} ms`);
console.log(`scroll to the end of the table until the last row is drawn (ms): ${runs.map((r) => r.scrollEnd.toFixed(0)).join(', ')}; last row drawn: ${runs.every((r) => r.lastRowDrawn)}`);
