import { nextChunkSize, RowChunks } from './row-chunks';

const SIZES = { first: 4, step: 3, budgetMs: 20, min: 2, max: 10 };
const rows = (n: number) => Array.from({ length: n }, (_, i) => ({ i }));

describe('row chunks', () => {
  it.each([
    // last size, its time, next size
    [3, 0, 6], // no time taken: doubles
    [3, 5, 6], // well under budget: at most doubles
    [4, 20, 4], // on budget: stays
    [8, 40, 4], // twice the budget: halves
    [8, 400, 2], // far over: the minimum
    [8, 1, 10], // the maximum
  ])('after %i rows in %i ms the next chunk holds %i', (last, ms, next) => {
    expect(nextChunkSize(last, ms, SIZES)).toBe(next);
  });

  it('a long grid shows its first rows, then a chunk per grow, until complete', () => {
    const c = new RowChunks(SIZES);
    const all = rows(12);
    expect(c.shown('t', all).map((r) => r.i)).toEqual([0, 1, 2, 3]);
    expect(c.pending()).toBe(true);
    expect(c.grow()).toBe(true);
    expect(c.shown('t', all)).toHaveLength(7);
    expect(c.grow(1)).toBe(false); // 6 more: all 12
    expect(c.shown('t', all)).toBe(all);
    expect(c.pending()).toBe(false);
  });

  it('a short grid is drawn whole at once, and rows added to a whole grid show at once', () => {
    const c = new RowChunks(SIZES);
    const all = rows(3);
    expect(c.shown('t', all)).toBe(all);
    all.push({ i: 3 }, { i: 4 }, { i: 5 });
    expect(c.shown('t', all)).toHaveLength(6);
    expect(c.pending()).toBe(false);
  });

  it('gives the same array while nothing changed, a new one when rows were removed', () => {
    const c = new RowChunks(SIZES);
    const all = rows(10);
    const first = c.shown('t', all);
    expect(c.shown('t', all)).toBe(first);
    all.splice(0, 1);
    expect(c.shown('t', all).map((r) => r.i)).toEqual([1, 2, 3, 4]);
  });

  it('complete draws every grid and says whether anything was waiting', () => {
    const c = new RowChunks(SIZES);
    const a = rows(20);
    const b = rows(2);
    c.shown('a', a);
    c.shown('b', b);
    expect(c.complete()).toBe(true);
    expect(c.shown('a', a)).toBe(a);
    expect(c.complete()).toBe(false);
  });

  it('rows replaced by a new list (an import) start over from the first chunk', () => {
    const c = new RowChunks(SIZES);
    c.shown('t', rows(20));
    c.complete();
    expect(c.shown('t', rows(20))).toHaveLength(4);
  });
});
