// The page's own steps of the start-up timeline: with start-up marks on
// (ORVANE_STARTUP_MARKS=1) the host listens for them and prints each as it
// comes; otherwise there is no listener and a mark does nothing.
type MarkHandlers = { webkit?: { messageHandlers?: { orvaneMark?: { postMessage(name: string): void } } } };

export function startupMark(name: string): void {
  try {
    (globalThis as MarkHandlers).webkit?.messageHandlers?.orvaneMark?.postMessage(name);
  } catch {
    // a mark is never worth a failure of the start
  }
}
