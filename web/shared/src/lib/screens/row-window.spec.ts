import { GridView, RowWindows, windowFor } from './row-window';

const SIZES = { first: 10, rowHeight: 20, max: 60 };
const rows = (n: number) => Array.from({ length: n }, (_, i) => ({ i }));
/** The grid's row 0 at `top`, rows of 10 px, a viewport of 100 px (10 rows). */
const view = (top: number): GridView => ({ rowsTop: top, rowHeight: 10, viewTop: 0, viewBottom: 100 });

describe('row window', () => {
  it.each([
    // length, row 0 at, current window, window drawn
    [8, -500, { start: 0, end: 8 }, { start: 0, end: 8 }], // short: whole
    [1000, 0, { start: 0, end: 10 }, { start: 0, end: 20 }], // rows 0-9 seen: a screenful after
    [1000, -5000, { start: 0, end: 10 }, { start: 490, end: 520 }], // rows 500-509 seen: a screenful each side
    [1000, -5030, { start: 490, end: 520 }, { start: 490, end: 520 }], // moved 3 rows: still covered, unchanged
    [1000, -5080, { start: 490, end: 520 }, { start: 498, end: 528 }], // past half a screenful: moves (even start)
    [1000, -9950, { start: 490, end: 520 }, { start: 984, end: 1000 }], // the end
    [1000, 400, { start: 30, end: 60 }, { start: 30, end: 60 }], // grid below the viewport: unchanged
    [1000, -20000, { start: 30, end: 60 }, { start: 30, end: 60 }], // grid scrolled past: unchanged
  ])('%i rows, row 0 at %i px, window %o: draws %o', (n, top, current, want) => {
    expect(windowFor(n, view(top), current, SIZES)).toEqual(want);
  });

  it.each([
    // row 0 at, current window, window drawn
    [-5000, { start: 0, end: 10 }, { start: 480, end: 530 }], // rows 500-509 seen: two screenfuls each side
    [-5140, { start: 480, end: 530 }, { start: 480, end: 530 }], // 14 rows on (a screenful is 10): unchanged
    [-5160, { start: 480, end: 530 }, { start: 496, end: 546 }], // 16 rows on: moves
  ])('two screenfuls each side: row 0 at %i px, window %o: draws %o', (top, current, want) => {
    expect(windowFor(1000, view(top), current, { ...SIZES, screens: 2 })).toEqual(want);
  });

  it('a window far larger than the viewport shrinks; one beyond the maximum is cut around the rows seen', () => {
    expect(windowFor(1000, view(-5000), { start: 0, end: 600 }, SIZES)).toEqual({ start: 490, end: 520 });
    const tall = { rowsTop: -5000, rowHeight: 1, viewTop: 0, viewBottom: 100 };
    expect(windowFor(10000, tall, { start: 0, end: 10 }, SIZES)).toEqual({ start: 5000, end: 5060 });
  });

  it('without a row height or a visible band the window stays', () => {
    const cur = { start: 20, end: 40 };
    expect(windowFor(1000, { rowsTop: 0, rowHeight: 0, viewTop: 0, viewBottom: 100 }, cur, SIZES)).toBe(cur);
    expect(windowFor(1000, { rowsTop: 0, rowHeight: 10, viewTop: 0, viewBottom: 0 }, cur, SIZES)).toBe(cur);
  });
});

describe('row windows of grids', () => {
  const hooks = () => ({ leave: vi.fn(), enter: vi.fn(), reset: vi.fn() });

  it('starts with the first rows, moves on request telling what leaves (where it was drawn) and what enters', () => {
    const h = hooks();
    const w = new RowWindows(SIZES, h);
    const all = rows(100);
    const first = w.shown('t', all);
    expect(first.map((r) => r.i)).toEqual([...Array(10).keys()]);
    expect(w.shown('t', all)).toBe(first);
    expect(h.enter).toHaveBeenCalledTimes(10);
    h.enter.mockClear();
    expect(w.set('t', { start: 6, end: 16 })).toBe(true);
    expect(w.shown('t', all).map((r) => r.i)).toEqual([6, 7, 8, 9, 10, 11, 12, 13, 14, 15]);
    expect(w.start('t', all)).toBe(6);
    expect(h.leave.mock.calls.map(([, r, i]) => [r.i, i])).toEqual([[0, 0], [1, 1], [2, 2], [3, 3], [4, 4], [5, 5]]);
    expect(h.enter.mock.calls.map(([, r]) => r.i)).toEqual([10, 11, 12, 13, 14, 15]);
    expect(w.space('t', all)).toEqual([6 * 20, 84 * 20]);
    expect(w.isDrawn('t', 5)).toBe(false);
    expect(w.isDrawn('t', 6)).toBe(true);
  });

  it('a row removed inside the window leaves from where it was drawn, the next one enters at the end', () => {
    const h = hooks();
    const w = new RowWindows(SIZES, h);
    const all = rows(100);
    w.shown('t', all);
    const gone = all.splice(3, 1)[0];
    h.enter.mockClear();
    expect(w.shown('t', all).map((r) => r.i)).toEqual([0, 1, 2, 4, 5, 6, 7, 8, 9, 10]);
    expect(h.leave).toHaveBeenCalledWith('t', gone, 3);
    expect(h.enter.mock.calls.map(([, r]) => r.i)).toEqual([10]);
  });

  it.each([
    // window, rows after, window after
    [{ start: 90, end: 100 }, 103, { start: 90, end: 103 }], // at the end: added rows are drawn
    [{ start: 20, end: 40 }, 103, { start: 20, end: 40 }], // elsewhere: unchanged
    [{ start: 90, end: 100 }, 95, { start: 85, end: 95 }], // rows gone at the end: at least `first` rows stay drawn
    [{ start: 20, end: 40 }, 9, { start: 0, end: 9 }], // down to a short grid: whole
  ])('window %o, grid changed to %i rows: %o', (from, n, want) => {
    const w = new RowWindows(SIZES);
    const all = rows(100);
    w.shown('t', all);
    w.set('t', from);
    w.shown('t', all);
    if (n > all.length) all.push(...rows(n - all.length));
    else all.splice(n);
    w.shown('t', all);
    expect(w.range('t')).toEqual(want);
  });

  it('rows replaced by a new list (an import) start over from the first rows', () => {
    const h = hooks();
    const w = new RowWindows(SIZES, h);
    w.shown('t', rows(100));
    w.set('t', { start: 50, end: 70 });
    const fresh = rows(100);
    expect(w.shown('t', fresh)[0]).toBe(fresh[0]);
    expect(h.reset).toHaveBeenCalledWith('t');
    expect(w.range('t')).toEqual({ start: 0, end: 10 });
  });

  it('reveal moves the window to a row not drawn; a grid drawn whole never moves', () => {
    const w = new RowWindows(SIZES);
    const all = rows(100);
    w.shown('t', all);
    expect(w.reveal('t', 5, 4)).toBe(false);
    expect(w.reveal('t', 77, 4)).toBe(true);
    expect(w.range('t')).toEqual({ start: 72, end: 85 });
    expect(w.drawWhole('t')).toBe(true);
    expect(w.shown('t', all)).toHaveLength(100);
    expect(w.set('t', { start: 0, end: 10 })).toBe(false);
    expect(w.windowed()).toEqual([]);
  });

  it('a new row height counts from a change of a pixel', () => {
    const w = new RowWindows(SIZES);
    w.shown('t', rows(100));
    expect(w.set('t', { start: 0, end: 10 }, 20.4)).toBe(false);
    expect(w.set('t', { start: 0, end: 10 }, 31)).toBe(true);
    expect(w.rowHeight('t')).toBe(31);
  });
});
