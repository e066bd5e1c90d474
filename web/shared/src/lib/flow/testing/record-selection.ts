// Test helper: a form's catalogue selected as the selection page does over the
// engine's record, and what that added to the catalogue's own choice.
import type { FieldTable, RuleMap } from '../../engine/types';
import type { ReturnRecord } from '../../engine/record';
import { selectionOwner } from '../../engine/formula-owner';
import type { ScheduleCategory } from '../../root/schedule-catalogue';
import { holdsOwnEntry } from '../schedule-entries';
import { selectFromRecord } from '../schedule-selection';

export function selectionOverRecord(catalogueText: string, engine: { fields: FieldTable; rules: RuleMap; record: ReturnRecord }) {
  const catalogue = JSON.parse(catalogueText) as ScheduleCategory[];
  const tiles = catalogue.flatMap((c) => c.child);
  const before = new Set(tiles.filter((t) => t.isSelected).map((t) => t.scheduleId));
  const owns = selectionOwner(engine);
  const total = selectFromRecord(catalogue, (id) => holdsOwnEntry(engine.record.getRawDataByKey(id), id, owns));
  return {
    total,
    before: before.size,
    added: tiles.filter((t) => t.isSelected && !before.has(t.scheduleId)).map((t) => t.scheduleId).sort(),
    selected: (id: string) => tiles.find((t) => t.scheduleId === id)?.isSelected,
  };
}
