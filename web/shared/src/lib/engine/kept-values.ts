// Working values that outlive a session. A claim the new regime sets aside waits in the
// engine's working values until the old regime is chosen again; the forms name the keys they
// keep such claims under, a return draft carries those values, and resuming it brings them back.

const KEPT = new Set<string>();

/** Marks working-value keys as kept with the return draft. */
export function keepWithDraft(keys: Iterable<string>): void {
  for (const k of keys) KEPT.add(k);
}

const keepable = (v: unknown): v is number | string => (typeof v === 'number' && Number.isFinite(v)) || typeof v === 'string';

/** The kept working values the engine holds now (numbers and texts only); undefined when none. */
export function keptValuesOf(globals: ReadonlyMap<string, unknown>): Record<string, number | string> | undefined {
  const out: Record<string, number | string> = {};
  for (const k of KEPT) {
    const v = globals.get(k);
    if (keepable(v)) out[k] = v;
  }
  return Object.keys(out).length ? out : undefined;
}

/** Puts back the kept values a draft carried; anything else in it (another key, an odd value) is ignored. */
export function restoreKeptValues(globals: Map<string, unknown>, kept: unknown): void {
  if (!kept || typeof kept !== 'object' || Array.isArray(kept)) return;
  for (const [k, v] of Object.entries(kept as Record<string, unknown>)) if (KEPT.has(k) && keepable(v)) globals.set(k, v);
}
