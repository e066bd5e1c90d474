// What the rules write straight into the record while a page holds answers
// not confirmed (a property's serial numbered as its type is chosen, a tick
// that unticks the others, an address part no longer asked removed): each
// place's value before the first such write, so that Back that discards the
// page puts the record back as it was when the page opened.
import type { FormEngine } from '../engine/engine';
import type { ReturnRecord } from '../engine/record';
import { splitPath } from '../engine/paths';

interface Written {
  /** The place put back: the id written, or the highest place above it the write created. */
  at: string;
  /** What it held before, as stored (undefined: nothing). */
  before: unknown;
  /** What it held after the last write, as text: a place changed since by anything else is left as it is. */
  after: string;
}

const copy = (v: unknown) => (v !== null && typeof v === 'object' ? structuredClone(v) : v);
const text = (record: ReturnRecord, id: string) => JSON.stringify(storedAt(record, id) ?? null);

/** What the record stores at `id`, exactly (an empty text where an object may stand included); undefined where nothing is. */
function storedAt(record: ReturnRecord, id: string): unknown {
  let node: unknown = (record.held as Record<string, Record<string, unknown> | undefined>)['ITR']?.[record.formId];
  for (const seg of splitPath(id)) {
    if (node === null || typeof node !== 'object') return undefined;
    node = (node as Record<string, unknown>)[seg];
  }
  return node;
}

export class PageWrites {
  private readonly written: Written[] = [];
  /**
   * Whether the page holds answers the person changed: only then do writes
   * follow from what Back may drop (the page showing the draft computes from
   * the record alone, and what that writes stands).
   */
  noting = false;

  get size(): number {
    return this.written.length;
  }

  /** Notes what a write at `id` is about to replace, unless a place noted already holds it. */
  before(record: ReturnRecord, id: string): void {
    if (this.covering(id)) return;
    const at = highestAbsent(record, id) ?? id;
    this.written.push({ at, before: copy(storedAt(record, at)), after: '' });
  }

  /** Notes what the place holding `id` holds after the write. */
  after(record: ReturnRecord, id: string): void {
    const w = this.covering(id);
    if (w) w.after = text(record, w.at);
  }

  /**
   * Puts back what each place held, the last noted first, where nothing else
   * changed it since; forgets them all. Returns how many were put back.
   */
  undo(record: ReturnRecord): number {
    let n = 0;
    for (const w of [...this.written].reverse()) {
      if (text(record, w.at) !== w.after) continue;
      if (w.before === undefined) record.deleteJSONDataBykey(w.at);
      else record.setJsonDataByKey(w.at, copy(w.before));
      n++;
    }
    this.clear();
    return n;
  }

  /** The writes stand (the page was confirmed): none are noted until the person changes an answer again. */
  clear(): void {
    this.written.length = 0;
    this.noting = false;
  }

  private covering(id: string): Written | undefined {
    return this.written.find((w) => id === w.at || id.startsWith(`${w.at}.`));
  }
}

/** The highest place on the way to `id` that holds no object or list (a row or object a write would create). */
function highestAbsent(record: ReturnRecord, id: string): string | undefined {
  const segs = splitPath(id);
  for (let i = 1; i < segs.length; i++) {
    const at = segs.slice(0, i).join('.');
    const v = storedAt(record, at);
    if (v === null || typeof v !== 'object') return at;
  }
  return undefined;
}

/** The writes of the page open on each engine, noted while the page holds answers not confirmed. */
const OPEN = new WeakMap<FormEngine, PageWrites>();

/** The page's writes are noted from now on. */
export function notePageWrites(engine: FormEngine, writes: PageWrites): void {
  OPEN.set(engine, writes);
}

/** The page is left: its writes are no longer noted (unless another page's are noted already). */
export function stopNoting(engine: FormEngine, writes: PageWrites): void {
  if (OPEN.get(engine) === writes) OPEN.delete(engine);
}

/** Where a rule's write is noted: the open page's, while it holds answers the person changed (never in a pass over the record alone). */
export function pageWritesOf(engine: FormEngine): PageWrites | undefined {
  const writes = OPEN.get(engine);
  return writes?.noting && engine.pageValues.size > 0 ? writes : undefined;
}

/** `write` at `id`, noted for the open page. */
export function writeNoted(engine: FormEngine, id: string, write: () => void): void {
  const writes = pageWritesOf(engine);
  writes?.before(engine.record, id);
  write();
  writes?.after(engine.record, id);
}
