// The walk of a table whose rows the computation builds from another table's
// (a relief summary's rows, one per country of the income schedule): the
// walk's return holds a row of the table they come from, the page opened
// shows the row built from it without Add or Delete, and a choice left to the
// person in that row (the section claimed) changed and confirmed is in the
// draft and moves the totals it feeds.
import { getMapKey } from '../../engine/paths';
import { JSONService } from '../../engine/services/json.service';
import { concreteOf, confirmRow, openPanels, snapshot, totalsFed, totalsMoved, typeInto, type Page, type RowPage, type RowWalkForm } from './row-walk';

/** Walks one built table (`from`: the table its rows come from). Returns its faults. */
export function walkBuiltRows(form: RowWalkForm, open: (fieldId: string, id: string | null) => Page, bt: RowPage & { from: string }): string[] {
  const faults: string[] = [];
  const listId = concreteOf(form.fields, bt.table);
  const what = `${bt.screen.fieldId} > ${listId} (built from ${bt.from})`;
  const opening = form.opens?.[bt.table];
  for (const [id, v] of Object.entries(opening?.inReturn ?? {})) JSONService.engine.record.setJsonDataByKey(id, v);
  const page = open(bt.screen.fieldId, null);
  openPanels(page);
  if (page.el.querySelector(`[id="${bt.table}_add_another"]`)) faults.push(`${what}: offers Add, though its rows come from ${bt.from}`);
  if (page.el.querySelector(`[data-grid="${bt.table}"] .delete-grid-row`)) faults.push(`${what}: offers Delete, though its rows come from ${bt.from}`);
  const rows = JSONService.engine.record.getJsonDataByKey(listId);
  if (!Array.isArray(rows) || rows.length === 0) return [...faults, `${what}: no row built (the walk's return holds no row of ${bt.from}: give one in opens)`];

  // Each choice of the first row the person can change, switched to another code the page offers.
  const rowId = `${listId}.0`;
  const changed = new Map<string, string>();
  for (const c of page.el.querySelectorAll<HTMLSelectElement>(`form select[name^="${rowId}."]`)) {
    if (c.disabled) continue;
    const other = [...c.options].map((o) => o.value).find((v) => v !== '' && v !== c.value);
    if (other !== undefined) changed.set(c.getAttribute('name')!, other);
  }
  if (changed.size === 0) return [...faults, `${what}: nothing in the built row a person can choose`];
  const fed = [...new Set([...changed.keys()].flatMap((name) => totalsFed(form.fields, getMapKey(name), bt.table)))];
  const before = snapshot(fed);
  for (const [name, text] of changed) typeInto(page, name, text);
  if (!confirmRow(form, page, `${rowId}.`, changed, `${what} chosen`, faults)) return faults;
  totalsMoved(fed, before, `${what} chosen`, faults);
  return faults;
}
