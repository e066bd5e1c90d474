// Schedule 112A with a row typed on its page: a file the page refuses (the header alone, as a sheet saves
// the empty template; a line of the wrong cell count; a text in a coded column) leaves the row and the
// schedule's totals as they were and says why; the template filled with a row replaces the table.
import { DynamicTranslateLoader } from 'orvane-shared/lib/root/dynamic-translate-loader';
import { csvTemplate, CSV_CELL_COUNT, CSV_NO_ROWS, CSV_NOT_A_CODE, CSV_REFUSED } from 'orvane-shared/lib/screens/csv-import';
import { JSONService } from 'orvane-shared/lib/engine/services/json.service';
import { mountTreeScreen } from 'orvane-shared/lib/screens/testing/mount-tree-screen';
import { CSV_MAPS } from './csv-maps';
import { ITR2_MOUNT, RESIDENT_RETURN } from './itr2-screen-testing';

const SCRIP = 'Schedule112A.Schedule112ADtls';
const COLUMNS = CSV_MAPS['Schedule112A'][SCRIP];
// 14 cells: category, ISIN, name, 10 units at 2505, cost 20000, value 2000 a unit, expenses 50; the rest computed.
const LINE = ['BE', 'INE009A01021', 'Infosys', '10', '2505', '', '', '20000', '', '2000', '', '50', '', ''].join(',');

function typedRow() {
  const app = mountTreeScreen(ITR2_MOUNT, RESIDENT_RETURN);
  const row = app.open(SCRIP, `${SCRIP}.0`);
  const typed: Record<string, string> = {
    ShareOnOrBefore: 'BE', ISINCode: 'INE002A01018', ShareUnitName: 'ACME', NumSharesUnits: '100', SalePricePerShareUnit: '550',
    AcquisitionCost: '30000', FairMktValuePerShareunit: '400',
  };
  for (const [c, v] of Object.entries(typed)) row.type(`${SCRIP}.0.${c}`, v);
  row.confirm();
  expect(row.messages()).toEqual([]);
  const page = app.open('Schedule112A');
  const upload = async (text: string) => {
    const input = page.el.querySelector(`[id="${SCRIP}_csv"]`) as HTMLInputElement;
    Object.defineProperty(input, 'files', { value: [new File([text], 'scrips.csv', { type: 'text/csv' })], configurable: true });
    await page.cmp.uploadCsvFile({ target: input } as unknown as Event);
  };
  return { app, upload, header: csvTemplate(JSONService.engine.fields, SCRIP, COLUMNS) };
}

describe('ITR-2 Schedule 112A: a CSV file uploaded onto a typed row', () => {
  afterEach(() => (DynamicTranslateLoader.ITR = ''));

  it.each([
    ['the header alone', (h: string) => h, [CSV_NO_ROWS, 2, 1]],
    ['the header and a line end', (h: string) => `${h}\r\n`, [CSV_NO_ROWS, 2, 1]],
    ['a line of the wrong cell count', (h: string) => `${h}\n${LINE}\n${LINE.split(',').slice(0, 13).join(',')}`, [CSV_CELL_COUNT, 3, 14]],
    ['a text in a coded column', (h: string) => `${h}\n${LINE.replace(/^BE/, 'Before 2018')}`, [CSV_NOT_A_CODE, 2, 1]],
  ])('%s leaves the row and the totals as they were, and says why', async (_, file, [key, line, column]) => {
    const { app, upload, header } = typedRow();
    const before = JSON.stringify(app.stored('Schedule112A'));
    expect(app.stored(SCRIP)).toHaveLength(1);
    expect(Number(app.stored('Schedule112A.SaleValue112A'))).toBe(55000);
    await upload(file(header));
    expect(JSON.stringify(app.stored('Schedule112A'))).toBe(before);
    const errors = app.csvErrors.mock.calls[0][0] as Array<{ err: [string]; RNo: number; CNo: number }>;
    expect(errors.map((e) => [e.err[0], e.RNo, e.CNo])).toContainEqual([key, line, column]);
    expect(app.toast).toHaveBeenCalledWith(CSV_REFUSED, 'error');
  });

  it('the template filled with a row, as a sheet saves it, replaces the table and its totals', async () => {
    const { app, upload, header } = typedRow();
    await upload(`${header}\r\n${LINE},\r\n`);
    expect(app.csvErrors).not.toHaveBeenCalled();
    expect(app.stored(`${SCRIP}.0.ISINCode`)).toBe('INE009A01021');
    expect(app.stored(SCRIP)).toHaveLength(1);
    expect(Number(app.stored('Schedule112A.SaleValue112A'))).toBe(25050);
  });
});
