import { NgZone } from '@angular/core';
import { GridView, RowWindows, windowFor } from '../row-window';

/**
 * Calls `onFrame` on the frame after the page scrolled (the window or any box
 * holding the grid) or was resized, or after `request`, outside the zone:
 * the caller checks only its own screen, and only when something moved.
 */
export class WindowWatch {
  private frame = 0;
  private timer: ReturnType<typeof setTimeout> | undefined;
  private unlisten: (() => void) | undefined;
  private stopped = false;

  constructor(
    private zone: NgZone,
    private onFrame: () => void,
  ) {}

  /** Starts listening (once) and asks for a frame. */
  request(): void {
    if (this.stopped) return;
    if (!this.unlisten && typeof window !== 'undefined') {
      const on = () => this.schedule();
      this.zone.runOutsideAngular(() => {
        window.addEventListener('scroll', on, { capture: true, passive: true });
        window.addEventListener('resize', on, { passive: true });
      });
      this.unlisten = () => {
        window.removeEventListener('scroll', on, { capture: true });
        window.removeEventListener('resize', on);
      };
    }
    this.schedule();
  }

  stop(): void {
    this.stopped = true;
    this.unlisten?.();
    if (this.frame) cancelAnimationFrame(this.frame);
    if (this.timer !== undefined) clearTimeout(this.timer);
    this.frame = 0;
    this.timer = undefined;
  }

  private schedule(): void {
    if (this.frame || this.timer !== undefined || this.stopped) return;
    const run = () => {
      this.frame = 0;
      this.timer = undefined;
      if (!this.stopped) this.onFrame();
    };
    this.zone.runOutsideAngular(() => {
      if (typeof requestAnimationFrame === 'function') this.frame = requestAnimationFrame(run);
      else this.timer = setTimeout(run, 16);
    });
  }
}

/** The band of the viewport an element can be seen in: the window cut to the boxes that scroll it. */
function viewBand(el: Element): { viewTop: number; viewBottom: number } {
  let viewTop = 0;
  let viewBottom = window.innerHeight;
  for (let p = el.parentElement; p && p !== document.body && p !== document.documentElement; p = p.parentElement) {
    const oy = getComputedStyle(p).overflowY;
    if (oy !== 'auto' && oy !== 'scroll' && oy !== 'hidden') continue;
    const r = p.getBoundingClientRect();
    viewTop = Math.max(viewTop, r.top);
    viewBottom = Math.min(viewBottom, r.bottom);
  }
  return { viewTop, viewBottom };
}

/**
 * Where a grid lies against the viewport, from its spacer rows (marked
 * `data-rows-above` / `data-rows-below` with the grid's key) and the `drawn`
 * rows between them; `rowHeight` 0 when none could be measured. Null without spacers.
 */
export function measureGrid(root: HTMLElement, key: string, drawn: number): GridView | null {
  const sel = (where: string) => `[data-rows-${where}=${JSON.stringify(key)}]`;
  const above = root.querySelector(sel('above'));
  const below = root.querySelector(sel('below'));
  if (!above || !below) return null;
  const a = above.getBoundingClientRect();
  const b = below.getBoundingClientRect();
  const h = drawn > 0 ? (b.top - a.bottom) / drawn : 0;
  return { rowsTop: a.top, rowHeight: h > 0 ? h : 0, ...viewBand(above) };
}

/**
 * Moves the window of each long grid of `root` to where the grid lies against
 * the viewport; a grid without spacers is drawn whole from then on. Whether
 * any window changed (the caller draws again and measures once more).
 */
export function followViewport(windows: RowWindows, root: HTMLElement, rowsOf: (key: string) => object[] | undefined): boolean {
  let changed = false;
  for (const key of windows.windowed()) {
    const range = windows.range(key)!;
    const rows = rowsOf(key);
    const view = rows && measureGrid(root, key, range.end - range.start);
    if (!rows || !view) {
      changed = windows.drawWhole(key) || changed;
      continue;
    }
    if (!view.rowHeight) continue; // not laid out (a closed panel): the window stays where it is
    const next = windowFor(rows.length, view, range, windows.sizes);
    changed = windows.set(key, next, view.rowHeight) || changed;
  }
  return changed;
}
