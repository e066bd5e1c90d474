// What scrolling a bench page through its whole height costs, a step a frame
// (about 120 steps): the frame times and the longest of them.

export const frame = () => new Promise<number>((r) => requestAnimationFrame(r));

export interface ScrollFrames {
  /** The longest frame (ms). */
  worst: number;
  frames: number;
  medianFrame: number;
  /** Frames longer than 50 ms. */
  slowFrames: number;
  /** Rows (elements matching the row selector) drawn anew or changed while scrolling, and in the busiest frame. */
  rowsRedrawn: number;
  mostRowsInFrame: number;
  /** Frames in which any row was drawn or changed. */
  framesRedrawing: number;
}

/** The rows under `selector` drawn anew or changed since the last `take()` (a count, unlike a time, holds under load). */
function rowChanges(selector: string) {
  let changed = new Set<Element>();
  const note = (records: MutationRecord[]) => {
    for (const m of records) {
      const target = m.target instanceof Element ? m.target : m.target.parentElement;
      const row = target?.closest(selector);
      if (row) changed.add(row);
      for (const n of m.addedNodes) {
        if (!(n instanceof Element)) continue;
        if (n.matches(selector)) changed.add(n);
        for (const r of n.querySelectorAll(selector)) changed.add(r);
      }
    }
  };
  const observer = new MutationObserver(note);
  observer.observe(document.body, { subtree: true, childList: true, attributes: true, characterData: true });
  return {
    take(): number {
      note(observer.takeRecords());
      const n = changed.size;
      changed = new Set();
      return n;
    },
    stop: () => observer.disconnect(),
  };
}

export async function scrollThrough(rowSelector = '.table-row'): Promise<ScrollFrames> {
  const times: number[] = [];
  const redrawn: number[] = [];
  let last = await frame();
  const changes = rowChanges(rowSelector);
  const step = Math.max(1, Math.ceil(document.documentElement.scrollHeight / 120));
  for (let y = 0; y < document.documentElement.scrollHeight; y += step) {
    window.scrollTo(0, y);
    const now = await frame();
    times.push(now - last);
    redrawn.push(changes.take());
    last = now;
  }
  // what the last frame drew
  await frame();
  redrawn.push(changes.take());
  changes.stop();
  const sorted = [...times].sort((a, b) => a - b);
  return {
    worst: sorted[sorted.length - 1],
    frames: times.length,
    medianFrame: sorted[Math.floor(times.length / 2)],
    slowFrames: times.filter((t) => t > 50).length,
    rowsRedrawn: redrawn.reduce((a, b) => a + b, 0),
    mostRowsInFrame: Math.max(...redrawn),
    framesRedrawing: redrawn.filter((n) => n > 0).length,
  };
}

/** Writes a bench page's result where the runner reads it (#bench-result). */
export function benchResult(result: object): void {
  const out = document.createElement('pre');
  out.id = 'bench-result';
  out.textContent = JSON.stringify(result);
  document.body.appendChild(out);
}
