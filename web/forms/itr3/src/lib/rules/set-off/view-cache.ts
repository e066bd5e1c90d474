// A schedule view is rebuilt by every one of the ~170 cells that shows a part
// of it, on each pass. `lastResult` keeps the last view with the values it
// read and hands it back while each of those reads still gives the same value.
// The view is a pure function of what it reads, so a kept view is the view
// computed afresh: a change typed on a page and a whole pass get equal cells,
// whichever engine or pass asked last.
import type { Reader } from './view';

type Read = ['n', string, number] | ['s', string, string];

interface Kept<T> {
  reads: Read[];
  value: T;
}

/** `view` computed through `r`, or the value kept from its last call if nothing it read has moved. */
export function lastResult<T>(view: (r: Reader) => T): (r: Reader) => T {
  let kept: Kept<T> | undefined;
  return (r) => {
    if (kept && kept.reads.every(([kind, id, v]) => (kind === 'n' ? r.n(id) : r.s(id)) === v)) return kept.value;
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
    kept = keepable ? { reads: [...seen.values()], value } : undefined;
    return value;
  };
}
