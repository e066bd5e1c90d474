// Computation of a full ITR-3 return (business accounts, depreciation, salary,
// house property, other sources, 300 Schedule 112A rows, losses brought
// forward, tax payments, through total income and tax): the first whole pass
// of this fresh process and the warm median, target under 300 ms, and single
// changes with what depends on them, target under 16 ms. Formula runs are counted too: they do
// not drift with the machine's load as the times do.
import { loadavg } from 'node:os';
import type { FormEngine } from 'orvane-shared/lib/engine/engine';
import type { FieldElement } from 'orvane-shared/lib/engine/types';
import { fullReturnEngine, PAYMENTS, S112 } from './full-return';
import { against } from '../../../tools/bench/against';

const RUNS = 7;
const CHANGE_RUNS = 15;

/** One change of each kind, with a value for each run. */
const CHANGES: Array<[string, string, (i: number) => number]> = [
  ['a salary amount', 'ScheduleS.Salaries.0.Salarys.NatureOfSalary.OthersIncDtls.0.OthAmount', (i) => 910000 + i * 1000],
  ['a P&L expense', 'PARTA_PL.DebitsToPL.RentExpdr', (i) => 61000 + i * 100],
  ['a Schedule 112A row', `${S112}.150.TotSaleValue`, (i) => 200000 + i],
  ['a house-property rent', 'ScheduleHP.PropertyDetails.0.Rentdetails.AnnualLetableValue', (i) => 310000 + i * 1000],
];

/** Counts every formula the engine runs (a column's pass counts each of its cells). */
function countFormulas(engine: FormEngine): { runs: number } {
  const counter = { runs: 0 };
  for (const [key, rule] of engine.rules) {
    const formula = rule.Formula;
    const column = rule.ColumnFormula;
    const counted = (e: FieldElement) => (counter.runs++, formula(e));
    const columnCounted = column && { formula: counted, run: (elems: readonly FieldElement[]) => ((counter.runs += elems.length), column.run(elems)) };
    engine.rules.set(key, { ...rule, Formula: counted, ...(columnCounted && { ColumnFormula: columnCounted }) });
  }
  return counter;
}

const median = (xs: number[]) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const engine = fullReturnEngine();
const counter = countFormulas(engine);
const load = loadavg().map((x) => x.toFixed(1)).join(' ');

// The first pass of this process runs cold (nothing compiled or cached yet).
counter.runs = 0;
const f0 = performance.now();
engine.triggerAllFormulae();
const firstPass = performance.now() - f0;
const firstRuns = counter.runs;
const rows = (engine.record.getJsonDataByKey(S112) as unknown[]).length;
const payable = engine.record.getJsonDataByKey('PartB_TTI.TaxPaid.BalTaxPayable');
const refund = engine.record.getJsonDataByKey('PartB_TTI.Refund.RefundDue');

for (const [id] of CHANGES) {
  if (engine.record.getJsonDataByKey(id) === undefined) throw new Error(`the bench return has no ${id}`);
}
// The first change of each field in this fresh process, after the one whole pass a registration makes.
const firsts = CHANGES.map(([, id, value]) => {
  const f0 = performance.now();
  engine.change(id, value(CHANGE_RUNS));
  return performance.now() - f0;
});

const whole: number[] = [];
let wholeRuns = 0;
for (let i = 0; i < RUNS; i++) {
  counter.runs = 0;
  const t0 = performance.now();
  engine.triggerAllFormulae();
  whole.push(performance.now() - t0);
  wholeRuns = counter.runs;
}
console.log(
  `ITR-3 triggerAllFormulae of a full return (${rows} Schedule 112A rows, ${PAYMENTS} tax payments, accounts, depreciation, losses brought forward; ` +
    `payable ${payable}, refund ${refund}): first pass of a fresh process ${firstPass.toFixed(1)} ms (${firstRuns} formula runs); warm ` +
    `median ${median(whole).toFixed(1)} ms, min ${Math.min(...whole).toFixed(1)} ms over ${RUNS} passes, ${wholeRuns} formula runs ` +
    `(load average ${load})`,
);
against('ITR-3 full return, whole recompute, warm median', median(whole), 300, { digits: 1 });
let worstFirst = 0;
let worstWarm = 0;
let worstRatio = 0;
CHANGES.forEach(([what, id, value], c) => {
  const times: number[] = [];
  let runs = 0;
  for (let i = 0; i < CHANGE_RUNS; i++) {
    counter.runs = 0;
    const t0 = performance.now();
    engine.change(id, value(i));
    times.push(performance.now() - t0);
    runs = counter.runs;
  }
  worstFirst = Math.max(worstFirst, firsts[c]);
  worstWarm = Math.max(worstWarm, ...times);
  worstRatio = Math.max(worstRatio, firsts[c] / median(times));
  console.log(
    `ITR-3 change of ${what} with its dependants: first change in a fresh process ${firsts[c].toFixed(2)} ms; then median ` +
      `${median(times).toFixed(2)} ms, max ${Math.max(...times).toFixed(2)} ms over ${CHANGE_RUNS} changes, ${runs} formula runs`,
  );
});
against('ITR-3 full return, slowest first change of a field in a fresh process', worstFirst, 16, { digits: 2 });
against(`ITR-3 full return, slowest of the ${CHANGE_RUNS} changes after it`, worstWarm, 16, { digits: 2 });
// The cold cost of a first change, as a ratio to the warm ones: it does not move with the machine's speed.
against('ITR-3 full return, first change of a field / median of the changes after it (the worst field)', worstRatio, 1.5, { unit: '×', digits: 2 });
