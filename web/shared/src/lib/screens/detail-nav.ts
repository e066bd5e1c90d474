// Opening detail pages of table rows and objects, and coming back. The stack
// of page addresses is the form's trail (its first entry is the summary
// page); a page left without Confirm (for a detail page, a payment, the
// questionnaire) keeps its working values until it is shown again, and a Back
// never writes the record, so an Add followed by Back leaves the table as it was.

import { ReturnRecord } from '../engine/record';
import { detailRoute } from './table-rows';

export type WorkingValues = Record<string, unknown>;

export interface NavState {
  /** Page addresses of the current form, the summary page first. */
  stack: string[];
  /** Working values of pages left for a detail page, by page id. */
  tempData: Map<string, WorkingValues>;
  tempParent: string[];
  /**
   * For each page with working values: the return they were kept for and what
   * it held then at each of their ids. A value saved meanwhile (by a detail
   * page, the questionnaire) wins over the one kept.
   */
  tempStored: Map<string, StoredWhenKept>;
  /** The page on top is being opened for a new row. */
  addCalled: boolean;
  /** Element to scroll to once the next page shows. */
  moveToElement: string;
}

export interface StoredWhenKept {
  /** The return the record held (`ReturnRecord.held`). */
  of: object;
  values: Record<string, string>;
}

export const newNavState = (summaryUrl = ''): NavState => ({
  stack: summaryUrl ? [summaryUrl] : [],
  tempData: new Map(),
  tempParent: [],
  tempStored: new Map(),
  addCalled: false,
  moveToElement: '',
});

const stripIndex = (rowId: string) => rowId.replace(/\.\d+$/, '');

export class DetailNavigator {
  constructor(
    private readonly state: NavState,
    private readonly record: ReturnRecord,
    private readonly navigate: (url: string) => void,
  ) {}

  get top(): string {
    return this.state.stack[this.state.stack.length - 1] ?? '';
  }

  /** What the record holds at an id, as text to compare. */
  private storedText(id: string): string {
    return JSON.stringify(this.record.getRawDataByKey(id) ?? null);
  }

  /**
   * Keeps the working values of a page being left without Confirm (added to
   * those it kept already), with what the record holds at each of their ids.
   */
  keep(pageId: string, working: WorkingValues): void {
    const values = { ...(this.state.tempData.get(pageId) ?? {}), ...working };
    this.state.tempData.set(pageId, values);
    this.state.tempStored.set(pageId, { of: this.record.held, values: Object.fromEntries(Object.keys(values).map((id) => [id, this.storedText(id)])) });
    const i = this.state.tempParent.lastIndexOf(pageId);
    if (i >= 0) this.state.tempParent.splice(i, 1);
    this.state.tempParent.push(pageId);
  }

  /** The page's working values no longer count (it was confirmed, or left by Back). */
  forget(pageId: string): void {
    this.state.tempData.delete(pageId);
    this.state.tempStored.delete(pageId);
    const i = this.state.tempParent.lastIndexOf(pageId);
    if (i >= 0) this.state.tempParent.splice(i, 1);
  }

  private open(url: string, pageId: string, working: WorkingValues): string {
    this.keep(pageId, working);
    this.state.stack.push(url);
    this.navigate(url);
    return url;
  }

  /** Detail page of a new row after the stored ones; nothing is stored until that page is saved. */
  addArrayItem(tableId: string, pageId: string, working: WorkingValues = {}): string {
    const rows = this.record.getJsonDataByKey(tableId);
    const rowId = `${tableId}.${Array.isArray(rows) ? rows.length : 0}`;
    this.state.addCalled = true;
    return this.open(`${this.top}/${detailRoute(tableId)}/${rowId}`, pageId, working);
  }

  /** Detail page of the first ticked row; "" when none is ticked. */
  editArrayItem(tableId: string, pageId: string, ticked: boolean[], working: WorkingValues = {}): string {
    const i = ticked.indexOf(true);
    if (i < 0) return '';
    return this.open(`${this.top}/${detailRoute(tableId)}/${tableId}.${i}`, pageId, working);
  }

  editArrayItemAsObject(rowId: string, pageId: string, working: WorkingValues = {}): string {
    return this.open(`${this.top}/${detailRoute(stripIndex(rowId))}/${rowId}`, pageId, working);
  }

  editObject(objectId: string, pageId: string, working: WorkingValues = {}): string {
    return this.open(`${this.top}/${detailRoute(objectId)}`, pageId, working);
  }

  /** Stores an empty object at the id first, then opens it. */
  addObject(objectId: string, pageId: string, working: WorkingValues = {}): string {
    if (this.record.getRawDataByKey(objectId) === null) this.record.setJsonDataByKey(objectId, {});
    return this.editObject(objectId, pageId, working);
  }

  /** Detail page of the object named by the first ticked selector's value. */
  editSelectedObject(selectedValues: string[], pageId: string, working: WorkingValues = {}): string {
    const id = selectedValues[0];
    return id ? this.editObject(id, pageId, working) : '';
  }

  /** Opens a page of the form by its path below the form's base route. */
  routeTo(formBase: string, path: string): string {
    const url = `${formBase}/${path}`;
    this.state.stack.push(url);
    this.navigate(url);
    return url;
  }

  /**
   * Back (also the end of a save): the page's address leaves the stack, its
   * working values are dropped, and the previous page opens scrolled to the
   * table the detail page belonged to.
   */
  back(pageId: string): string {
    if (this.state.stack.length > 1) this.state.stack.pop();
    this.forget(pageId);
    this.state.addCalled = false;
    const row = /^(.*)\.\d+_add$/.exec(pageId);
    this.state.moveToElement = row ? row[1] : pageId;
    const url = this.top;
    if (url) this.navigate(url);
    return url;
  }

  /**
   * The working values a page kept when it was left, taken once when it shows
   * again: those whose stored value is still what it was then (a value saved
   * meanwhile shows instead); none when another return was opened since.
   */
  takeWorkingValues(pageId: string): WorkingValues | undefined {
    const v = this.state.tempData.get(pageId);
    const at = this.state.tempStored.get(pageId);
    this.forget(pageId);
    if (v === undefined || !at) return v;
    if (at.of !== this.record.held) return undefined;
    return Object.fromEntries(Object.entries(v).filter(([id]) => at.values[id] === this.storedText(id)));
  }
}

export interface CatalogueTile {
  RoutePath: string;
  isConfirmed: boolean;
}

/**
 * After a top-level page is saved (the trail holds the summary page and that
 * page): its tile in the schedule catalogue is confirmed; in ITR-1 and ITR-4
 * the tiles after it in its category must be confirmed again.
 */
export function confirmScheduleTile(stack: string[], catalogue: Array<{ child?: CatalogueTile[] }> | undefined, formId: string): boolean {
  if (stack.length !== 2 || !catalogue) return false;
  const base = stack[0].slice(0, stack[0].indexOf('fo-schedules-summary'));
  const route = stack[1].startsWith(base) ? stack[1].slice(base.length) : stack[1];
  for (const cat of catalogue) {
    const tiles = cat.child ?? [];
    const i = tiles.findIndex((t) => t.RoutePath === route);
    if (i < 0) continue;
    tiles[i].isConfirmed = true;
    if (formId === 'ITR1' || formId === 'ITR4') for (const t of tiles.slice(i + 1)) t.isConfirmed = false;
    return true;
  }
  return false;
}
