import { applyCsv, checkCsv, checkCsvCell, csvRowObjects, csvTemplate, csvTemplateName, csvToasts, CSV_CELL_COUNT, CSV_HEADER_COLUMN, CSV_HEADER_MISMATCH, CSV_NO_ROWS, CSV_NOT_A_CODE, CSV_NOT_A_NUMBER, CSV_REFUSED, CSV_UNCLOSED_QUOTE, isSafeFileName } from './csv-import';
import { screensEngine, TABLE } from './screens-fixture';

const COLS = ['Name', 'Value', 'Kind'];
const HEADER = '"Name","Value","Kind",';

describe('CSV import', () => {
  // errors: [column, line] of each, the header being line 1.
  const cases: Array<{ name: string; text: string; ok: boolean; rows: number; errors?: Array<[number, number]>; mismatches?: number }> = [
    { name: 'LF ends', text: `${HEADER}\nAnil,10,A\nBina,20,B`, ok: true, rows: 2 },
    { name: 'CR LF ends are one line end each', text: `${HEADER}\r\nAnil,10,A\r\nBina,-5,B\r\n`, ok: false, rows: 2, errors: [[2, 3]] },
    { name: 'one cell too many refuses the file at that line, later lines are still checked', text: `${HEADER}\nAnil,10,A,x\nBina,-5,B`, ok: false, rows: 1, errors: [[4, 2], [2, 3]] },
    { name: 'one cell too few names the first missing column', text: `${HEADER}\nAnil,10\nBina,5,B`, ok: false, rows: 1, errors: [[3, 2]] },
    { name: '"12,5" splits into two cells', text: `${HEADER}\nAnil,12,5,A\nBina,1,A`, ok: false, rows: 1, errors: [[4, 2]] },
    { name: 'a trailing comma as the template writes it ends the line', text: `${HEADER}\nAnil,10,A,\nBina,20,B,`, ok: true, rows: 2 },
    { name: 'a quoted cell is read without its quotes', text: `${HEADER}\n"Anil",1,A`, ok: true, rows: 1 },
    // The fixture's names take letters and blanks only: the whole cell, comma and all, meets that check.
    { name: 'a quoted cell holding a comma is one cell', text: `${HEADER}\n"Anil, Rao",1,A`, ok: false, rows: 1, errors: [[1, 2]] },
    { name: 'a line break inside quotes belongs to the cell, later line numbers count the file\'s lines', text: `${HEADER}\n"Anil\r\nRao",1,A\nBina,-5,B`, ok: false, rows: 2, errors: [[1, 2], [2, 4]] },
    { name: 'empty lines are no rows and still count as lines', text: `${HEADER}\n\nAnil,1,A\n\nBina,-5,B\n`, ok: false, rows: 2, errors: [[2, 5]] },
    { name: 'a quote never closed refuses the file at the line it opens', text: `${HEADER}\nAnil,1,A\nBina,"5,B\nChitra,1,A`, ok: false, rows: 1, errors: [[2, 3]] },
    { name: 'a text in a coded column names the line and column', text: `${HEADER}\nAnil,1,A\nBina,1,Gamma`, ok: false, rows: 2, errors: [[3, 3]] },
    { name: 'header in template order with texts after it passes', text: `"Name","Value","Kind",Extra\nAnil,1,A`, ok: true, rows: 1 },
    { name: 'header holding every text in another order is refused', text: `"Kind","Value","Name",\nAnil,1,A`, ok: false, rows: 1, errors: [[2, 1], [3, 1]], mismatches: 2 },
    { name: 'header missing a column is refused', text: `"Name","Kind",\nAnil,1,A`, ok: false, rows: 1, errors: [[2, 1]], mismatches: 1 },
    { name: 'empty cells pass', text: `${HEADER}\n,,`, ok: true, rows: 1 },
  ];
  it.each(cases)('$name', (c) => {
    const eng = screensEngine();
    const r = checkCsv(eng.fields, TABLE, COLS, c.text);
    expect(r.ok).toBe(c.ok);
    expect(r.rows.length).toBe(c.rows);
    expect(r.errors.map((e) => [e.CNo, e.RNo])).toEqual(c.errors ?? []);
    expect(r.headerMismatches.length).toBe(c.mismatches ?? 0);
    r.errors.forEach((e) => expect(e.err[0]).not.toBe(''));
  });

  it.each([
    ['a quoted address with commas', '"12, George St, Sydney"', '12, George St, Sydney'],
    ['doubled quotes', '"The ""Old"" House"', 'The "Old" House'],
    ['a line break inside quotes', '"Flat 4\nGeorge St"', 'Flat 4\nGeorge St'],
    ['an empty quoted cell', '""', ''],
    ['a quote inside an unquoted cell stays', 'O"Neil', 'O"Neil'],
  ])('%s imports whole', (_, cell, value) => {
    const r = checkCsv(screensEngine().fields, TABLE, COLS, `${HEADER}\n${cell},1,A\n`);
    expect(r.rows).toEqual([[value, '1', 'A']]);
    // The fixture's name pattern may refuse the text; the line itself is whole.
    expect(r.errors.filter((e) => e.CNo !== 1)).toEqual([]);
  });

  it('a clean file replaces the stored table, also with fewer rows; empty numbers become 0', () => {
    const eng = screensEngine();
    for (let i = 0; i < 3; i++) eng.record.setJsonDataByKey(`${TABLE}.${i}.Name`, `Old`);
    const r = checkCsv(eng.fields, TABLE, COLS, `${HEADER}\r\nNew,,A\r\n`);
    expect(applyCsv(eng.fields, eng.record, TABLE, COLS, r)).toBe(true);
    expect(eng.record.getJsonDataByKey(TABLE)).toEqual([{ Name: 'New', Value: 0, Kind: 'A' }]);
    expect(csvToasts(r)).toEqual([]);
  });

  // Each refused file: the table keeps its rows, and the first error names the line, the column and why.
  const refused: Array<[string, string, { CNo: number; RNo: number; key: string; column?: string }]> = [
    ['the header alone', HEADER, { CNo: 1, RNo: 2, key: CSV_NO_ROWS }],
    ['the header and a line end, as a sheet saves the empty template', `${HEADER}\r\n`, { CNo: 1, RNo: 2, key: CSV_NO_ROWS }],
    ['the header and empty lines', `${HEADER}\n\n\n`, { CNo: 1, RNo: 2, key: CSV_NO_ROWS }],
    ['an empty file', '', { CNo: 1, RNo: 1, key: CSV_HEADER_COLUMN, column: 'Name' }],
    ['a line of the wrong cell count', `${HEADER}\nAnil,1,A\nBina,1`, { CNo: 3, RNo: 3, key: CSV_CELL_COUNT, column: 'Kind' }],
    ['every line of the wrong cell count', `${HEADER}\nAnil,1,A,x,\nBina,1,A,y,`, { CNo: 4, RNo: 2, key: CSV_CELL_COUNT }],
    ['a quote never closed', `${HEADER}\nAnil,1,A\n"Bina,1,A\n`, { CNo: 1, RNo: 3, key: CSV_UNCLOSED_QUOTE, column: 'Name' }],
    ['a text in a coded column', `${HEADER}\nAnil,1,Alpha`, { CNo: 3, RNo: 2, key: CSV_NOT_A_CODE, column: 'Kind' }],
    ['a text in an amount column', `${HEADER}\nAnil,ten,A`, { CNo: 2, RNo: 2, key: CSV_NOT_A_NUMBER, column: 'Value' }],
  ];
  it.each(refused)('%s is refused with its line, column and reason; the table is left as it was', (_, text, first) => {
    const eng = screensEngine();
    eng.record.setJsonDataByKey(`${TABLE}.0.Name`, 'Old');
    eng.record.setJsonDataByKey(`${TABLE}.0.Value`, 700);
    const before = JSON.stringify(eng.record.getJsonDataByKey(TABLE));
    const r = checkCsv(eng.fields, TABLE, COLS, text);
    expect(r.ok).toBe(false);
    expect(r.rows.length === 0 || r.errors.length > 0).toBe(true);
    const e = r.errors[0];
    expect({ CNo: e.CNo, RNo: e.RNo, key: e.err[0], ...(first.column ? { column: e.column } : {}) }).toEqual(first);
    expect(applyCsv(eng.fields, eng.record, TABLE, COLS, r)).toBe(false);
    expect(JSON.stringify(eng.record.getJsonDataByKey(TABLE))).toBe(before);
    expect(csvToasts(r).some((t) => t.message === CSV_REFUSED && t.icon === 'error')).toBe(true);
  });

  it('a code message names the cell and the codes the column takes', () => {
    const eng = screensEngine();
    expect(checkCsvCell(eng.fields, `${TABLE}.Kind`, eng.fields.get(`${TABLE}.Kind`)!, 'Alpha')).toEqual([CSV_NOT_A_CODE, { value: 'Alpha', codes: 'A, B' }]);
    expect(checkCsvCell(eng.fields, `${TABLE}.Kind`, eng.fields.get(`${TABLE}.Kind`)!, 'B')[0]).toBe('');
    // Stored as written, a code with a blank would be no code.
    expect(checkCsvCell(eng.fields, `${TABLE}.Kind`, eng.fields.get(`${TABLE}.Kind`)!, ' B')[0]).toBe(CSV_NOT_A_CODE);
  });

  it('the template, filled and uploaded again, is accepted', () => {
    const eng = screensEngine();
    const template = csvTemplate(eng.fields, TABLE, COLS);
    for (const filled of [`${template}\nAnil,10,A`, `${template}\r\nAnil,10,A,\r\n`, `${template.slice(0, -1)}\nAnil,10,A\n`]) {
      const r = checkCsv(eng.fields, TABLE, COLS, filled);
      expect(r.errors).toEqual([]);
      expect(r.rows).toEqual([['Anil', '10', 'A']]);
    }
  });

  it('a failing cell leaves the stored table as it was', () => {
    const eng = screensEngine();
    eng.record.setJsonDataByKey(`${TABLE}.0.Name`, 'Old');
    const before = JSON.stringify(eng.record.getJsonDataByKey(TABLE));
    const r = checkCsv(eng.fields, TABLE, COLS, `${HEADER}\nNew,5000,A`);
    expect(applyCsv(eng.fields, eng.record, TABLE, COLS, r)).toBe(false);
    expect(JSON.stringify(eng.record.getJsonDataByKey(TABLE))).toBe(before);
    expect(r.errors).toEqual([{ CNo: 2, RNo: 2, err: ['common.errors.basic.2.number', { max: 1000 }], column: 'Value' }]);
  });

  // Whole-rupee column from 0 to 1000, and an amount column that takes any sign and decimals.
  const WHOLE = `${TABLE}.Value`;
  const SIGNED = `${TABLE}.Delta`;
  const cellCases: Array<[string, string, string]> = [
    [WHOLE, 'ten thousand', CSV_NOT_A_NUMBER],
    [WHOLE, '12abc', CSV_NOT_A_NUMBER],
    [WHOLE, '1e3', CSV_NOT_A_NUMBER],
    [WHOLE, '0x10', CSV_NOT_A_NUMBER],
    [WHOLE, '1,000', CSV_NOT_A_NUMBER],
    [WHOLE, '5 0', CSV_NOT_A_NUMBER],
    [WHOLE, '500', ''],
    [WHOLE, ' 500 ', ''],
    // Paise in a whole-rupee column would be cut off when stored: refused.
    [WHOLE, '12.5', 'common.errors.amount_whole_rupees'],
    [WHOLE, '-5', 'common.errors.basic.1.number'],
    [SIGNED, '-5', ''],
    [SIGNED, '+7.25', ''],
    [SIGNED, '-', CSV_NOT_A_NUMBER],
    [SIGNED, 'Infinity', CSV_NOT_A_NUMBER],
    [`${TABLE}.Name`, 'ten thousand', ''],
  ];
  it.each(cellCases)('cell check of %s: "%s"', (key, cell, expected) => {
    const eng = screensEngine();
    eng.fields.set(SIGNED, { ...eng.fields.get(WHOLE)!, DataType: 'number', Min: 0, Max: 0 });
    expect(checkCsvCell(eng.fields, key, eng.fields.get(key)!, cell)[0]).toBe(expected);
  });

  it('a word in an amount cell refuses the file with its line and column; the table keeps its rows', () => {
    const eng = screensEngine();
    eng.record.setJsonDataByKey(`${TABLE}.0.Name`, 'Old');
    eng.record.setJsonDataByKey(`${TABLE}.0.Value`, 700);
    const before = JSON.stringify(eng.record.getJsonDataByKey(TABLE));
    const r = checkCsv(eng.fields, TABLE, COLS, `${HEADER}\nAnil,10,A\nBina,ten thousand,B\nChitra,1,00,000,A\n`);
    expect(r.ok).toBe(false);
    // Indian grouping commas split the cell, so that line has too many cells.
    expect(r.errors).toEqual([
      { CNo: 2, RNo: 3, err: [CSV_NOT_A_NUMBER, {}], column: 'Value' },
      { CNo: 4, RNo: 4, err: [CSV_CELL_COUNT, { found: 5, expected: 3 }] },
    ]);
    expect(applyCsv(eng.fields, eng.record, TABLE, COLS, r)).toBe(false);
    expect(JSON.stringify(eng.record.getJsonDataByKey(TABLE))).toBe(before);
  });

  it('rows are typed by the field table and nested column paths build nested rows', () => {
    const eng = screensEngine();
    expect(csvRowObjects(eng.fields, TABLE, ['Name', 'Value', 'Sub.Kind'], [['A', '12', 'B'], ['', '', '']])).toEqual([
      { Name: 'A', Value: 12, Sub: { Kind: 'B' } },
      { Name: '', Value: 0, Sub: { Kind: '' } },
    ]);
  });

  it('a failure while storing puts the old table back and is thrown on', () => {
    const eng = screensEngine();
    eng.record.setJsonDataByKey(`${TABLE}.0.Name`, 'Old');
    eng.record.setJsonDataByKey(`${TABLE}.1.Name`, 'Older');
    const before = JSON.stringify(eng.record.getJsonDataByKey(TABLE));
    const set = eng.record.setJsonDataByKey.bind(eng.record);
    let calls = 0;
    eng.record.setJsonDataByKey = (key, value) => {
      if (key === TABLE && calls++ === 0) throw new Error('full');
      set(key, value);
    };
    const r = checkCsv(eng.fields, TABLE, COLS, `${HEADER}\nNew,5,A`);
    expect(() => applyCsv(eng.fields, eng.record, TABLE, COLS, r)).toThrow('full');
    expect(JSON.stringify(eng.record.getJsonDataByKey(TABLE))).toBe(before);
  });

  it('header mismatches toast once per missing column', () => {
    const r = checkCsv(screensEngine().fields, TABLE, COLS, `Foo\nA,1,A`);
    expect(csvToasts(r)).toEqual([...COLS.map(() => ({ message: CSV_HEADER_MISMATCH, icon: 'error' })), { message: CSV_REFUSED, icon: 'error' }]);
  });

  it('template is the quoted header only, quotes doubled, each name followed by a comma', () => {
    const eng = screensEngine();
    expect(csvTemplate(eng.fields, TABLE, COLS)).toBe(HEADER);
    eng.fields.get(`${TABLE}.Name`)!.FieldName = 'Name "as" given';
    expect(csvTemplate(eng.fields, TABLE, ['Name'])).toBe('"Name ""as"" given",');
    expect(csvTemplateName(eng.fields, TABLE)).toBe('Rows_template.csv');
  });
});

describe('CSV template file name', () => {
  const named = (table: string, group: string) => {
    const eng = screensEngine();
    eng.fields.get(TABLE)!.FieldName = table;
    if (eng.fields.get('Pg')) eng.fields.get('Pg')!.FieldName = group;
    else eng.fields.set('Pg', { ...eng.fields.get(TABLE)!, FieldName: group });
    return eng.fields;
  };

  it.each([
    ['the table own name', 'TDS 2', 'Schedule', 'TDS 2_template.csv'],
    ['a nameless table takes its schedule name', '', 'Schedule 112A', 'Schedule 112A_template.csv'],
    ['a blank name counts as none', '   ', 'Schedule 115AD(1)(iii) proviso', 'Schedule 115AD(1)(iii) proviso_template.csv'],
    ['no name anywhere: the id', '', '', 'Rows_template.csv'],
    ['slashes, colons and quotes become dashes', 'A/B: "C"', '', 'A-B- -C-_template.csv'],
    ['a leading dot is dropped', '.hidden', '', 'hidden_template.csv'],
  ])('%s', (_case, table, group, name) => {
    expect(csvTemplateName(named(table, group), TABLE)).toBe(name);
    expect(isSafeFileName(name)).toBe(true);
  });

  it('a row id finds the table name too', () => {
    expect(csvTemplateName(named('Rows kept', ''), `${TABLE}.3`)).toBe('Rows kept_template.csv');
  });

  it('a long name is cut to fit 255 bytes, also in Devanagari', () => {
    for (const long of ['x'.repeat(400), 'अ'.repeat(200)]) {
      const name = csvTemplateName(named(long, ''), TABLE);
      expect(name.endsWith('_template.csv')).toBe(true);
      expect(new TextEncoder().encode(name).length).toBeLessThanOrEqual(255);
      expect(isSafeFileName(name)).toBe(true);
    }
  });

  it.each(['', '   ', 'a/b.csv', '.csv', 'a\u0000b'])('%j is not a safe file name', (n) => {
    expect(isSafeFileName(n)).toBe(false);
  });
});
