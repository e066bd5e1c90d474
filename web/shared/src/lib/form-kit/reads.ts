// What each rule reads, declared beside the rules. The field table's
// AffectedIDs_Formula (fields to recompute) and AffectedIDs (fields to
// re-check) are the inverse of these declarations, so they cannot drift.

/** field key -> the field keys its Formula reads. */
export type ReadsMap = Record<string, readonly string[]>;

export interface SectionReads {
  formula: ReadsMap;
  checks: ReadsMap;
}

// One list per form: two forms loaded side by side keep their reads apart.
const registry = new Map<string, SectionReads[]>();

/** Called by each section's rule module at load. */
export function declareReads(form: string, reads: SectionReads): SectionReads {
  const list = registry.get(form) ?? [];
  list.push(reads);
  registry.set(form, list);
  return reads;
}

export function allReads(form: string): readonly SectionReads[] {
  return registry.get(form) ?? [];
}
