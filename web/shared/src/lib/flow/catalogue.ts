// The chosen form's catalogue in the engine state, and the form's rule records of its tiles.
import { RootService } from '../root/root.service';
import { ScheduleCategory } from '../root/schedule-catalogue';
import { JSONService } from '../engine/services/json.service';
import { TileRules } from './schedule-selection';

export function catalogueOf(root: RootService, form: string): ScheduleCategory[] {
  const n = /^ITR([1-7])$/.exec(form)?.[1];
  if (!n) return [];
  const key = `selectedSchedulesDataITR${n}` as const;
  if (!Array.isArray((root as any)[key])) (root as any)[key] = [];
  return (root as any)[key];
}

/** The tile rules as the registered form's rule map answers them. */
export function engineTileRules(): TileRules {
  const rules = JSONService.engine.rules;
  const elem = (id: string) => ({ id, name: id, value: JSONService.engine.record.getJsonDataByKey(id) as string });
  return {
    has: (id) => rules.has(id),
    isAvailable: (id) => !!rules.get(id)?.isAvailable(elem(id)),
    isMandatory: (id) => !!rules.get(id)?.isMandatory(elem(id)),
  };
}
