// A preview table's columns in the printed form's order.
import { inPrintedOrder, withPrintedColumns, type LayoutItem } from './screen-layout';

describe('printed column order', () => {
  it.each<[string, string[], string[] | undefined, string[]]>([
    ['listed columns lead, in the listed order', ['Cost', 'Sale', 'ISIN', 'Name'], ['ISIN', 'Name', 'Sale'], ['ISIN', 'Name', 'Sale', 'Cost']],
    ['columns the table lacks are passed over', ['Cost', 'Name'], ['ISIN', 'Name'], ['Name', 'Cost']],
    ['without an order the columns stand', ['Cost', 'Name'], undefined, ['Cost', 'Name']],
  ])('%s', (_, columns, order, expected) => {
    expect(inPrintedOrder(columns, order)).toEqual(expected);
  });

  it('reorders only the tables it is given', () => {
    const items: LayoutItem[] = [
      { kind: 'field', id: 'S.Total', depth: 0, codes: false, date: false },
      { kind: 'rows', id: 'S.Rows', depth: 0, url: 's-rows', columns: ['Cost', 'Name'] },
      { kind: 'grid', id: 'S.Grid', depth: 0, columns: ['Cost', 'Name'] },
    ];
    const out = withPrintedColumns(items, { 'S.Rows': ['Name'] });
    expect(out.map((i) => ('columns' in i ? i.columns : []))).toEqual([[], ['Name', 'Cost'], ['Cost', 'Name']]);
    expect(out[0]).toBe(items[0]);
  });
});
