// A schedule view is rebuilt by every one of the ~170 cells that shows a part
// of it, on each pass. `lastResult` keeps the last view with the values it
// read and hands it back while each of those reads still gives the same value.
// The view is a pure function of what it reads, so a kept view is the view
// computed afresh: a change typed on a page and a whole pass get equal cells,
// whichever engine or pass asked last.
import type { ChangeMark } from '../../engine/record';
import type { Readers as Reader } from '../values';

type Read = ['n', string, number] | ['s', string, string];

interface Kept<T> {
  reads: Read[];
  value: T;
  /** The ids read, and every id above one of them. */
  ids: ReadonlySet<string>;
  above: ReadonlySet<string>;
  /** Where the pass stood when the view was last found current. */
  mark?: ChangeMark;
}

/** `view` computed through `r`, or the value kept from its last call if nothing it read has moved. */
export function lastResult<T>(view: (r: Reader) => T): (r: Reader) => T {
  let kept: Kept<T> | undefined;
  return (r) => {
    if (kept && (untouchedSince(kept, r) || kept.reads.every(([kind, id, v]) => (kind === 'n' ? r.n(id) : r.s(id)) === v))) {
      kept.mark = r.mark?.();
      return kept.value;
    }
    const seen = new Map<string, Read>();
    let keepable = true;
    const recording: Reader = {
      n: (id) => {
        const v = r.n(id);
        seen.set(`n:${id}`, ['n', id, v]);
        return v;
      },
      s: (id) => {
        const v = r.s(id);
        seen.set(`s:${id}`, ['s', id, v]);
        return v;
      },
      // Rows are not compared: a view that reads them is not kept.
      rows: (id) => ((keepable = false), r.rows(id)),
    };
    const value = view(recording);
    kept = keepable ? keptOf([...seen.values()], value, r.mark?.()) : undefined;
    return value;
  };
}

function keptOf<T>(reads: Read[], value: T, mark: ChangeMark | undefined): Kept<T> {
  const ids = new Set(reads.map(([, id]) => id));
  const above = new Set<string>();
  for (const id of ids) for (let i = id.indexOf('.'); i > 0; i = id.indexOf('.', i + 1)) above.add(id.slice(0, i));
  return { reads, value, ids, above, mark };
}

/**
 * Whether the pass has written nothing since the view was last found current
 * at, above or under an id it read: then every read still gives its value
 * without reading it again (the ~170 cells of a view ask one after another).
 */
function untouchedSince(kept: Kept<unknown>, r: Reader): boolean {
  const written = kept.mark && r.writtenSince?.(kept.mark);
  if (!written) return false;
  for (const w of written) {
    if (kept.ids.has(w) || kept.above.has(w)) return false;
    for (let i = w.indexOf('.'); i > 0; i = w.indexOf('.', i + 1)) if (kept.ids.has(w.slice(0, i))) return false;
  }
  return true;
}
