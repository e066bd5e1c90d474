// What a page step does to a return: every stored value whose field is now
// unavailable is removed, and what read it is computed again.
import type { FormEngine } from '../engine/engine';
import { collectTreeIds } from '../engine/formulas';
import { getMapKey } from '../engine/paths';

/** Removes the unavailable values and returns their ids. */
export function pruneUnavailable(engine: FormEngine): string[] {
  const removed: string[] = [];
  for (const id of collectTreeIds(engine.formulaContext, engine.tree)) {
    const rule = engine.rules.get(getMapKey(id));
    if (!rule || engine.record.getRawDataByKey(id) === null) continue;
    if (!rule.isAvailable({ id, name: id, value: engine.record.getJsonDataByKey(id) as string })) {
      engine.record.deleteJSONDataBykey(id);
      removed.push(id);
    }
  }
  engine.recompute(removed.flatMap((id) => (engine.fields.get(getMapKey(id))?.AffectedIDs_Formula ?? []).map((d) => [id, d] as [string, string])));
  return removed;
}
