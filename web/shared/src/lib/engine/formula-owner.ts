// Which stored values are the engine's own work rather than the user's: what a
// formula gives (a computed figure or a default it writes), the key cells of
// the rows the import lays out, and the untouched answer to "edit the computed
// table?". The schedule selection asks it which schedules the user filled, a typed
// value counting as the user's there.
import { LAID_OUT_ROW_KEYS } from './import-export';
import { getMapKey } from './paths';
import type { FieldTable, RuleMap } from './types';

/** Whether the value stored at a concrete id is the engine's rather than the user's. */
export type OwnsValue = (id: string, value: unknown) => boolean;

/** The question that hands a computed table over to the user; "N", its first answer, leaves the table to its formulas. */
const TAKE_OVER_QUESTION = 'EditAutopoulatedDetail';

export function formulaOwner(engine: { fields: FieldTable; rules: RuleMap }): OwnsValue {
  const computed = new Set<string>();
  for (const meta of engine.fields.values()) for (const d of meta.AffectedIDs_Formula) computed.add(d);
  const laidOut = new Set(LAID_OUT_ROW_KEYS);
  return (id, value) => {
    const key = getMapKey(id);
    if (computed.has(key) || laidOut.has(key)) return true;
    if (key.endsWith(`.${TAKE_OVER_QUESTION}`) && value === 'N') return true;
    // A formula that reads nothing still owns what it gives (a fixed code or year, a default);
    // one that gives nothing keeps what was stored.
    const rule = engine.rules.get(key);
    if (!rule) return false;
    try {
      return rule.Formula({ id, name: id, value: value as string }) !== undefined;
    } catch {
      return false;
    }
  };
}

/**
 * The owner the schedule selection asks: as `formulaOwner`, except that a typed value is the
 * filer's even where a formula sets it aside, so an imported claim selects its schedule.
 */
export function selectionOwner(engine: { fields: FieldTable; rules: RuleMap }): OwnsValue {
  const owns = formulaOwner(engine);
  return (id, value) => engine.rules.get(getMapKey(id))?.typed !== true && owns(id, value);
}
