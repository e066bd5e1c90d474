// A 2,000-row Schedule 112A file through the import the screen runs (check,
// replace the table) and a recomputation of the whole return; target under 2 s.
import { applyCsv, checkCsv, csvTemplate } from 'orvane-shared/lib/screens/csv-import';
import { registerITR2 } from '../src/lib/rules/engine-testing';
import { csvMapITR2$2 } from '../src/lib/screens/csv-maps';
import { scripFile } from './scrip-file';

const TABLE = 'Schedule112A.Schedule112ADtls';
const COLS = csvMapITR2$2[TABLE];
const ROWS = 2000;

const times: number[] = [];
let stored = 0;
for (let run = 0; run < 5; run++) {
  const engine = registerITR2('2026-07-15');
  const text = scripFile(csvTemplate(engine.fields, TABLE, COLS), ROWS);
  const t0 = performance.now();
  const result = checkCsv(engine.fields, TABLE, COLS, text);
  if (!result?.ok || !applyCsv(engine.fields, engine.record, TABLE, COLS, result)) throw new Error('the bench file was refused');
  engine.triggerAllFormulae();
  times.push(performance.now() - t0);
  stored = (engine.record.getJsonDataByKey(TABLE) as unknown[]).length;
}
times.sort((a, b) => a - b);
console.log(
  `ITR-2 Schedule 112A CSV import of ${ROWS} rows and recomputation: median ${times[2].toFixed(0)} ms, ` +
    `min ${times[0].toFixed(0)} ms, max ${times[4].toFixed(0)} ms over 5 runs (target < 2000 ms); rows stored: ${stored}`,
);
