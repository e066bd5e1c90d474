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
}

export async function scrollThrough(): Promise<ScrollFrames> {
  const times: number[] = [];
  let last = await frame();
  const step = Math.max(1, Math.ceil(document.documentElement.scrollHeight / 120));
  for (let y = 0; y < document.documentElement.scrollHeight; y += step) {
    window.scrollTo(0, y);
    const now = await frame();
    times.push(now - last);
    last = now;
  }
  const sorted = [...times].sort((a, b) => a - b);
  return {
    worst: sorted[sorted.length - 1],
    frames: times.length,
    medianFrame: sorted[Math.floor(times.length / 2)],
    slowFrames: times.filter((t) => t > 50).length,
  };
}

/** Writes a bench page's result where the runner reads it (#bench-result). */
export function benchResult(result: object): void {
  const out = document.createElement('pre');
  out.id = 'bench-result';
  out.textContent = JSON.stringify(result);
  document.body.appendChild(out);
}
