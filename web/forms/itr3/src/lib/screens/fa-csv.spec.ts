// Schedule FA's ten tables through the engine's CSV import with `csvMapITR3$1`.
import { CSV_CELL_COUNT, CSV_HEADER_MISMATCH, CSV_NO_ROWS, CSV_NOT_A_CODE, csvTemplate, csvTemplateName } from 'orvane-shared/lib/screens/csv-import';
import type { ToastData } from 'orvane-shared/lib/screens/dialogs';
import { EditScreenModel } from 'orvane-shared/lib/screens/edit-screen';
import { wholePassITR3 } from '../rules/engine-testing';
import { csvMapITR3$1 } from './itr3-screens';

const A1 = 'ScheduleFA.DetailsForiegnBank';
const B = 'ScheduleFA.DetailsFinancialInterest';
const E = 'ScheduleFA.DetailsOfAccntsHvngSigningAuth';
const KEPT = { [`${A1}.0.Bankname`]: 'Kept Bank', [`${A1}.0.CountryCodeExcludingIndia`]: '2' };

function screen(inputs: Record<string, unknown> = {}) {
  const engine = wholePassITR3({ 'PartA_GEN1.FilingStatus.ResidentialStatus': 'RES', ...inputs });
  const toasts: ToastData[] = [];
  const model = new EditScreenModel(engine, { title: 'ITR3 Schedule FA', pageKey: 'ScheduleFA', rootId: 'ScheduleFA', formId: 'ScheduleFA' }, {
    toast: (t) => toasts.push(t), saveDraft: () => true, confirmTile: () => undefined, back: () => undefined,
  });
  model.init();
  const header = (table: string) => csvTemplate(engine.fields, table, csvMapITR3$1[table]);
  const load = (table: string, text: string) => model.importCsv(table, csvMapITR3$1[table], text);
  return { engine, toasts, header, load, rows: (t: string) => engine.record.getJsonDataByKey(t) as Array<Record<string, unknown>> };
}

// Table A1's 11 cells: the name left empty, the country's code, then the account.
const a1 = (country = '2', address = 'Main Street 1') => ['', country, 'First Bank', address, 'XXXXXX', 'AC1', 'OWNER', '2024-04-01', '-5000', '100', '7'].join(',');

describe('ITR-3 Schedule FA: CSV', () => {
  it('has a map for each of the ten tables, headed by the labels; E puts the country name after the ZIP code', () => {
    expect(Object.keys(csvMapITR3$1)).toHaveLength(10);
    const { engine, header } = screen();
    expect(csvTemplateName(engine.fields, A1)).toBe(
      'A1. Details of Foreign Depository Accounts held (including any beneficial interest) at any time during the calendar year ending as on 31st December, 2025_template.csv',
    );
    expect(header(A1).startsWith('"Country /Region name","Country Name and Code","Name of Financial institution",')).toBe(true);
    expect(header(A1)).toContain('"Peak Balance During the Period  (in rupees)",');
    expect(csvMapITR3$1[E].slice(2, 6)).toEqual(['CountryCodeExcludingIndia', 'ZipCode', 'CountryName', 'NameMentionedInAccnt']);
    expect(Object.values(csvMapITR3$1).map((c) => c.length)).toEqual([11, 12, 12, 8, 14, 12, 12, 13, 17, 11]);
  });

  it('imports a file with CR LF line ends; the names come from the codes on the next whole pass', () => {
    const { engine, load, rows, toasts } = screen(KEPT);
    const r = load(A1, `${screen().header(A1)}\r\n${a1()}\r\n${a1('61')}\r\n`);
    expect(r.imported).toBe(true);
    expect(toasts).toEqual([]);
    expect(rows(A1).map((x) => [x['CountryCodeExcludingIndia'], x['PeakBalanceDuringYear'], x['OwnerStatus']])).toEqual([['2', -5000, 'OWNER'], ['61', -5000, 'OWNER']]);
    engine.triggerAllFormulae();
    expect(rows(A1)[1]['CountryName']).not.toBe('');
  });

  it("takes a line with the template's trailing comma; an address holding an unquoted comma refuses the file at its line", () => {
    const { load, rows, header } = screen(KEPT);
    const r = load(A1, `${header(A1)}\n${a1()},\n${a1('2', 'Main Street, 1')}\n${a1('61')}`);
    expect(r.imported).toBe(false);
    expect(r.errors.map((e) => [e.RNo, e.CNo, e.err[0]])).toEqual([[3, 12, CSV_CELL_COUNT]]);
    expect(rows(A1).map((x) => x['Bankname'])).toEqual(['Kept Bank']);
    expect(load(A1, `${header(A1)}\n${a1()},\n${a1('2', '"Main Street, 1"')}\n${a1('61')}`).imported).toBe(true);
    expect(rows(A1).map((x) => [x['CountryCodeExcludingIndia'], x['AddressOfBank']])).toEqual([['2', 'Main Street 1'], ['2', 'Main Street, 1'], ['61', 'Main Street 1']]);
  });

  it("passes table B's template with its doubled heading", () => {
    const { load, rows, header } = screen();
    expect(header(B).split('"2(a). Country Name and Code",').length).toBe(3);
    const b = ['', '2', 'XXXXXX', 'Company', 'Entity', 'Address', 'DIRECT', '2020-01-01', '100', '-5', 'Dividend', '-5', 'OS', '1'].join(',');
    expect(load(B, `${header(B)}\n${b}`).imported).toBe(true);
    expect(rows(B)[0]).toMatchObject({ CountryCodeExcludingIndia: '2', NatureOfInt: 'DIRECT', TotalInvestment: 100, IncTaxSch: 'OS' });
  });

  const refused: Array<[string, (h: string) => string, number, number]> = [
    ['a country given by its label', (h) => `${h}\n${a1()}\n${a1('93-AFGHANISTAN')}`, 0, 1],
    ['a ZIP code of nine characters', (h) => `${h}\n${a1().replace('XXXXXX', '123456789')}`, 0, 1],
    ['a heading missing', (h) => `${h.replace('"Closing balance",', '')}\n${a1()}`, 1, 1],
  ];
  it.each(refused)('%s is refused and leaves the table as it was', (_n, file, headings, errors) => {
    const { engine, load, toasts, header } = screen(KEPT);
    const before = JSON.stringify(engine.record.getJsonDataByKey(A1));
    const r = load(A1, file(header(A1)));
    expect(r.imported).toBe(false);
    expect(r.errors.length).toBe(errors);
    if (errors && !_n.startsWith('a heading')) expect(r.errors[0]).toMatchObject({ CNo: _n.startsWith('a ZIP') ? 5 : 2, RNo: _n.startsWith('a ZIP') ? 2 : 3 });
    if (_n.startsWith('a country')) expect(r.errors[0].err[0]).toBe(CSV_NOT_A_CODE);
    expect(toasts.filter((t) => t.message === CSV_HEADER_MISMATCH).length).toBe(headings);
    expect(JSON.stringify(engine.record.getJsonDataByKey(A1))).toBe(before);
  });

  it('a heading alone, or with a line end, changes nothing and says there is no data line', () => {
    const { load, rows, header } = screen(KEPT);
    for (const text of [header(A1), `${header(A1)}\n`, `${header(A1)}\r\n`]) {
      const r = load(A1, text);
      expect(r.imported).toBe(false);
      expect(r.errors.map((e) => e.err[0])).toEqual([CSV_NO_ROWS]);
      expect(rows(A1)).toHaveLength(1);
    }
  });
});
