import { NgZone } from '@angular/core';
import { ROW_TABLE_SIZES, RowWindows } from '../row-window';
import { followViewport, WindowWatch } from './window-watch';

/**
 * The long tables of a read-only preview draw only the rows near the
 * viewport, as the edit grids do: a tab of a table of 50,000 rows shows as
 * fast as one of a screenful, and scrolling draws the rows coming into view.
 * A table's template puts spacer rows marked `data-rows-above` /
 * `data-rows-below` (its id) around its drawn rows while `isLong` holds.
 */
export class PreviewWindows {
  readonly windows = new RowWindows(ROW_TABLE_SIZES);
  private readonly rowsOf = new Map<string, object[]>();
  private readonly watch: WindowWatch;

  constructor(
    zone: NgZone,
    private readonly root: () => HTMLElement,
    /** Draws the screen again after its windows moved. */
    private readonly redraw: () => void,
  ) {
    this.watch = new WindowWatch(zone, () => this.follow());
  }

  isLong(rows: readonly unknown[]): boolean {
    return rows.length > this.windows.sizes.first;
  }

  /** The drawn rows of table `key` of `rows`, in order. */
  shown<T extends object>(key: string, rows: T[]): T[] {
    this.rowsOf.set(key, rows);
    if (this.isLong(rows)) this.watch.request();
    return this.windows.shown(key, rows);
  }

  /** Real index of the drawn row at position `i`. */
  index(key: string, rows: object[], i: number): number {
    return this.windows.start(key, rows) + i;
  }

  /** Height in px of the spacer above or below the drawn rows. */
  space(key: string, rows: object[], where: 'above' | 'below'): number {
    return this.windows.space(key, rows)[where === 'above' ? 0 : 1];
  }

  stop(): void {
    this.watch.stop();
  }

  private follow(): void {
    if (!followViewport(this.windows, this.root(), (key) => this.rowsOf.get(key))) return;
    this.redraw();
    // Drawn again, the rows may measure otherwise: once more on the next frame.
    this.watch.request();
  }
}
