// One tab of a form's schedule catalogue and its tiles.
export interface ScheduleTile {
  scheduleId: string;
  title: string;
  desc: string;
  symbolText: string;
  isSelected: boolean;
  isMandatory: boolean;
  RoutePath: string;
  isConfirmed: boolean;
  SeqId: number;
  jsonTag?: string;
}

export interface ScheduleCategory {
  CategoryName: string;
  selectAllFlag: boolean;
  TotalSelected: number;
  child: ScheduleTile[];
}

/** The summary's note under each tile: the tile's description, keyed by its route. */
export function tileNotes(catalogue: ScheduleCategory[]): Record<string, string> {
  const out: Record<string, string> = {};
  for (const c of catalogue) for (const t of c.child) out[t.RoutePath] = t.desc;
  return out;
}
