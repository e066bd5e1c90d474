import { csvErrorTableRows, GenericColumn, pagerState, showsPager, translateHeaders, translateRows } from './generic-table';

const texts: Record<string, string> = {
  'h.name': 'Field Name',
  'e.one': 'Amount must be below {limit}|see Part A',
  'e.two': 'Missing',
  'itr2.form.errors.x': 'Form two text',
  'common.errors.y': 'Common text',
};
const tr = (k: string) => texts[k] ?? k;

describe('generic table', () => {
  it('twelve rows in pages of five: three pages, the second reads 6 - 10 of 12', () => {
    expect(pagerState(12, 5, 2)).toEqual({ page: 2, pages: 3, first: 6, last: 10, total: 12 });
    expect(pagerState(12, 5, 3)).toMatchObject({ first: 11, last: 12 });
    expect(pagerState(12, 5, 9).page).toBe(3);
    expect(pagerState(0, 5, 1)).toMatchObject({ pages: 1, first: 0, last: 0 });
  });

  it.each([
    [true, 5, true],
    [true, 4, false],
    [false, 50, false],
  ])('own pager suppressed %s with %i rows: engine pager %s', (suppress, rows, shown) => {
    expect(showsPager({ suppressPaginationPanel: suppress, columnDefs: [] }, rows)).toBe(shown);
  });

  it('headers with a translation take it; others keep their default', () => {
    const cols: GenericColumn[] = [{ field: 'a', headerName: 'A', headerLabel: 'h.name' }, { field: 'b', headerName: 'B', headerLabel: 'h.none' }];
    expect(translateHeaders(cols, tr).map((c) => c.headerName)).toEqual(['Field Name', 'B']);
  });

  it('key cells: placeholders replaced, split into dependent cells, untranslated keys kept, retranslation starts from the key', () => {
    const cols: GenericColumn[] = [{ field: 'msg', columnTranslate: true, dependentFields: ['more'], dependentFieldSplitter: '|' }, { field: 'k', columnTranslate: true }];
    const rows = [{ msg: 'e.one', k: 'e.none' }];
    const once = translateRows(rows, cols, tr, [{ 'e.one': [{ key: '{limit}', value: '100' }] }]);
    expect(once[0]).toMatchObject({ msg: 'Amount must be below 100', more: 'see Part A', k: 'e.none' });
    const twice = translateRows(once, cols, tr);
    expect(twice[0]['msg']).toBe('Amount must be below {limit}');
  });

  it('CSV errors: a "form" key is the current form\'s, a "common" key stays', () => {
    const rows = csvErrorTableRows(
      [
        { CNo: 1, RNo: 2, err: ['form.errors.x', {}] },
        { CNo: 3, RNo: 5, err: ['common.errors.y', {}] },
      ],
      'ITR2',
      tr,
    );
    expect(rows).toEqual([
      { RNo: 2, CNo: 1, Description: 'Form two text' },
      { RNo: 5, CNo: 3, Description: 'Common text' },
    ]);
  });

  it('CSV errors name the column by its header text after its number', () => {
    const rows = csvErrorTableRows([{ CNo: 2, RNo: 4, err: ['common.errors.y', {}], column: 'ISIN Code(2)' }], 'ITR2', tr);
    expect(rows).toEqual([{ RNo: 4, CNo: '2 (ISIN Code(2))', Description: 'Common text' }]);
  });
});
