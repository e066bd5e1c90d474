// The host's binding table as the window exposes it (window.orvane.App).
export type HostFunction = (...args: unknown[]) => Promise<unknown>;
export type HostTable = Record<string, HostFunction | undefined>;

export function hostTable(): HostTable | undefined {
  const w = globalThis as unknown as { orvane?: { App?: HostTable } };
  return w.orvane?.App;
}

// The host answers through the web view's own promises, which resolve outside
// the page's zone; adopting them into a page promise keeps change detection
// running for whoever waits on the answer.
export function adopt<T>(answer: Promise<unknown>): Promise<T> {
  return Promise.resolve(answer) as Promise<T>;
}
