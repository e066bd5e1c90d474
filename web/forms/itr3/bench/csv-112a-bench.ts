// ITR-3's Schedule 112A with 1,000 rows: a CSV file through the import the
// screen runs (check, replace the table) with the recomputation of the return
// (target under 1 s), and one row edit with its dependants (target under 16 ms).
import { applyCsv, checkCsv, csvTemplate } from 'orvane-shared/lib/screens/csv-import';
import { registerITR3 } from '../src/lib/rules/engine-testing';
import { csvMapITR3$3 } from '../src/lib/screens/itr3-screens';

const TABLE = 'Schedule112A.Schedule112ADtls';
const COLS = csvMapITR3$3[TABLE];
const ROWS = 1000;
const RUNS = 5;

function file(header: string): string {
  const lines = [header];
  for (let i = 0; i < ROWS; i++) {
    const isin = `INE${String(i).padStart(9, '0')}`;
    lines.push([i % 2 ? 'AE' : 'BE', isin, `Scrip ${i}`, `${10 + (i % 50)}`, `${100 + (i % 900)}.5`, `${5000 + i}`, '', `${900 + i}`, '', `${95 + (i % 700)}.25`, '', `${i % 40}`, '', ''].join(','));
  }
  return lines.join('\n');
}

const median = (xs: number[]) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const imports: number[] = [];
const edits: number[] = [];
for (let run = 0; run < RUNS; run++) {
  const engine = registerITR3();
  const text = file(csvTemplate(engine.fields, TABLE, COLS));
  const t0 = performance.now();
  const result = checkCsv(engine.fields, TABLE, COLS, text);
  if (!result?.ok || !applyCsv(engine.fields, engine.record, TABLE, COLS, result)) throw new Error('the bench file was refused');
  engine.triggerAllFormulae();
  imports.push(performance.now() - t0);
  const t1 = performance.now();
  engine.change(`${TABLE}.${run * 2}.AcquisitionCost`, 1234);
  edits.push(performance.now() - t1);
}
console.log(
  `ITR-3 Schedule 112A, ${ROWS} rows: CSV import and recomputation median ${median(imports).toFixed(0)} ms (target < 1000 ms); ` +
    `one row edit with its dependants median ${median(edits).toFixed(1)} ms (target < 16 ms), over ${RUNS} runs`,
);
