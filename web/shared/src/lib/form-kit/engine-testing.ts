// What the rule tests of every form do to a registered engine.
import type { FormEngine } from '../engine/engine';
import { collectTreeIds } from '../engine/formulas';
import { getMapKey } from '../engine/paths';

/**
 * Removes every stored value whose field is unavailable, as a page step does,
 * and recomputes what read them; `passes` times at most, as a removal may
 * hide further fields.
 */
export function pruneUnavailable(engine: FormEngine, passes = 1): void {
  for (let pass = 0; pass < passes; pass++) {
    const removed: string[] = [];
    for (const id of collectTreeIds(engine.formulaContext, engine.tree)) {
      const rule = engine.rules.get(getMapKey(id));
      if (!rule || engine.record.getRawDataByKey(id) === null) continue;
      if (!rule.isAvailable({ id, name: id, value: engine.record.getJsonDataByKey(id) as string })) {
        engine.record.deleteJSONDataBykey(id);
        removed.push(id);
      }
    }
    if (removed.length === 0) return;
    engine.recompute(removed.flatMap((id) => (engine.fields.get(getMapKey(id))?.AffectedIDs_Formula ?? []).map((d) => [id, d] as [string, string])));
  }
}

/** A table of the members a year's schema requires: dotted paths below the form's block. */
export interface RequiredMembers {
  /** In every return. */
  always: string[];
  /** Wherever their parent object is present. */
  ifParent: string[];
}

const memberAt = (doc: unknown, path: string): unknown =>
  path.split('.').reduce<unknown>((o, k) => (o && typeof o === 'object' ? (o as Record<string, unknown>)[k] : undefined), doc);

/** The members of the table missing from a form's block of an exported return. */
export function missingRequiredMembers(table: RequiredMembers, block: unknown): string[] {
  const parentOf = (p: string) => p.slice(0, p.lastIndexOf('.'));
  return [
    ...table.always.filter((p) => memberAt(block, p) === undefined),
    ...table.ifParent.filter((p) => memberAt(block, parentOf(p)) !== undefined && memberAt(block, p) === undefined),
  ];
}
