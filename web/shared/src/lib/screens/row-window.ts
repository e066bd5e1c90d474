// Long grids draw only the rows in and near the viewport: a table of a
// thousand rows shows as fast as one of a screenful, and scrolling draws the
// rows coming into view. Spacers above and below the drawn rows hold the
// height of the rows not drawn, so the scrollbar is that of the whole table.

export interface WindowSizes {
  /** Grids of at most this many rows are drawn whole; longer ones start with this many. */
  first: number;
  /** Row height assumed until one is measured, in px. */
  rowHeight: number;
  /** Most rows drawn at once, whatever the viewport. */
  max: number;
  /** Screenfuls drawn beyond the visible rows on each side (1 when not given). */
  screens?: number;
}

export const WINDOW_SIZES: WindowSizes = { first: 40, rowHeight: 40, max: 400 };

/**
 * Read-only row tables (a row a line, no inputs): two screenfuls each side, so
 * that scrolling moves the window every screenful and a half rather than
 * every half; grids of inputs keep the smaller window, cheaper to check.
 */
export const ROW_TABLE_SIZES: WindowSizes = { ...WINDOW_SIZES, screens: 2 };

export interface RowRange {
  start: number;
  end: number;
}

/** Where the grid lies against the viewport, in the viewport's coordinates (px). */
export interface GridView {
  /** Top of row 0 (of the spacer above the drawn rows). */
  rowsTop: number;
  rowHeight: number;
  /** The visible band: the viewport, cut to the grid's scrolling box. */
  viewTop: number;
  viewBottom: number;
}

const clamp = (v: number, lo: number, hi: number) => Math.max(lo, Math.min(hi, v));

/**
 * The rows to draw: the visible ones and `sizes.screens` screenfuls each side.
 * The current window stays while it still reaches half a screenful past the
 * visible rows, so that a scroll of a few rows draws nothing.
 */
export function windowFor(length: number, view: GridView, current: RowRange, sizes: WindowSizes = WINDOW_SIZES): RowRange {
  if (length <= sizes.first) return { start: 0, end: length };
  const h = view.rowHeight;
  if (!(h > 0) || !(view.viewBottom > view.viewTop)) return current;
  const from = clamp(Math.floor((view.viewTop - view.rowsTop) / h), 0, length);
  const to = clamp(Math.ceil((view.viewBottom - view.rowsTop) / h), from, length);
  if (to === from) return current; // the grid is out of sight
  const screen = Math.max(1, Math.ceil((view.viewBottom - view.viewTop) / h));
  const half = Math.ceil(screen / 2);
  const ahead = screen * Math.max(1, sizes.screens ?? 1);
  const size = current.end - current.start;
  const covers = current.start <= Math.max(0, from - half) && current.end >= Math.min(length, to + half);
  if (covers && size <= Math.min(sizes.max, 2 * (ahead + screen)) && current.end <= length) return current;
  // An even start keeps the rows' striping where it was.
  let start = Math.max(0, from - ahead);
  start -= start % 2;
  let end = Math.min(length, to + ahead);
  if (end - start > sizes.max) {
    start = Math.max(0, Math.min(from, length - sizes.max));
    start -= start % 2;
    end = Math.min(length, start + sizes.max);
  }
  return { start, end };
}

/** What the window's owner does with rows leaving and entering it. */
export interface WindowHooks {
  /** A row about to be taken off the page; `index` is where it is drawn now. */
  leave(key: string, row: object, index: number): void;
  /** A row drawn again (its view exists once the page is updated). */
  enter(key: string, row: object): void;
  /** The grid's rows were replaced (an import): nothing kept for it applies any more. */
  reset(key: string): void;
}

interface GridState {
  rows: object[];
  length: number;
  range: RowRange;
  rowHeight: number;
  /** What the template was given last, drawn from `drawnStart`. */
  drawn: object[];
  drawnStart: number;
  /** No spacers to hold the height: the grid is drawn whole. */
  whole: boolean;
}

const NO_HOOKS: WindowHooks = { leave() {}, enter() {}, reset() {} };

/**
 * The drawn window of each grid. `shown` gives the template its rows (the
 * same array while nothing changed, so the views stay); the window follows
 * the grid's length (rows added at the end of a window reaching the end are
 * drawn) and starts over when the grid's rows are replaced.
 */
export class RowWindows {
  private grids = new Map<string, GridState>();

  constructor(
    readonly sizes: WindowSizes = WINDOW_SIZES,
    private hooks: WindowHooks = NO_HOOKS,
  ) {}

  private initial(n: number): RowRange {
    return { start: 0, end: n <= this.sizes.first ? n : this.sizes.first };
  }

  /** Brings the window of `key` up to date with its rows, telling the hooks what leaves and enters. */
  private sync(key: string, rows: object[]): GridState {
    let g = this.grids.get(key);
    if (!g || g.rows !== rows) {
      if (g) this.hooks.reset(key);
      g = { rows, length: rows.length, range: this.initial(rows.length), rowHeight: g?.rowHeight ?? this.sizes.rowHeight, drawn: [], drawnStart: 0, whole: g?.whole ?? false };
      this.grids.set(key, g);
    }
    const n = rows.length;
    if (g.whole || n <= this.sizes.first) g.range = { start: 0, end: n };
    else if (n !== g.length) {
      let { start, end } = g.range;
      if (end >= g.length) end = n; // the window reached the end: it keeps to it
      end = Math.min(end, n);
      if (end - start < Math.min(this.sizes.first, n)) start = Math.max(0, end - this.sizes.first);
      if (end - start < Math.min(this.sizes.first, n)) end = Math.min(n, start + this.sizes.first);
      g.range = { start, end };
    }
    g.length = n;
    const { start, end } = g.range;
    const same = g.drawnStart === start && g.drawn.length === end - start && g.drawn.every((r, i) => r === rows[start + i]);
    if (!same) {
      const next = rows.slice(start, end);
      const now = new Set(next);
      const before = new Set(g.drawn);
      g.drawn.forEach((r, i) => {
        if (!now.has(r)) this.hooks.leave(key, r, g!.drawnStart + i);
      });
      for (const r of next) if (!before.has(r)) this.hooks.enter(key, r);
      g.drawn = next;
      g.drawnStart = start;
    }
    return g;
  }

  shown<T extends object>(key: string, rows: T[]): T[] {
    return this.sync(key, rows).drawn as T[];
  }

  /** Real index of the first drawn row. */
  start(key: string, rows: object[]): number {
    return this.sync(key, rows).drawnStart;
  }

  /** Heights of the spacers above and below the drawn rows, in px. */
  space(key: string, rows: object[]): [number, number] {
    const g = this.sync(key, rows);
    return [g.range.start * g.rowHeight, (rows.length - g.range.end) * g.rowHeight];
  }

  range(key: string): RowRange | undefined {
    const g = this.grids.get(key);
    return g && { ...g.range };
  }

  rowHeight(key: string): number {
    return this.grids.get(key)?.rowHeight ?? this.sizes.rowHeight;
  }

  /** Grids that have rows left undrawn at some time (longer than `first`, with spacers). */
  windowed(): string[] {
    return [...this.grids].filter(([, g]) => !g.whole && g.rows.length > this.sizes.first).map(([k]) => k);
  }

  isDrawn(key: string, index: number): boolean {
    const g = this.grids.get(key);
    return !g || (index >= g.drawnStart && index < g.drawnStart + g.drawn.length);
  }

  /**
   * Moves the window (the page shows it at its next check); a new row
   * height only counts from a change of a pixel. Returns whether anything changed.
   */
  set(key: string, range: RowRange, rowHeight?: number): boolean {
    const g = this.grids.get(key);
    if (!g || g.whole) return false;
    const n = g.rows.length;
    const start = clamp(range.start, 0, n);
    const r = { start, end: clamp(range.end, start, n) };
    let changed = r.start !== g.range.start || r.end !== g.range.end;
    g.range = r;
    if (rowHeight !== undefined && rowHeight > 0 && Math.abs(rowHeight - g.rowHeight) >= 1) {
      g.rowHeight = rowHeight;
      changed = true;
    }
    return changed;
  }

  /** A window around row `index`: a screenful of `screen` rows before it and two after. */
  reveal(key: string, index: number, screen: number): boolean {
    const g = this.grids.get(key);
    if (!g || this.isDrawn(key, index)) return false;
    const s = Math.max(1, screen);
    let start = Math.max(0, index - s);
    start -= start % 2;
    return this.set(key, { start, end: Math.min(g.rows.length, Math.max(index + 2 * s, start + this.sizes.first)) });
  }

  /** The grid has no spacers: it is drawn whole from now on. */
  drawWhole(key: string): boolean {
    const g = this.grids.get(key);
    if (!g || g.whole) return false;
    g.whole = true;
    g.range = { start: 0, end: g.rows.length };
    return true;
  }
}
