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
