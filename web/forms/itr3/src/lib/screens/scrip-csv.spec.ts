// Schedules 112A and 115AD through the engine's CSV import with ITR-3's column maps.
import { CSV_CELL_COUNT, CSV_HEADER_MISMATCH, CSV_NO_ROWS, csvTemplate, csvTemplateName } from 'orvane-shared/lib/screens/csv-import';
import type { ToastData } from 'orvane-shared/lib/screens/dialogs';
import { EditScreenModel } from 'orvane-shared/lib/screens/edit-screen';
import { wholePassITR3 } from '../rules/engine-testing';
import { csvMapITR3$2, csvMapITR3$3 } from './itr3-screens';

const T112A = 'Schedule112A.Schedule112ADtls';
const T115AD = 'Schedule115AD.Schedule115ADDtls';
const FS = 'PartA_GEN1.FilingStatus.';
const COLUMNS: Record<string, string[]> = { [T112A]: csvMapITR3$3[T112A], [T115AD]: csvMapITR3$2[T115AD] };

function screen(section: string, inputs: Record<string, unknown> = {}) {
  const engine = wholePassITR3({ [`${FS}ResidentialStatus`]: 'NRI', [`${FS}FiiFpiFlag`]: section === 'Schedule115AD' ? 'Y' : 'N', ...inputs });
  const toasts: ToastData[] = [];
  const model = new EditScreenModel(engine, { title: ` ITR3 ${section}`, pageKey: section, rootId: section, formId: section }, {
    toast: (t) => toasts.push(t), saveDraft: () => true, confirmTile: () => undefined, back: () => undefined,
  });
  model.init();
  const header = (table: string) => csvTemplate(engine.fields, table, COLUMNS[table]);
  return { engine, model, toasts, header };
}

// 14 cells: BE, ISIN, name, 100 shares at 550, the computed columns left for the rules, cost 30000, value 400, expenses 500.
const line = (isin = 'INE002A01018', units = '100') => ['BE', isin, 'Reliance', units, '550', '55000', '40000', '30000', '40000', '400', '40000', '500', '40500', '14500'].join(',');
const KEPT = { [`${T112A}.0.ShareOnOrBefore`]: 'AE', [`${T112A}.0.TotSaleValue`]: 999, [`${T112A}.0.AcquisitionCost`]: 0, [`${T112A}.0.ExpExclCnctTransfer`]: 0 };

describe('ITR-3 Schedules 112A and 115AD: CSV', () => {
  it('both templates are named by their schedules; the 115AD headings differ in columns 7, 9 and 14', () => {
    const { engine, header } = screen('Schedule112A');
    expect(csvTemplateName(engine.fields, T112A)).toBe('Schedule 112A_template.csv');
    expect(csvTemplateName(engine.fields, T115AD)).toBe('Schedule 115AD(1)(b)(iii) Proviso_template.csv');
    const a = header(T112A).split('",');
    const b = header(T115AD).split('",');
    expect(a.map((h, i) => (h === b[i] ? '' : String(i + 1))).filter(Boolean)).toEqual(['7', '9', '14']);
  });

  it('imports a 112A file and computes its rows as typed ones', () => {
    const { engine, model, header, toasts } = screen('Schedule112A');
    expect(model.importCsv(T112A, COLUMNS[T112A], `${header(T112A)}\n${line()}\n${line('INE009A01021', '12.5')}`).imported).toBe(true);
    engine.triggerAllFormulae();
    expect(engine.record.getJsonDataByKey(`${T112A}.0.Balance`)).toBe(14500);
    expect(engine.record.getJsonDataByKey(`${T112A}.1.NumSharesUnits`)).toBe(12.5);
    expect(engine.record.getJsonDataByKey('ScheduleCGFor23.LongTermCapGain23.SaleOfEquityShareUs112A.BalanceCG')).toBe(
      engine.record.getJsonDataByKey('Schedule112A.Balance112A'),
    );
    expect(toasts).toEqual([]);
  });

  const refused: Array<[string, string, (h: string) => string, number, number]> = [
    ['a 112A template on 115AD', T115AD, () => `${screen('Schedule112A').header(T112A)}\n${line()}`, 3, 3],
    ['ISIN XX123', T112A, (h) => `${h}\n${line()}\n${line('XX123')}`, 0, 1],
    ['12.12345 shares', T112A, (h) => `${h}\n${line('INE002A01018', '12.12345')}`, 0, 1],
  ];
  it.each(refused)('%s is refused and leaves the rows as they were', (_n, table, file, headings, errors) => {
    const { engine, model, toasts, header } = screen(table === T112A ? 'Schedule112A' : 'Schedule115AD', table === T112A ? KEPT : {
      [`${T115AD}.0.ShareOnOrBefore`]: 'AE', [`${T115AD}.0.TotSaleValue`]: 999,
    });
    const before = JSON.stringify(engine.record.getJsonDataByKey(table));
    const r = model.importCsv(table, COLUMNS[table], file(header(table)));
    expect(r.imported).toBe(false);
    expect(r.errors.length).toBe(errors);
    if (errors && !_n.startsWith('a 112A')) expect(r.errors[0]).toMatchObject({ CNo: table === T112A && _n.startsWith('ISIN') ? 2 : 4, RNo: _n.startsWith('ISIN') ? 3 : 2 });
    expect(toasts.filter((t) => t.message === CSV_HEADER_MISMATCH).length).toBe(headings);
    expect(JSON.stringify(engine.record.getJsonDataByKey(table))).toBe(before);
  });

  it('a 15-cell line refuses the file; a heading and a line end change nothing; both say why', () => {
    const { engine, model, header } = screen('Schedule112A', KEPT);
    const before = JSON.stringify(engine.record.getJsonDataByKey(T112A));
    const bad = model.importCsv(T112A, COLUMNS[T112A], `${header(T112A)}\n${line()},x\n${line()}`);
    expect(bad.imported).toBe(false);
    expect(bad.errors.map((e) => [e.RNo, e.CNo, e.err[0]])).toEqual([[2, 15, CSV_CELL_COUNT]]);
    const empty = model.importCsv(T112A, COLUMNS[T112A], `${header(T112A)}\n`);
    expect(empty.imported).toBe(false);
    expect(empty.errors.map((e) => [e.RNo, e.err[0]])).toEqual([[2, CSV_NO_ROWS]]);
    expect(JSON.stringify(engine.record.getJsonDataByKey(T112A))).toBe(before);
  });
});
