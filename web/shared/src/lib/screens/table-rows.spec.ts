import {
  addRowId,
  deleteTickedRows,
  detailRoute,
  focusAfterDelete,
  getModifiedSlNo,
  GridRows,
  inCodeOrder,
  isAddDisabled,
  isDeleteDisabled,
  isEditDisabled,
  porcessforDD,
  rowDetailUrl,
  trimStoredRows,
} from './table-rows';
import { screensEngine, TABLE } from './screens-fixture';

function withRows(n: number) {
  const eng = screensEngine();
  for (let i = 0; i < n; i++) eng.record.setJsonDataByKey(`${TABLE}.${i}.Name`, `r${i}`);
  const names = () => (eng.record.getJsonDataByKey(TABLE) as Array<{ Name: string }>).map((r) => r.Name);
  return { eng, names };
}

describe('table rows', () => {
  it.each([
    [TABLE, 2, false],
    [TABLE, 3, true],
    [`${TABLE}`, 4, true],
    ['Pg.Unknown', 100, false],
  ])('add on %s with %i rows disabled: %s', (id, rows, disabled) => {
    const eng = screensEngine();
    expect(isAddDisabled(eng.fields, id, rows)).toBe(disabled);
  });

  it.each([
    [[false, false], true, true],
    [[true, false], false, false],
    [[true, true], true, false],
  ])('ticks %j: edit disabled %s, delete disabled %s', (ticked, edit, del) => {
    expect(isEditDisabled(ticked)).toBe(edit);
    expect(isDeleteDisabled(ticked)).toBe(del);
  });

  it('Add opens the row after the stored ones; Back without Save keeps the count', () => {
    const { eng } = withRows(3);
    expect(addRowId(eng.record, TABLE)).toBe(`${TABLE}.3`);
    expect((eng.record.getJsonDataByKey(TABLE) as unknown[]).length).toBe(3);
    expect(rowDetailUrl('/itr1/pg', TABLE, `${TABLE}.3`)).toBe('/itr1/pg/pg-rows/Pg.Rows.3');
    expect(detailRoute('PartB_TTI.Refund.BankAccountDtls.AddtnlBankDetails')).toBe('refund-bankaccountdtls-addtnlbankdetails');
    expect(detailRoute('Single')).toBe('single');
  });

  it('deleting rows 1 and 3 of 4 deletes 3 first and leaves the former rows 0 and 2', () => {
    const { eng, names } = withRows(4);
    expect(deleteTickedRows(eng.record, TABLE, [false, true, false, true])).toEqual([3, 1]);
    expect(names()).toEqual(['r0', 'r2']);
  });

  it.each([
    [[3], 4, `${TABLE}_add_another`],
    [[1, 3], 4, `${TABLE}_add_another`],
    [[1], 4, `${TABLE}.2_cb`],
    [[], 4, ''],
  ])('focus after deleting %j of %i rows: %s', (deleted, before, focus) => {
    expect(focusAfterDelete(TABLE, deleted, before)).toBe(focus);
  });

  it('grid working list: add respects capacity, remove keeps drop-down lists aligned', () => {
    const g = new GridRows([{ Kind: 'A' }, { Kind: 'B' }], ['Kind']);
    expect(g.add(3)).toBe(2);
    expect(g.add(3)).toBe(-1);
    expect(g.dropDowns.get('Kind')).toEqual(['A', 'B', '']);
    g.setDropDown('Kind', 2, 'A');
    expect(g.remove(0)).toBe(true);
    expect(g.remove(7)).toBe(false);
    expect(g.dropDowns.get('Kind')).toEqual(['B', 'A']);
    expect(g.length).toBe(2);
  });

  it('saving a grid that shows two of three stored rows deletes the third', () => {
    const { eng, names } = withRows(3);
    expect(trimStoredRows(eng.record, TABLE, 2)).toBe(1);
    expect(names()).toEqual(['r0', 'r1']);
  });

  it('drop-down values by relative path, "" for a missing step', () => {
    expect(porcessforDD([{ a: { b: 1 } }, { a: {} }, null], 'a.b')).toEqual([1, '', '']);
  });

  it.each([
    [4, 'roman-small', 'iv'],
    [9, 'roman-upper', 'IX'],
    [1, 'lowercase', 'a'],
    [2, 'S', 'S2'],
    [7, '', '7'],
  ])('serial %i as %s is %s', (n, style, out) => expect(getModifiedSlNo(n, style)).toBe(out));

  it.each([
    ['stored out of order', ['2A', '1', '1A'], [1, 2, 0]],
    ['in order already', ['1', '1A', '2A'], [0, 1, 2]],
    ['a code the list lacks, last, and two of one code in stored order', ['XYZ', '1A', '1', '1A'], [2, 1, 3, 0]],
  ])('rows %s are drawn in the list order', (_what, stored, order) => {
    expect(inCodeOrder(stored.map((_, i) => i), (i) => stored[i], ['1', '1A', '2A'])).toEqual(order);
  });
});
