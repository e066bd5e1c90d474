// The return summary's figures: completion ratio, which tiles are open, the
// progress text and picture, and the section-21 refusal, for every form.
import type { ScheduleCategory, ScheduleTile } from '../root/schedule-catalogue';

export const UPDATED_RETURN_TILES = ['PartA_139_8A', 'PartB_ATI'];

export function allTiles(catalogue: ScheduleCategory[]): ScheduleTile[] {
  return catalogue.flatMap((c) => c.child ?? []).sort((a, b) => a.SeqId - b.SeqId);
}

/** Confirmed tiles over all tiles; a catalogue without tiles counts as one tile. */
export function completionRatio(catalogue: ScheduleCategory[]): number {
  const tiles = catalogue.flatMap((c) => c.child ?? []);
  return tiles.filter((t) => t.isConfirmed).length / (tiles.length || 1);
}

/** The tile where the section of filing is chosen: open even on a refused updated return. */
export const SECTION_TILE = 'personal_information';

/**
 * Rows open one by one as tiles are confirmed. An updated return (which this
 * form does not prepare) keeps only the personal-information row open, so
 * that its section of filing can be changed.
 */
export function isTileOpen(updatedReturn: boolean, ratio: number, listed: number, tile: ScheduleTile): boolean {
  if (updatedReturn) return tile.RoutePath === SECTION_TILE;
  return isTileAvailable(ratio, listed, tile);
}

/** Rows open one by one as tiles are confirmed. */
export function isTileAvailable(ratio: number, listed: number, tile: ScheduleTile): boolean {
  return Math.round(ratio * listed * 1e9) / 1e9 + 1 >= tile.SeqId;
}

export interface Progress {
  text: string;
  picture: string;
}

export function progressOf(r: number): Progress | undefined {
  if (r === 0) return { text: "Let's Get Started", picture: 's_get_started' };
  if (r > 0 && r < 0.7) return { text: 'It’s good, keep going…', picture: 's_keep_going' };
  if (r > 0.7 && r < 1) return { text: ' You are almost there', picture: 's_almost_there' };
  if (r === 1) return { text: 'You are done! Click Proceed...', picture: 's_done' };
  return undefined;
}

export function pictureUrl(picture: string, dark: boolean): string {
  const suffix = dark && picture !== 's_keep_going' ? '_d' : '';
  return `assets/orvane-live-26/images/icons/${picture}${suffix}.svg`;
}

/** The updated-return tiles are not offered: this form does not prepare such returns. */
export function removeUpdatedReturnTiles(catalogue: ScheduleCategory[]): void {
  for (const c of catalogue) c.child = (c.child ?? []).filter((t) => !UPDATED_RETURN_TILES.includes(t.scheduleId));
}

/** "₹ " and the amount in the default locale, or a PAN as stored. */
export function tileValue(tile: ScheduleTile, value: unknown, locale = 'en-IN'): string {
  if (/(^|\.)PAN$/.test(tile.jsonTag ?? '')) return String(value ?? '');
  const n = Number(value);
  return '₹ ' + (Number.isFinite(n) ? n : 0).toLocaleString(locale);
}

/** The bundled icon font's icon for each tile and each progress picture. */
export const TILE_ICONS: Record<string, string> = {
  personal_information: 'person',
  gross_total_income: 'account_balance_wallet',
  total_deductions: 'savings',
  tax_paid: 'receipt_long',
  total_tax_liability: 'calculate',
};
export const PROGRESS_ICONS: Record<string, string> = {
  s_get_started: 'flag',
  s_keep_going: 'trending_up',
  s_almost_there: 'hourglass_bottom',
  s_done: 'task_alt',
};
