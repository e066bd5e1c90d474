// What a grid row holds while it is not drawn: the values its controls had
// when it left the page (typed but not saved), its selector's tick and the
// messages shown under its fields. A row never drawn has its controls built
// from a drawn row's (names and kinds) and its own stored values.

import { RuleVerdict } from '../engine/types';
import { ScreenControl } from './edit-screen';

export interface KeptRow {
  /** The row's controls, named relative to the row (".Name"); absent while never changed off the page. */
  controls?: ScreenControl[];
  ticked?: boolean;
  /** Messages under the row's fields, by relative name. */
  verdicts?: Map<string, RuleVerdict>;
}

/** Text of the stored value at a relative name (".A.B") of a row ("" when absent). */
export function valueAt(row: object, rel: string): string {
  let v: unknown = row;
  for (const s of rel.split('.').filter(Boolean)) {
    if (v === null || typeof v !== 'object') return '';
    v = (v as Record<string, unknown>)[s];
  }
  return v === undefined || v === null || typeof v === 'object' ? '' : String(v);
}

/** The controls a row would have, from a drawn row's controls (relative names) and the row's stored values. */
export function fromPattern(pattern: ScreenControl[], row: object): ScreenControl[] {
  return pattern.map((p) => {
    const v = valueAt(row, p.name);
    if (p.kind === 'radio') return { ...p, checked: v !== '' && v === p.value };
    if (p.kind === 'checkbox') return { ...p, value: v === 'true' ? 'true' : 'false', checked: v === 'true' };
    return { ...p, value: v, checked: false };
  });
}

/** Writes a value into a control as the page would: radios by their value, check boxes by "true". */
function writeKept(c: ScreenControl, value: string): void {
  if (c.kind === 'radio') c.checked = c.value === value;
  else if (c.kind === 'checkbox') {
    c.checked = value === 'true';
    c.value = value;
  } else c.value = value;
}

export class KeptRows {
  private grids = new Map<string, Map<object, KeptRow>>();

  get(key: string, row: object): KeptRow | undefined {
    return this.grids.get(key)?.get(row);
  }

  /** The kept state of a row, made when there is none. */
  of(key: string, row: object): KeptRow {
    let m = this.grids.get(key);
    if (!m) this.grids.set(key, (m = new Map()));
    let k = m.get(row);
    if (!k) m.set(row, (k = {}));
    return k;
  }

  reset(key: string): void {
    this.grids.delete(key);
  }

  /** A value set on a row that is not drawn (a recomputed field): kept until the row is drawn. */
  setData(key: string, row: object, rel: string, value: string, pattern: ScreenControl[]): void {
    const k = this.of(key, row);
    k.controls ??= fromPattern(pattern, row);
    for (const c of k.controls) if (c.name === rel) writeKept(c, value);
  }

  /** The messages of every row not drawn are cleared (the page is checked again). */
  clearVerdicts(): void {
    for (const rows of this.grids.values()) for (const k of rows.values()) k.verdicts?.clear();
  }

  show(key: string, row: object, rel: string, verdict: RuleVerdict): void {
    const has = !!(verdict[0] || verdict[1]);
    const k = has ? this.of(key, row) : this.get(key, row);
    if (!k) return;
    k.verdicts ??= new Map();
    if (has) k.verdicts.set(rel, verdict);
    else k.verdicts.delete(rel);
  }
}
