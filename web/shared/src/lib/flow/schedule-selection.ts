// The schedule catalogue's selection rules: what is selected on entry, clicks and
// their automatic links, the search, the summary's list and its completion ratio.
import { ScheduleCategory, ScheduleTile } from '../root/schedule-catalogue';

/** Recomputes each category's count; returns the sum. */
export function recountSelection(catalogue: ScheduleCategory[]): number {
  let total = 0;
  for (const cat of catalogue) {
    cat.TotalSelected = (cat.child ?? []).filter((t) => t.isSelected).length;
    total += cat.TotalSelected;
  }
  return total;
}

const allSelected = (cat: ScheduleCategory) => (cat.child ?? []).length > 0 && cat.child.every((t) => t.isSelected);

/** The tab shown first: the first category with a name. */
export function firstCategoryIndex(catalogue: ScheduleCategory[]): number {
  const i = catalogue.findIndex((c) => !!c.CategoryName);
  return i < 0 ? 0 : i;
}

/**
 * Entry: selects every tile whose schedule holds data in the record, marks the
 * first tab's select-all when all of it is selected, and returns the total.
 * A tile already selected is not asked about (a long schedule is not walked for nothing).
 */
export function selectFromRecord(catalogue: ScheduleCategory[], hasData: (scheduleId: string) => boolean): number {
  for (const cat of catalogue) for (const t of cat.child ?? []) if (t.scheduleId && !t.isSelected && hasData(t.scheduleId)) t.isSelected = true;
  const active = catalogue[firstCategoryIndex(catalogue)];
  if (active && allSelected(active)) active.selectAllFlag = true;
  return recountSelection(catalogue);
}

/**
 * Entry of the selection page: with the form's record, every tile whose schedule
 * holds data is selected, except when the catalogue is the selection a resumed
 * draft kept: the record then holds computed amounts of schedules the user took
 * off, and bringing them back would undo the user's choice.
 */
export function selectOnEntry(catalogue: ScheduleCategory[], hasRecord: boolean, selectionResumed: boolean, hasData: (scheduleId: string) => boolean): number {
  return hasRecord && !selectionResumed ? selectFromRecord(catalogue, hasData) : recountSelection(catalogue);
}

/** Links of ITR-2: a tile whose choice brings another of the active tab with it (by position). */
const ITR2_LINKS: Record<string, number> = {
  ScheduleOS: 8,
  ScheduleCGFor23: 8,
  Schedule112A: 2,
  Schedule115AD: 2,
  ScheduleVDA: 2,
};

/** A click on a tile: flips it, applies the form's links, recounts. */
export function clickTile(form: string, catalogue: ScheduleCategory[], catIndex: number, tile: ScheduleTile): number {
  tile.isSelected = !tile.isSelected;
  const cat = catalogue[catIndex];
  const link = form === 'ITR2' ? ITR2_LINKS[tile.scheduleId] : undefined;
  if (cat && link !== undefined && cat.child[link]) cat.child[link].isSelected = true;
  if (cat) cat.selectAllFlag = allSelected(cat);
  return recountSelection(catalogue);
}

/** The select-all box: every tile that is not mandatory follows it. */
export function toggleSelectAll(catalogue: ScheduleCategory[], catIndex: number): number {
  const cat = catalogue[catIndex];
  if (!cat) return recountSelection(catalogue);
  cat.selectAllFlag = !cat.selectAllFlag;
  for (const t of cat.child ?? []) if (!t.isMandatory) t.isSelected = cat.selectAllFlag;
  return recountSelection(catalogue);
}

const NOT_LISTED = ['SchIT', 'SchTDS', 'SchTCS'];

/** The summary's rows: selected or mandatory tiles by SeqId, catalogue order within equal ones. */
export function summaryTiles(catalogue: ScheduleCategory[]): ScheduleTile[] {
  const tiles = catalogue.flatMap((c) => c.child ?? []);
  return tiles
    .map((t, i) => ({ t, i }))
    .filter(({ t }) => (t.isSelected || t.isMandatory) && !NOT_LISTED.includes(t.scheduleId))
    .sort((a, b) => (Number(a.t.SeqId) || 0) - (Number(b.t.SeqId) || 0) || a.i - b.i)
    .map(({ t }) => t);
}

/** Whether the summary has anything to show (else it returns to the selection). */
export const hasRoutableTile = (catalogue: ScheduleCategory[]) =>
  catalogue.some((c) => (c.child ?? []).some((t) => typeof t.scheduleId === 'string' || typeof t.RoutePath === 'string'));

export interface TileRules {
  /** Whether the form has a rule record under the schedule id. */
  has(scheduleId: string): boolean;
  isAvailable(scheduleId: string): boolean;
  isMandatory(scheduleId: string): boolean;
}

/**
 * Completed over total of the counted tiles; a tile with a rule record counts only
 * while available, and its mandatory rule marks it mandatory and selected.
 */
export function completionRatio(catalogue: ScheduleCategory[], rules: TileRules): number {
  let total = 0;
  let done = 0;
  for (const t of catalogue.flatMap((c) => c.child ?? [])) {
    if (rules.has(t.scheduleId)) {
      if (!rules.isAvailable(t.scheduleId)) continue;
      t.isMandatory = rules.isMandatory(t.scheduleId);
      if (t.isMandatory) t.isSelected = true;
    }
    if (t.isSelected) {
      total++;
      if (t.isConfirmed) done++;
    }
  }
  return total === 0 ? 1 : done / total;
}

/** The progress figure's text key for a ratio; none at exactly 0.7. */
export function progressKey(ratio: number): string {
  if (ratio === 0) return 'common.labels.summary_progress_start';
  if (ratio > 0 && ratio < 0.7) return 'common.labels.summary_progress_going';
  if (ratio > 0.7 && ratio < 1) return 'common.labels.summary_progress_almost';
  if (ratio === 1) return 'common.labels.summary_progress_done';
  return '';
}

/** A row opens unless its rule record says the schedule is not available. */
export const isTileAvailable = (t: ScheduleTile, rules: TileRules) => !rules.has(t.scheduleId) || rules.isAvailable(t.scheduleId);

/** The notice shown after a summary row opens, if any. */
export function tileNotice(form: string, routePath: string, returnSection: unknown, hasCode00001: boolean): { key: string; warning: boolean } | undefined {
  const both = form === 'ITR2' || form === 'ITR3';
  const map: Record<string, string> = {
    schedulecgfor23: `common.labels.ScheduleCGPopUp_`,
    schedulevda: `common.labels.ScheduleVDAPopUp_`,
    schedule112a: `common.labels.Schedule112APopUp_`,
    schedule115ad: `common.labels.Schedule115ADPopUp_`,
  };
  if (both && map[routePath]) return { key: map[routePath] + form, warning: false };
  if (form === 'ITR3' && routePath === 'schedule80ggc') return { key: 'common.labels.Schedule80GGCPopUp_ITR3', warning: false };
  if (both && routePath === 'taxpaid' && Number(returnSection) === 21) return { key: `common.labels.ScheduleITPopUp_${form}`, warning: true };
  if (form === 'ITR3' && routePath === 'parta_bs') {
    return { key: hasCode00001 ? 'common.labels.schedule_BS_ITR3' : 'common.labels.ScheduleBSPopUp_ITR3', warning: false };
  }
  return undefined;
}
