// Long grids are drawn a chunk at a time: the first screenful at once, the
// rest a chunk per frame, so that a table of a thousand rows shows at once
// and the page keeps answering while the remaining rows come in. Everything
// that reads the rows from the page draws the rest first (`complete`).

export interface ChunkSizes {
  /** Rows drawn with the page itself. */
  first: number;
  /** Rows of the first chunk after it; later chunks follow the time each took. */
  step: number;
  /** Script time one chunk should take, in ms. */
  budgetMs: number;
  /** Bounds of a chunk. */
  min: number;
  max: number;
}

export const CHUNK_SIZES: ChunkSizes = { first: 40, step: 120, budgetMs: 40, min: 40, max: 1000 };

/** Size of the next chunk: the last one scaled to the budget, at most doubling, within bounds. */
export function nextChunkSize(last: number, lastMs: number, sizes: ChunkSizes = CHUNK_SIZES): number {
  const scaled = lastMs > 0 ? Math.floor((last * sizes.budgetMs) / lastMs) : last * 2;
  return Math.max(sizes.min, Math.min(sizes.max, last * 2, scaled));
}

interface Shown<T> {
  source: T[];
  length: number;
  limit: number;
  rows: T[];
}

/**
 * How many rows of each grid are drawn. `shown` gives the drawn prefix (the
 * same array while nothing changed, so the template keeps its views); once
 * a grid is drawn whole, rows added to it show at once; a grid whose rows
 * were replaced (a CSV import) starts over.
 */
export class RowChunks {
  private limits = new Map<string, number>();
  private cache = new Map<string, Shown<unknown>>();
  private sources = new Map<string, unknown[]>();
  private size: number;

  constructor(readonly sizes: ChunkSizes = CHUNK_SIZES) {
    this.size = sizes.step;
  }

  private limitOf(key: string, rows: unknown[]): number {
    const known = this.sources.get(key);
    if (known !== rows) {
      this.sources.set(key, rows);
      this.limits.set(key, rows.length <= this.sizes.first ? Infinity : this.sizes.first);
    }
    return this.limits.get(key)!;
  }

  shown<T>(key: string, rows: T[]): T[] {
    const limit = this.limitOf(key, rows);
    const c = this.cache.get(key) as Shown<T> | undefined;
    if (c && c.source === rows && c.length === rows.length && c.limit === limit) return c.rows;
    const out = limit >= rows.length ? rows : rows.slice(0, limit);
    this.cache.set(key, { source: rows, length: rows.length, limit, rows: out });
    return out;
  }

  /** True while a grid seen by `shown` has rows not drawn. */
  pending(): boolean {
    for (const [key, rows] of this.sources) if (this.limits.get(key)! < rows.length) return true;
    return false;
  }

  /** Draws one more chunk of every unfinished grid; `lastMs` is the time the previous chunk took. */
  grow(lastMs?: number): boolean {
    if (lastMs !== undefined) this.size = nextChunkSize(this.size, lastMs, this.sizes);
    for (const [key, rows] of this.sources) {
      const limit = this.limits.get(key)!;
      if (limit < rows.length) this.limits.set(key, limit + this.size >= rows.length ? Infinity : limit + this.size);
    }
    return this.pending();
  }

  /** Every row of every grid drawn from now on. */
  complete(): boolean {
    let changed = false;
    for (const [key, rows] of this.sources) {
      if (this.limits.get(key)! < rows.length) changed = true;
      this.limits.set(key, Infinity);
    }
    return changed;
  }
}
