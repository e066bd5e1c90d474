// The rules' read of a list while a page is open: the page's unsaved cells
// laid over the stored rows, and rows the page added counted before Save.
import { withPageCells, type PageLists } from './engine-context';

const TYPES: Record<string, string> = { T: 'array', 'T.Sub': 'array', E: 'array', 'E.S': 'object', 'E.S.L': 'array' };
const lists = (rows: Record<string, number>): PageLists => ({
  typeOf: (id) => TYPES[id.replace(/\.\d+(?=\.|$)/g, '')],
  rows: (id) => rows[id],
});

describe('a stored list as the open page holds it', () => {
  it.each([
    ['a typed cell of a stored row', [{ A: 1 }], { 'T.0.A': '5' }, {}, [{ A: '5' }]],
    ['a grid row added on the page and typed into', [{ A: 1 }], { 'T.1.A': '7' }, { T: 2 }, [{ A: 1 }, { A: '7' }]],
    ['a grid row added and not typed into yet', [{ A: 1 }], { 'X.Y': '1' }, { T: 2 }, [{ A: 1 }, {}]],
    ['a cell beyond the rows the page shows (a deleted row) is left out', [{ A: 1 }], { 'T.1.A': '7' }, {}, [{ A: 1 }]],
    ['a list inside a row not stored starts empty', [], { 'T.0.Sub.0.A': '3' }, { T: 1, 'T.0.Sub': 1 }, [{ Sub: [{ A: '3' }] }]],
  ])('%s', (_, stored, typed, rows, want) => {
    expect(withPageCells(new Map(Object.entries(typed)), 'T', stored, lists(rows))).toEqual(want);
  });

  it("a detail page's own new row, with a grid inside it, reads as typed", () => {
    const typed = new Map(Object.entries({ 'E.2.S.L.0.Amt': '2450000', 'E.2.Name': 'ACME' }));
    const got = withPageCells(typed, 'E', [{ Name: 'A' }, { Name: 'B' }], lists({ E: 3, 'E.2.S.L': 1 })) as unknown[];
    expect(got).toEqual([{ Name: 'A' }, { Name: 'B' }, { S: { L: [{ Amt: '2450000' }] }, Name: 'ACME' }]);
    // The list of the new row read on its own, though the record holds no such row.
    expect(withPageCells(typed, 'E.2.S.L', [], lists({ E: 3, 'E.2.S.L': 1 }))).toEqual([{ Amt: '2450000' }]);
    expect(withPageCells(typed, 'E.2.S', '', lists({ E: 3, 'E.2.S.L': 1 }))).toEqual({ L: [{ Amt: '2450000' }] });
    // The new row itself, as a row check reads its other cells: an object, not the list its key names.
    expect(withPageCells(typed, 'E.2', '', lists({ E: 3, 'E.2.S.L': 1 }))).toEqual({ S: { L: [{ Amt: '2450000' }] }, Name: 'ACME' });
    // The record reads a row it does not hold by its list's key: an empty list.
    expect(withPageCells(new Map([['T.0.A', '5'], ['T.0.B', '6']]), 'T.0', [], lists({ T: 1 }))).toEqual({ A: '5', B: '6' });
    expect(withPageCells(new Map([['X.A', '5']]), 'T.0', [], lists({ T: 1 }))).toEqual([]);
  });

  it('the stored rows are not changed, and nothing is laid over them without page values', () => {
    const stored = [{ A: 1 }];
    withPageCells(new Map([['T.0.A', '9']]), 'T', stored, lists({}));
    expect(stored).toEqual([{ A: 1 }]);
    expect(withPageCells(new Map(), 'T', stored, lists({ T: 3 }))).toBe(stored);
  });
});
