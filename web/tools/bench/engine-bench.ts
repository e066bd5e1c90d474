// Synthetic form of about 4,000 fields with a 1,000-row table: times the
// whole-return recomputation, one change with its dependants, and a full
// export with sealing.

import { FormEngine } from '../../shared/src/lib/engine/engine';
import { toDecimal } from '../../shared/src/lib/engine/record';
import { buildForm, blockSpec, CREATION_MEMBERS, FieldSpec, FORM_BLOCK_MEMBERS } from '../../shared/src/lib/engine/testing/form-builder';

const SECTIONS = 30;
const PER_SECTION = 130;
const ROWS = 1000;

const eng = new FormEngine({ assessmentYear: '2026', routingAy: '26', softwareId: 'SW12345678', digest: { key: 'BenchDigestKey16', iteration: 3 } });
const n = (id: string) => toDecimal(eng.record.getJsonDataByKey(id));
const row = (name: string) => /\.(\d+)\./.exec(name)![1];

const specs: FieldSpec[] = [blockSpec('CreationInfo', CREATION_MEMBERS, false), blockSpec('Form_ITR2', FORM_BLOCK_MEMBERS, false)];
specs.push({
  key: 'ScheduleS',
  type: 'object',
  children: [
    {
      key: 'ScheduleS.Rows',
      type: 'array',
      children: [
        { key: 'ScheduleS.Rows.A', type: 'integer', affects: ['ScheduleS.Rows.B'] },
        { key: 'ScheduleS.Rows.B', type: 'integer', affects: ['ScheduleS.Rows.C'], formula: (e) => n(`ScheduleS.Rows.${row(e.name)}.A`) * 2 },
        { key: 'ScheduleS.Rows.C', type: 'integer', affects: ['ScheduleS.Total'], formula: (e) => n(`ScheduleS.Rows.${row(e.name)}.B`) + 1 },
        { key: 'ScheduleS.Rows.D', type: 'string' },
        { key: 'ScheduleS.Rows.E', type: 'integer', affects: Array.from({ length: SECTIONS * 10 }, (_, i) => `S${Math.floor(i / 10)}.F${(i % 10) * 13}`) },
      ],
    },
    {
      key: 'ScheduleS.Total',
      type: 'integer',
      // The total feeds the chains of one section; the row column E feeds all
      // sections (the worst case, where one cell reaches the whole form).
      affects: Array.from({ length: 10 }, (_, i) => `S0.F${i * 13}`),
      formula: () => {
        const rows = eng.record.getJsonDataByKey('ScheduleS.Rows') as Array<Record<string, unknown>>;
        let s = 0;
        for (const r of rows) s += toDecimal(r['C']);
        return s;
      },
    },
  ],
});
for (let k = 0; k < SECTIONS; k++) {
  const children: FieldSpec[] = [];
  for (let j = 0; j < PER_SECTION; j++) {
    const key = `S${k}.F${j}`;
    // Chains of 13 fields, each fed by the table total: depths like a real form's.
    const next = (j + 1) % 13 !== 0 && j + 1 < PER_SECTION ? [`S${k}.F${j + 1}`] : [];
    const prev = j % 13 !== 0 ? `S${k}.F${j - 1}` : k === 0 ? 'ScheduleS.Total' : 'ScheduleS.Rows.0.E';
    children.push({ key, type: 'integer', affects: next, formula: () => n(prev) + 1 });
  }
  specs.push({ key: `S${k}`, type: 'object', children });
}
const def = buildForm('ITR2', specs);
eng.register(def);

const rows = Array.from({ length: ROWS }, (_, i) => ({ A: i, D: `row ${i}`, E: i * 3 }));
eng.importReturn(JSON.stringify({ ITR: { ITR2: { ScheduleS: { Rows: rows } } } }));

const time = (label: string, target: number, f: () => void) => {
  f(); // warm-up
  const runs = 5;
  const t: number[] = [];
  for (let i = 0; i < runs; i++) {
    const s = performance.now();
    f();
    t.push(performance.now() - s);
  }
  t.sort((a, b) => a - b);
  const median = t[Math.floor(runs / 2)];
  console.log(`${label.padEnd(32)} median ${median.toFixed(1)} ms  (target < ${target} ms) ${median < target ? 'ok' : 'SLOW'}`);
};

console.log(`fields: ${def.fields.size}, table rows: ${ROWS}`);
time('triggerAllFormulae', 500, () => eng.triggerAllFormulae());
let v = 0;
time('one change with its dependants', 16, () => eng.change('ScheduleS.Rows.500.A', ++v));
time('one change reaching all fields', 16, () => eng.change('ScheduleS.Rows.0.E', ++v));
time('export with sealing', 200, () => eng.exportReturn());
const last = `S${SECTIONS - 1}.F${PER_SECTION - 1}`;
console.log(`check: ${last} = ${eng.record.getJsonDataByKey(last)}`);
