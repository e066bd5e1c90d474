// The walk's own reading of a form: which row pages it has, the concrete id
// of a new row, the totals a cell feeds, the amounts it types.
import type { FieldMetaRecord, FieldTable } from '../../engine/types';
import type { ScreenSpec } from '../../form-kit/screen-table';
import { builtTables, concreteOf, rowPages, totalsFed, walkAmount } from './row-walk';

const meta = (DataType: string, AffectedIDs_Formula: string[] = []) => ({ DataType, AffectedIDs_Formula }) as unknown as FieldMetaRecord;
const FIELDS: FieldTable = new Map([
  ['S', meta('object')],
  ['S.T', meta('array')],
  ['S.T.Amt', meta('integer', ['S.T.Net', 'S.Flag'])],
  ['S.Flag', meta('string')],
  ['S.T.Net', meta('integer', ['S.Total', 'S.T.Sub.X'])],
  ['S.T.Sub', meta('array')],
  ['S.T.Sub.X', meta('integer', ['S.L.X', 'S.Total'])],
  ['S.Total', meta('integer')],
  ['S.L', meta('array')],
  ['S.L.X', meta('integer')],
]);
const screen = (fieldId: string, rowPage: boolean, grids: ScreenSpec['grids'] = []) => ({ fieldId, rowPage, grids }) as ScreenSpec;

describe('the row walk reads a form', () => {
  it('its row pages: detail pages, and the tables in place on other pages a person adds rows to', () => {
    const screens = [
      screen('S', false, [{ table: 'S.G' }, { table: 'S.F', fixedRows: true }, { table: 'S.O', shownOnly: true }, { table: 'S.B' }, { table: 'S.R', builtFrom: 'S.G' }]),
      screen('S.T', true, [{ table: 'S.T.Sub' }]),
    ];
    expect(rowPages(screens, { 'S.B': 'drawn by a panel' }).map((p) => [p.table, p.detail])).toEqual([['S.G', false], ['S.T', true]]);
    // A table built from another's is no row page: it is walked for what its rows leave to the person.
    expect(builtTables(screens).map((p) => [p.screen.fieldId, p.table, p.from])).toEqual([['S', 'S.R', 'S.G']]);
  });

  it.each([
    ['S.T', 3, 'S.T.3'],
    ['S.T.Sub', 0, 'S.T.0.Sub.0'],
    ['S.T.Sub.X', undefined, 'S.T.0.Sub.0.X'],
    ['S.Total', undefined, 'S.Total'],
  ])('the concrete id of %s (next row %s) is %s', (key, last, want) => expect(concreteOf(FIELDS, key, last)).toBe(want));

  it("a cell's totals are figures reached through the row's own computed cells, never inside a list, never a flag it decides", () => {
    expect(totalsFed(FIELDS, 'S.T.Amt', 'S.T')).toEqual(['S.Total']);
  });

  it('the amounts typed fall from 1,900 to 1,000 and stay there', () => {
    expect([0, 1, 8, 9, 20].map(walkAmount)).toEqual([1900, 1800, 1100, 1000, 1000]);
  });
});
