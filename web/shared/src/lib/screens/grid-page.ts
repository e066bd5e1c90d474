// The page of a screen whose long grids draw only a window of their rows:
// what is read from it is the whole page all the same. Rows not drawn take
// part as controls built from what they kept or from their stored values,
// with the names and kinds of a drawn row; values and messages set on them
// wait in the kept state until they are drawn again.

import { RuleVerdict } from '../engine/types';
import { ScreenControl } from './edit-screen';
import { byId, CONTROLS, DomPage, readControl, writeControl } from './dom-page';
import { fromPattern, KeptRow, KeptRows } from './kept-rows';
import { RowRange } from './row-window';

export interface PageGrid {
  /** The grid's key; its rows' selectors are `<key>.<i>_cb`. */
  key: string;
  /** The table's id in control names: `<prefix>.<i>.<field>`. */
  prefix: string;
  rows: object[];
  drawn: RowRange;
}

export interface GridSource {
  grids(): PageGrid[];
  kept: KeptRows;
  isAvailable(name: string): boolean;
  /** Draws row `index` of grid `key` now. */
  reveal(key: string, index: number): void;
}

const quoted = (v: string) => `"${v.replace(/["\\]/g, '\\$&')}"`;

/** The controls of one row on the page, by the row's name prefix `<table>.<i>`. */
export function rowElements(root: ParentNode, rowName: string): Element[] {
  return [...root.querySelectorAll(`[name=${quoted(rowName)}], [name^=${quoted(rowName + '.')}]`)].filter((el) => el.matches(CONTROLS));
}

/** A drawn row's controls (relative names) and its selector's tick, as it leaves the page. */
export function readRow(root: ParentNode, rowName: string, selectorId: string): KeptRow {
  const controls = rowElements(root, rowName).map((el) => ({ ...readControl(el), name: el.getAttribute('name')!.slice(rowName.length) }));
  const box = root.querySelector(byId(selectorId)) as HTMLInputElement | null;
  return box ? { controls, ticked: box.checked } : { controls };
}

/** Puts what a row kept back into its controls, selector and message holders, once it is drawn again. */
export function restoreRow(page: DomPage, root: ParentNode, rowName: string, selectorId: string, kept: KeptRow): void {
  if (kept.controls) {
    const els = rowElements(root, rowName);
    for (const c of kept.controls) {
      const name = rowName + c.name;
      for (const el of els) {
        if (el.getAttribute('name') !== name) continue;
        const input = el as HTMLInputElement;
        if (c.kind === 'radio') {
          if (input.value === c.value) input.checked = !!c.checked;
        } else if (c.kind === 'checkbox') {
          input.checked = !!c.checked;
          input.value = c.value;
        } else writeControl(el, c.value);
      }
    }
  }
  if (kept.ticked !== undefined) {
    const box = root.querySelector(byId(selectorId)) as HTMLInputElement | null;
    if (box) box.checked = kept.ticked;
  }
  for (const [rel, verdict] of kept.verdicts ?? []) page.show(rowName + rel, verdict);
}

interface RowAt {
  grid: PageGrid;
  index: number;
  /** The rest of the name after `<prefix>.<i>`: "" or ".<field>...". */
  rel: string;
}

const inRange = (r: RowRange, i: number) => i >= r.start && i < r.end;

export class GridPage extends DomPage {
  private patterns = new Map<string, { controls: ScreenControl[]; available: Set<string> }>();
  private available = new Map<string, boolean>();
  /** Errors shown by this page, in order: on a drawn control, or on a row not drawn. */
  readonly errors: Array<{ key: string; index: number } | null> = [];

  constructor(
    root: HTMLElement,
    translate: (key: string, params: Record<string, unknown>) => string,
    private source: GridSource,
  ) {
    super(root, translate);
  }

  private locate(name: string): RowAt | undefined {
    for (const grid of this.source.grids()) {
      if (!name.startsWith(grid.prefix + '.')) continue;
      const m = /^(\d+)((?:\..*)?)$/.exec(name.slice(grid.prefix.length + 1));
      if (m && Number(m[1]) < grid.rows.length) return { grid, index: Number(m[1]), rel: m[2] };
    }
    return undefined;
  }

  private isAvailable(name: string): boolean {
    let v = this.available.get(name);
    if (v === undefined) this.available.set(name, (v = this.source.isAvailable(name)));
    return v;
  }

  /** A drawn row's controls with relative names, and which of them are available there. */
  private pattern(grid: PageGrid, read: () => ScreenControl[]) {
    let p = this.patterns.get(grid.key);
    if (p) return p;
    p = { controls: [], available: new Set() };
    const dom = read();
    for (let i = grid.drawn.start; i < grid.drawn.end && p.controls.length === 0; i++) {
      const row = `${grid.prefix}.${i}`;
      p.controls = dom.filter((c) => c.name === row || c.name.startsWith(row + '.')).map((c) => ({ ...c, name: c.name.slice(row.length) }));
      for (const c of p.controls) if (this.isAvailable(row + c.name)) p.available.add(c.name);
    }
    this.patterns.set(grid.key, p);
    return p;
  }

  override controls(): ScreenControl[] {
    const dom = super.controls();
    const out = dom.slice();
    for (const grid of this.source.grids()) {
      const n = grid.rows.length;
      if (grid.drawn.start === 0 && grid.drawn.end >= n) continue;
      const p = this.pattern(grid, () => dom);
      if (p.controls.length === 0) continue;
      for (let i = 0; i < n; i++) {
        if (i === grid.drawn.start) i = Math.max(i, grid.drawn.end);
        if (i >= n) break;
        const row = grid.rows[i];
        const name = `${grid.prefix}.${i}`;
        const kept = this.source.kept.get(grid.key, row)?.controls;
        // A field the template leaves out where it is not available is left out here too.
        const list = kept ?? fromPattern(p.controls, row).filter((c) => !p.available.has(c.name) || this.isAvailable(name + c.name));
        for (const c of list) out.push({ ...c, name: name + c.name });
      }
    }
    return out;
  }

  override setData(id: string, value: unknown): void {
    const at = this.locate(id);
    if (!at || inRange(at.grid.drawn, at.index)) return super.setData(id, value);
    const v = value === undefined || value === null ? '' : String(value);
    const p = this.pattern(at.grid, () => super.controls());
    this.source.kept.setData(at.grid.key, at.grid.rows[at.index], at.rel, v, p.controls);
  }

  override show(id: string, verdict: RuleVerdict): void {
    super.show(id, verdict);
    const at = this.locate(id);
    if (at) this.source.kept.show(at.grid.key, at.grid.rows[at.index], at.rel, verdict);
    if (verdict[0]) this.errors.push(at && !inRange(at.grid.drawn, at.index) ? { key: at.grid.key, index: at.index } : null);
  }

  override clearAll(): void {
    super.clearAll();
    this.source.kept.clearVerdicts();
    this.errors.length = 0;
  }

  /** The first error of a row not drawn, when no error is shown on the drawn page. */
  firstHiddenError(): { key: string; index: number } | undefined {
    if (this.errors.some((e) => e === null)) return undefined;
    return this.errors[0] ?? undefined;
  }

  override focus(id: string): void {
    const at = this.locate(id.replace(/_cb$/, ''));
    if (at && !inRange(at.grid.drawn, at.index)) this.source.reveal(at.grid.key, at.index);
    super.focus(id);
  }
}
