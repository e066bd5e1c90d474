// The Tax Paid tables through the engine's CSV import with ITR-3's column map.
import { CSV_CELL_COUNT, CSV_HEADER_MISMATCH, CSV_NO_ROWS, csvTemplate, csvTemplateName } from 'orvane-shared/lib/screens/csv-import';
import type { ToastData } from 'orvane-shared/lib/screens/dialogs';
import { EditScreenModel } from 'orvane-shared/lib/screens/edit-screen';
import { wholePassITR3 } from '../rules/engine-testing';
import { csvMapITR3 } from './itr3-screens';

const TDS2 = 'ScheduleTDS2.TDSOthThanSalaryDtls';
const IT = 'ScheduleIT.TaxPayment';
const TOTAL = 'ScheduleTDS2.TotalTDSonOthThanSals';

function taxPaid(inputs: Record<string, unknown> = {}) {
  const engine = wholePassITR3(inputs);
  const toasts: ToastData[] = [];
  const model = new EditScreenModel(engine, { title: ' ITR3 Tax Paid', pageKey: 'TaxPaid', rootId: 'TaxPaid', formId: 'TaxPaid' }, {
    toast: (t) => toasts.push(t),
    saveDraft: () => true,
    confirmTile: () => undefined,
    back: () => undefined,
  });
  model.init();
  const header = (table: string) => csvTemplate(engine.fields, table, csvMapITR3[table]);
  return { engine, model, toasts, header };
}

// Two TDS2 rows: 18 cells each in the column map's order.
const tds2Row = (tan: string, deducted: number, claimed: number) =>
  ['S', '', '', tan, '94A', '', '', deducted, '', '', claimed, '', '', '', '', claimed * 10, 'OS', ''].join(',');
const ROWS = [tds2Row('DELA12345B', 5000, 3000), tds2Row('MUMA12345B', 800, 800)];
const KEPT = { [`${TDS2}.0.TDSCreditName`]: 'S', [`${TDS2}.0.TANOfDeductor`]: 'CHEA12345B', [`${TDS2}.0.TaxDeductCreditDtls.TaxClaimedOwnHands`]: 100 };

describe('ITR-3 Tax Paid CSV', () => {
  it('the template of TDS2 is its quoted headings, each followed by a comma, saved as "TDS 2_template.csv"', () => {
    const { engine, header } = taxPaid();
    expect(header(TDS2).split('",').length).toBe(19);
    expect(header(TDS2).endsWith(',')).toBe(true);
    expect(csvTemplateName(engine.fields, TDS2)).toBe('TDS 2_template.csv');
  });

  it('totals after an import equal those of the same rows typed in', () => {
    const csv = taxPaid(KEPT);
    expect(csv.model.importCsv(TDS2, csvMapITR3[TDS2], [csv.header(TDS2), ...ROWS].join('\r\n') + '\r\n').imported).toBe(true);
    const typed = wholePassITR3({
      ...Object.fromEntries([['DELA12345B', 5000, 3000], ['MUMA12345B', 800, 800]].flatMap(([tan, d, c], i) => [
        [`${TDS2}.${i}.TDSCreditName`, 'S'], [`${TDS2}.${i}.TANOfDeductor`, tan], [`${TDS2}.${i}.TDSSection`, '94A'],
        [`${TDS2}.${i}.TaxDeductCreditDtls.TaxDeductedOwnHands`, d], [`${TDS2}.${i}.TaxDeductCreditDtls.TaxClaimedOwnHands`, c],
        [`${TDS2}.${i}.GrossAmount`, Number(c) * 10], [`${TDS2}.${i}.HeadOfIncome`, 'OS'],
      ])),
    });
    expect(csv.engine.record.getJsonDataByKey(TOTAL)).toBe(3800);
    expect(csv.engine.record.getJsonDataByKey(TOTAL)).toBe(typed.record.getJsonDataByKey(TOTAL));
    // A computed column keeps the file's value until its inputs change or the return is recomputed.
    expect(csv.engine.record.getJsonDataByKey(`${TDS2}.0.AmtCarriedFwd`)).toBe(0);
    csv.engine.triggerAllFormulae();
    expect(csv.engine.record.getJsonDataByKey(`${TDS2}.0.AmtCarriedFwd`)).toBe(typed.record.getJsonDataByKey(`${TDS2}.0.AmtCarriedFwd`));
    expect(csv.toasts).toEqual([]);
  });

  const refused: Array<[string, (h: string) => string, number, number]> = [
    ['a missing heading', (h) => h.replace('"BSR Code",', '') + '\n0510308,2026-03-15,12,500', 1, 1],
    ['one bad cell', (h) => `${h}\n0510308,2026-03-15,12,500\nBAD,2026-03-15,12,500`, 0, 1],
  ];
  it.each(refused)('%s leaves the table as it was', (_, file, headerToasts, errors) => {
    const { engine, model, toasts, header } = taxPaid({ [`${IT}.0.BSRCode`]: '0510308', [`${IT}.0.Amt`]: 999 });
    const before = JSON.stringify(engine.record.getJsonDataByKey(IT));
    const r = model.importCsv(IT, csvMapITR3[IT], file(header(IT)));
    expect(r.imported).toBe(false);
    expect(r.errors.length).toBe(errors);
    expect(toasts.filter((t) => t.message === CSV_HEADER_MISMATCH).length).toBe(headerToasts);
    expect(JSON.stringify(engine.record.getJsonDataByKey(IT))).toBe(before);
    expect(engine.record.getJsonDataByKey('ScheduleIT.TotalTaxPayments')).toBe(999);
  });

  it("a line ending with the template's comma is a row; a line with a cell too many refuses the file", () => {
    const { engine, model, header } = taxPaid({ [`${IT}.0.Amt`]: 999 });
    const r = model.importCsv(IT, csvMapITR3[IT], `${header(IT)}\n0510308,2026-03-15,12,500,\n0510308,2026-03-16,13,700,x`);
    expect(r.imported).toBe(false);
    expect(r.errors.map((e) => [e.RNo, e.CNo, e.err[0]])).toEqual([[3, 5, CSV_CELL_COUNT]]);
    expect(engine.record.getJsonDataByKey('ScheduleIT.TotalTaxPayments')).toBe(999);
    expect(model.importCsv(IT, csvMapITR3[IT], `${header(IT)}\n0510308,2026-03-15,12,500,\n0510308,2026-03-16,13,700`).imported).toBe(true);
    expect(engine.record.getJsonDataByKey('ScheduleIT.TotalTaxPayments')).toBe(1200);
  });

  it('the heading line alone, or followed by a line end, changes nothing and says why', () => {
    const { engine, model, header } = taxPaid({ [`${IT}.0.Amt`]: 999 });
    for (const text of [header(IT), header(IT) + '\n', header(IT) + '\r\n']) {
      const r = model.importCsv(IT, csvMapITR3[IT], text);
      expect(r.imported).toBe(false);
      expect(r.errors.map((e) => [e.RNo, e.err[0]])).toEqual([[2, CSV_NO_ROWS]]);
      expect(engine.record.getJsonDataByKey('ScheduleIT.TotalTaxPayments')).toBe(999);
    }
  });
});
