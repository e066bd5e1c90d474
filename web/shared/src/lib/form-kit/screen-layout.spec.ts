// A preview table's columns in the printed form's order.
import { inPrintedOrder, screenLayout, withoutScreenOnly, withPrintedColumns, type LayoutItem } from './screen-layout';
import { flatten, parseSection } from './table-format';
import { fieldRecord, toNode } from './field-records';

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

describe('screen layout headings', () => {
  // A page with a heading over fields, one over a single table, and one over nothing of its own.
  const TABLE = `
S |  | o |  |  |  |  | s | Schedule
  Salary |  | o |  |  |  |  |  | Salary
    Basic |  | i | amt |  |  |  |  | Basic salary
    Rows |  | o |  |  |  |  |  | a. Salary as per section 17(1)
      Dtls |  | a |  |  |  |  |  | a. Salary as per section 17(1)
        Amount |  | i | amt |  |  |  |  | Amount
  Allowances |  | o |  |  |  |  |  | 3. Less allowances
    Dtls |  | a |  |  |  |  |  | Allowances exempt
      Amount |  | i | amt |  |  |  |  | Amount
  Empty |  | o |  |  |  |  |  | Nothing under it
  Total |  | i | amt |  |  |  |  | Total`;

  it('head what they gather, but neither a table of their own title nor nothing', () => {
    const parsed = parseSection(TABLE, 'S', { patterns: {}, codeLists: {} }, { schemaKeys: true });
    const fields = new Map(flatten(parsed).map((f) => [f.id, fieldRecord(f, {}, { formula: new Map(), checks: new Map() })]));
    const items = screenLayout(toNode(parsed), fields, '');
    expect(items.map((i) => `${i.kind} ${i.id}`)).toEqual([
      'heading S.Salary', 'field S.Salary.Basic', 'grid S.Salary.Rows.Dtls', 'heading S.Allowances', 'grid S.Allowances.Dtls', 'field S.Total',
    ]);
  });
});

describe('screen-only panels in the preview', () => {
  it('leave out the panel and what it holds, and nothing after it', () => {
    const item = (id: string, depth: number): LayoutItem => ({ kind: 'field', id, depth, codes: false, date: false });
    const items = [item('S.Total', 0), { kind: 'heading', id: 'S.Details', depth: 0 } as LayoutItem, item('S.TE1', 1), item('S.TE2', 1), item('S.After', 0)];
    expect(withoutScreenOnly(items, new Set(['S.Details'])).map((i) => i.id)).toEqual(['S.Total', 'S.After']);
    expect(withoutScreenOnly(items, new Set()).map((i) => i.id)).toEqual(items.map((i) => i.id));
  });
});
