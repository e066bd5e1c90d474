// Working values that outlive a session. A claim the new regime sets aside waits in the
// engine's working values until the old regime is chosen again; the forms name the keys they
// keep such claims under, a return draft carries those values, and resuming it brings them back.
// Answers of a page that the return file has no place for (a choice of how a table is shown)
// travel the same way: the forms name those fields, and the draft keeps what the return holds.

const KEPT = new Set<string>();
const KEPT_FIELDS = new Set<string>();

/** Marks working-value keys as kept with the return draft. */
export function keepWithDraft(keys: Iterable<string>): void {
  for (const k of keys) KEPT.add(k);
}

const keepable = (v: unknown): v is number | string => (typeof v === 'number' && Number.isFinite(v)) || typeof v === 'string';

/** Marks fields the return file does not carry as kept with the return draft, under their ids. */
export function keepFieldsWithDraft(ids: Iterable<string>): void {
  for (const id of ids) KEPT_FIELDS.add(id);
}

/**
 * The kept working values the engine holds now, and the kept fields the
 * return holds (`read`, by id); numbers and texts only; undefined when none.
 */
export function keptValuesOf(globals: ReadonlyMap<string, unknown>, read?: (id: string) => unknown): Record<string, number | string> | undefined {
  const out: Record<string, number | string> = {};
  for (const k of KEPT) {
    const v = globals.get(k);
    if (keepable(v)) out[k] = v;
  }
  if (read) {
    for (const id of KEPT_FIELDS) {
      const v = read(id);
      if (keepable(v) && v !== '') out[id] = v;
    }
  }
  return Object.keys(out).length ? out : undefined;
}

/** Puts the kept fields a draft carried back into the return (`write`), once the return is read. */
export function restoreKeptFields(write: (id: string, v: number | string) => void, kept: unknown): void {
  if (!kept || typeof kept !== 'object' || Array.isArray(kept)) return;
  for (const [id, v] of Object.entries(kept as Record<string, unknown>)) if (KEPT_FIELDS.has(id) && keepable(v)) write(id, v);
}

/** Puts back the kept values a draft carried; anything else in it (another key, an odd value) is ignored. */
export function restoreKeptValues(globals: Map<string, unknown>, kept: unknown): void {
  if (!kept || typeof kept !== 'object' || Array.isArray(kept)) return;
  for (const [k, v] of Object.entries(kept as Record<string, unknown>)) if (KEPT.has(k) && keepable(v)) globals.set(k, v);
}
