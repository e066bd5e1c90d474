// ITR-2's CSV tables on the shared import: small files against the column
// maps and the field table's header texts.
import { applyCsv, checkCsv, csvTemplate, csvTemplateName, csvToasts, CSV_CELL_COUNT, CSV_HEADER_MISMATCH, CSV_REFUSED, isSafeFileName } from 'orvane-shared/lib/screens/csv-import';
import { registerITR2 } from '../rules/engine-testing';
import { csvMapITR2, csvMapITR2$1, csvMapITR2$2 } from './csv-maps';

const T112A = 'Schedule112A.Schedule112ADtls';
const COLS = csvMapITR2$2[T112A];
const engine = registerITR2('2026-07-15');
const HEADER = csvTemplate(engine.fields, T112A, COLS);
// A row as typed: category, ISIN, name, units, price, then the computed and typed amounts.
const ROW = ['BE', 'INE002A01018', 'Acme', '10', '2505', '', '', '20000', '', '2000', '', '50', '', ''];
const line = (cells: string[]) => cells.join(',');
const file = (...lines: string[]) => [HEADER, ...lines].join('\n');

describe('ITR-2 CSV tables', () => {
  it('has the column counts of each table', () => {
    expect(COLS).toHaveLength(14);
    expect(csvMapITR2$1['Schedule115AD.Schedule115ADDtls']).toHaveLength(14);
    expect(Object.values(csvMapITR2).map((c) => c.length)).toEqual([11, 12, 12, 8, 14, 12, 12, 13, 17, 11]);
    for (const [table, cols] of Object.entries({ ...csvMapITR2, ...csvMapITR2$1, ...csvMapITR2$2 })) {
      for (const c of cols) expect(engine.fields.has(`${table}.${c}`), `${table}.${c}`).toBe(true);
    }
  });

  const cases: Array<{ name: string; text: string; ok: boolean; rows: number; errors?: Array<[number, number]>; mismatches?: number }> = [
    { name: 'a line of 13 cells refuses the file, naming the missing column', text: file(line(ROW.slice(0, 13)), line(ROW)), ok: false, rows: 1, errors: [[14, 2]] },
    { name: 'a line ending with a comma as the template does passes', text: file(line(ROW) + ','), ok: true, rows: 1 },
    { name: 'a header in template order passes', text: file(line(ROW)), ok: true, rows: 1 },
    { name: 'a quoted value with a comma is one cell', text: file(line(['BE', 'INE002A01018', '"Acme, Ltd"', ...ROW.slice(3)]), line(ROW)), ok: true, rows: 2 },
    { name: '"INNOTREQUIRD" passes', text: file(line(['BE', 'INNOTREQUIRD', ...ROW.slice(2)])), ok: true, rows: 1 },
    { name: 'an ISIN not beginning with "IN" is listed with its column and row', text: file(line(ROW), line(['BE', 'US0378331005', ...ROW.slice(2)])), ok: false, rows: 2, errors: [[2, 3]] },
  ];
  it.each(cases)('$name', (c) => {
    const r = checkCsv(engine.fields, T112A, COLS, c.text);
    expect(r.ok).toBe(c.ok);
    expect(r.rows).toHaveLength(c.rows);
    expect(r.errors.map((e) => [e.CNo, e.RNo])).toEqual(c.errors ?? []);
    expect(r.headerMismatches).toHaveLength(c.mismatches ?? 0);
    expect(csvToasts(r).filter((t) => t.message === CSV_REFUSED)).toHaveLength(c.ok ? 0 : 1);
    if (c.name.startsWith('a line of 13')) expect(r.errors[0].err).toEqual([CSV_CELL_COUNT, { found: 13, expected: 14 }]);
  });

  it('refuses a header holding every text in another order, and imports nothing', () => {
    const eng = registerITR2('2026-07-15');
    eng.record.setJsonDataByKey(`${T112A}.0.ShareUnitName`, 'Kept');
    const texts = HEADER.split('",').filter(Boolean);
    const swapped = [texts[1], texts[0], ...texts.slice(2)].join('",') + '",';
    const r = checkCsv(eng.fields, T112A, COLS, `${swapped}\n${line(ROW)}`);
    expect(r.ok).toBe(false);
    expect(csvToasts(r).some((t) => t.message === CSV_HEADER_MISMATCH)).toBe(true);
    expect(applyCsv(eng.fields, eng.record, T112A, COLS, r)).toBe(false);
    expect(eng.record.getJsonDataByKey(`${T112A}.0.ShareUnitName`)).toBe('Kept');
  });

  it('a second import replaces the first', () => {
    const eng = registerITR2('2026-07-15');
    const first = checkCsv(eng.fields, T112A, COLS, file(line(ROW), line(ROW), line(ROW)));
    applyCsv(eng.fields, eng.record, T112A, COLS, first);
    const second = checkCsv(eng.fields, T112A, COLS, file(line(['AE', ...ROW.slice(1)])));
    applyCsv(eng.fields, eng.record, T112A, COLS, second);
    expect(eng.record.getJsonDataByKey(T112A)).toHaveLength(1);
    expect(eng.record.getJsonDataByKey(`${T112A}.0.ShareOnOrBefore`)).toBe('AE');
  });

  it('names the scrip templates by their schedules and those of Schedule FA by table name', () => {
    expect(csvTemplateName(engine.fields, T112A)).toBe('Schedule 112A_template.csv');
    expect(csvTemplateName(engine.fields, 'Schedule115AD.Schedule115ADDtls')).toBe('Schedule 115AD(1)(iii) proviso_template.csv');
    expect(csvTemplateName(engine.fields, 'ScheduleFA.DetailsOthAssets')).toMatch(/^D\. Details of any other Capital Asset .*2025_template\.csv$/);
    expect(HEADER.startsWith('"Share/Unit acquired (On or before / after 31st Jan 2018)(1a)","ISIN Code(2)",')).toBe(true);
  });

  it('gives every CSV table of the form a named template that is safe as a file name', () => {
    const tables = Object.keys({ ...csvMapITR2, ...csvMapITR2$1, ...csvMapITR2$2 });
    expect(tables).toHaveLength(12);
    const names = tables.map((t) => csvTemplateName(engine.fields, t));
    for (const [i, n] of names.entries()) {
      expect(isSafeFileName(n), n).toBe(true);
      expect(n.slice(0, -'_template.csv'.length).trim(), tables[i]).not.toBe('');
    }
    expect(new Set(names).size, 'one template name per table').toBe(tables.length);
  });

  it('computes the imported 112A rows as the same rows typed in', () => {
    const imported = registerITR2('2026-07-15');
    const r = checkCsv(imported.fields, T112A, COLS, file(line(ROW), line(['AE', ...ROW.slice(1)])));
    expect(applyCsv(imported.fields, imported.record, T112A, COLS, r)).toBe(true);
    imported.triggerAllFormulae();
    const typed = registerITR2('2026-07-15');
    [ROW, ['AE', ...ROW.slice(1)]].forEach((cells, i) =>
      cells.forEach((v, c) => {
        if (v === '') return;
        const t = typed.fields.get(`${T112A}.${COLS[c]}`)!.DataType;
        typed.record.setJsonDataByKey(`${T112A}.${i}.${COLS[c]}`, t === 'string' ? v : Number(v));
      }),
    );
    typed.triggerAllFormulae();
    const computed = ['TotSaleValue', 'CostAcqWithoutIndx', 'LTCGBeforelowerB1B2', 'TotFairMktValueCapAst', 'TotalDeductions', 'Balance'];
    for (const i of [0, 1]) {
      for (const c of computed) expect(imported.record.getJsonDataByKey(`${T112A}.${i}.${c}`), `${i}.${c}`).toEqual(typed.record.getJsonDataByKey(`${T112A}.${i}.${c}`));
    }
    expect(Number(imported.record.getJsonDataByKey(`${T112A}.0.TotSaleValue`))).toBe(25050);
  });
});
