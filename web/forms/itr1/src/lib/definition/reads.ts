// What each rule reads, declared beside the rules. The field table's
// AffectedIDs_Formula (fields to recompute) and AffectedIDs (fields to
// re-check) are the inverse of these declarations, so they cannot drift.

/** field key -> the field keys its Formula reads. */
export type ReadsMap = Record<string, readonly string[]>;

export interface SectionReads {
  formula: ReadsMap;
  checks: ReadsMap;
}

const registry: SectionReads[] = [];

/** Called by each section's rule module at load. */
export function declareReads(reads: SectionReads): SectionReads {
  registry.push(reads);
  return reads;
}

export function allReads(): readonly SectionReads[] {
  return registry;
}
