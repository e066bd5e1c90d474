// Computation of a full ITR-2 return (every member filled, 500 Schedule 112A
// rows, 20 rows in each TDS table): the whole pass, target under 300 ms, and
// one change of a 112A row with what depends on it, the first in this fresh
// process and the 15 after it, target under 16 ms.
import type { JsonObject } from 'orvane-shared/lib/engine/record';
import { fullReturn } from '../src/lib/definition/full-return';
import { registerITR2 } from '../src/lib/rules/engine-testing';
import { against } from '../../../tools/bench/against';

const SCRIPS = 500;
const TDS_ROWS = 20;
const RUNS = 9;
const CHANGE_RUNS = 15;
const CHANGE = 'Schedule112A.Schedule112ADtls.250.TotSaleValue';

function benchReturn(): JsonObject {
  const doc = fullReturn();
  const part = (doc['ITR'] as JsonObject)['ITR2'] as JsonObject;
  const many = (holder: JsonObject, key: string, count: number) => {
    const [row] = holder[key] as JsonObject[];
    holder[key] = Array.from({ length: count }, () => structuredClone(row));
  };
  const s112A = part['Schedule112A'] as JsonObject;
  many(s112A, 'Schedule112ADtls', SCRIPS);
  (s112A['Schedule112ADtls'] as JsonObject[]).forEach((r, i) => {
    r['ISINCode'] = `INE${String(i).padStart(9, '0')}`;
    r['TotSaleValue'] = 100000 + i * 37;
  });
  many(part['ScheduleTDS1'] as JsonObject, 'TDSonSalary', TDS_ROWS);
  many(part['ScheduleTDS2'] as JsonObject, 'TDSOthThanSalaryDtls', TDS_ROWS);
  many(part['ScheduleTDS3'] as JsonObject, 'TDS3onOthThanSalDtls', TDS_ROWS);
  return doc;
}

const median = (xs: number[]) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const doc = JSON.stringify(benchReturn());
const engine = registerITR2('2026-07-15');
const refused = engine.importReturn(doc);
if (refused) throw new Error(`the bench return was refused: ${refused}`);
const rows = (engine.record.getJsonDataByKey('Schedule112A.Schedule112ADtls') as unknown[]).length;

// The first change in this fresh process, after the one whole pass a registration makes.
engine.triggerAllFormulae();
const f0 = performance.now();
engine.change(CHANGE, 200000 + CHANGE_RUNS);
const first = performance.now() - f0;

const whole: number[] = [];
for (let i = 0; i < RUNS; i++) {
  const t0 = performance.now();
  engine.triggerAllFormulae();
  whole.push(performance.now() - t0);
}
const change: number[] = [];
for (let i = 0; i < CHANGE_RUNS; i++) {
  const t0 = performance.now();
  engine.change(CHANGE, 200000 + i);
  change.push(performance.now() - t0);
}
console.log(
  `ITR-2 triggerAllFormulae of a full return (${rows} Schedule 112A rows, ${TDS_ROWS} rows per TDS table): median ${median(whole).toFixed(1)} ms, ` +
    `min ${Math.min(...whole).toFixed(1)} ms over ${RUNS} passes`,
);
against('ITR-2 full return, whole recompute, warm median', median(whole), 300, { digits: 1 });
console.log(
  `ITR-2 change of one Schedule 112A row with its dependants: first change in a fresh process ${first.toFixed(2)} ms; then median ` +
    `${median(change).toFixed(2)} ms, max ${Math.max(...change).toFixed(2)} ms over ${CHANGE_RUNS} changes`,
);
against('ITR-2 full return, first change of a Schedule 112A row in a fresh process', first, 16, { digits: 2 });
against(`ITR-2 full return, slowest of the ${CHANGE_RUNS} changes after it`, Math.max(...change), 16, { digits: 2 });
// The cold cost of a first change, as a ratio to the warm ones: it does not move with the machine's speed.
against('ITR-2 full return, first change of a Schedule 112A row / median of the changes after it', first / median(change), 1.5, { unit: '×', digits: 2 });
