// The walk of every row page of a form, as a person adds a row: a table's
// detail page opened for a new row, and every table edited in place given a
// new row with Add; every cell a person types filled with a valid value of
// its field, Confirm; then the row edited, one amount changed, Confirm. Each
// must be accepted without a message, the row be in the draft as typed and
// the totals count it. One page mount serves the whole form; each row page
// starts from the return as imported, so no page's row weighs on another's.
import { expect, it } from 'vitest';
import type { FieldMetaRecord, FieldTable } from '../../engine/types';
import { getMapKey } from '../../engine/paths';
import { JSONService } from '../../engine/services/json.service';
import { deepCopy, type JsonObject } from '../../engine/record';
import type { GridSpec, ScreenSpec } from '../../form-kit/screen-table';
import { shownDate, typedDateIso } from '../date-text';
import { validCellText, withinBounds, WALK_AMOUNT, WALK_IFSC } from './cell-values';
import { LookupTables } from '../../engine/lookups';
import { mountTreeScreen, type TreeScreenMount } from './mount-tree-screen';
import { walkBuiltRows } from './built-rows-walk';
import { fieldErrors } from './screen-visits';
import type { HarnessOptions } from '../../form-kit/engine-testing';
import type { FormRecord } from '../../form-kit/form-record';
import { requiredMembersOf, unlistedSchemaFaults, type ExportedReturn } from '../../form-kit/schema-check-testing';

/** A cell a form's rules tie to others in a way of its own: what is typed there instead, and why. */
export interface CellOverride {
  text: string;
  why: string;
}

/**
 * What opens a table drawn only once something else is answered: values the
 * return holds before the page opens (a residence, a salary), and answers
 * typed on the page before Add (by control name, in order), with why.
 */
export interface TableOpening {
  inReturn?: Readonly<Record<string, unknown>>;
  answers?: ReadonlyArray<readonly [name: string, text: string]>;
  why: string;
}

export interface RowWalkForm<C = unknown> extends TreeScreenMount<C> {
  fields: FieldTable;
  /** The return the walk starts from: what a filer has on the other pages. */
  doc: object;
  /** By field key. */
  overrides?: Readonly<Record<string, CellOverride>>;
  /** By table key: what opens a table the page draws only once answered. */
  opens?: Readonly<Record<string, TableOpening>>;
  /** Tables a page draws in a way of its own (a panel of another module, a display of figures), by key, each with why. */
  drawnElsewhere?: Readonly<Record<string, string>>;
  /**
   * Faults found and not mended yet, by the start of the fault's text, each
   * with what it is. Each must still be found: a mended one is struck off.
   */
  openFaults?: Readonly<Record<string, string>>;
  /** The form, whose schema each return the walk builds is checked against, with its engine's options. */
  schema?: { record: FormRecord; options?: HarnessOptions };
}

/** One row page: a table's detail page, or a table edited in place on its page. */
export interface RowPage {
  screen: ScreenSpec;
  /** The table's field key. */
  table: string;
  /** Edited on its own detail page (else in place on `screen`). */
  detail: boolean;
}

/** The form's row pages in the tree's order: detail pages, and the in-place tables of the other pages. */
export function rowPages(screens: readonly ScreenSpec[], drawnElsewhere: Readonly<Record<string, string>> = {}): RowPage[] {
  const out: RowPage[] = [];
  for (const s of screens) {
    if (s.rowPage) out.push({ screen: s, table: s.fieldId, detail: true });
    // A detail page's own tables are walked with its row.
    else for (const g of s.grids) if (typed(g) && !(g.table in drawnElsewhere)) out.push({ screen: s, table: g.table, detail: false });
  }
  return out;
}

/** A table a person adds rows to (not one the computation fills or builds, nor one only shown). */
const typed = (g: GridSpec) => !g.fixedRows && !g.shownOnly && g.builtFrom === undefined;

/** The tables whose rows the computation builds from another table's, each on the page that draws it, with that table. */
export function builtTables(screens: readonly ScreenSpec[]): Array<RowPage & { from: string }> {
  return screens.flatMap((s) => s.grids.filter((g) => g.builtFrom !== undefined).map((g) => ({ screen: s, table: g.table, detail: false, from: g.builtFrom! })));
}

/**
 * The concrete id of a field key, each list above it at its first row
 * (walked before), and `last` for a list the key itself names.
 */
export function concreteOf(fields: FieldTable, key: string, last?: number): string {
  const segs = key.split('.');
  const out: string[] = [];
  for (let i = 0; i < segs.length; i++) {
    out.push(segs[i]);
    const prefix = segs.slice(0, i + 1).join('.');
    if (fields.get(prefix)?.DataType !== 'array') continue;
    if (i < segs.length - 1) out.push('0');
    else if (last !== undefined) out.push(String(last));
  }
  return out.join('.');
}

/** A field a person types an amount into: a number without codes or pattern. */
export const isAmountField = (f: FieldMetaRecord | undefined) => !!f && (f.DataType === 'integer' || f.DataType === 'number') && f.Enum.size === 0 && f.Pattern === '';

/**
 * Figures outside the table that a cell feeds (its totals), through the
 * row's own computed cells, each a plain id (not inside any list): what the
 * walk reads to see a row counted. A flag or a code a cell decides is no total.
 */
export function totalsFed(fields: FieldTable, cellKey: string, table: string): string[] {
  const inList = (key: string) => key.split('.').some((_, i, segs) => i < segs.length - 1 && fields.get(segs.slice(0, i + 1).join('.'))?.DataType === 'array');
  const out = new Set<string>();
  const seen = new Set<string>([cellKey]);
  const todo = [cellKey];
  while (todo.length) {
    for (const k of fields.get(todo.pop()!)?.AffectedIDs_Formula ?? []) {
      if (seen.has(k) || !fields.has(k)) continue;
      seen.add(k);
      if (k.startsWith(table + '.')) todo.push(k);
      else if (k !== table && !inList(k) && ['integer', 'number'].includes(fields.get(k)!.DataType)) out.add(k);
    }
  }
  return [...out];
}

export type Page = ReturnType<ReturnType<typeof mountTreeScreen<unknown>>['open']>;
type Control = HTMLInputElement | HTMLSelectElement;

/** The controls a person types into under `scope` (a row's id and "."), in the page's order. */
function typeableControls(el: HTMLElement, scope: string): Control[] {
  const out: Control[] = [];
  for (const c of el.querySelectorAll<Control>('form input[name], form select[name]')) {
    const name = c.getAttribute('name') ?? '';
    if (!name.startsWith(scope) || c.disabled) continue;
    if (c instanceof HTMLInputElement && ['checkbox', 'radio', 'file'].includes(c.type)) continue;
    // A date's hidden control is typed through its text box.
    if (c instanceof HTMLInputElement && c.type === 'hidden' && !el.querySelector(`[id="${name}_input"]`)) continue;
    out.push(c);
  }
  return out;
}

const plain = (v: string) => v.replace(/,/g, '').trim();
const isEmpty = (c: Control) => c.value === '' || (c.classList.contains('amount') && plain(c.value) === '0');
const isAmountBox = (c: Control) => c instanceof HTMLInputElement && c.classList.contains('amount');

/** What the page shows a control holding, in stored form (an amount without grouping, a date as YYYY-MM-DD). */
function heldOf(el: HTMLElement, name: string): string | undefined {
  const c = el.querySelector<Control>(`[name="${name}"]`);
  if (!c || c.tagName.toLowerCase() === 'output') return undefined;
  return plain(c.value);
}

/** Types `text` as a person would: a date as DD/MM/YYYY into its text box, anything else into the control. */
export function typeInto(page: Page, name: string, text: string): void {
  const c = page.el.querySelector<Control>(`[name="${name}"]`);
  // A cell typed before may have taken this one away.
  if (!c || c.disabled) return;
  if (c instanceof HTMLInputElement && c.type === 'radio') {
    const choice = page.el.querySelector<HTMLInputElement>(`input[type="radio"][name="${name}"][value="${text}"]`) ?? c;
    choice.click();
    page.fixture.detectChanges();
    return;
  }
  const dateBox = page.el.querySelector<HTMLInputElement>(`[id="${name}_input"]`);
  if (c instanceof HTMLInputElement && c.type === 'hidden' && dateBox) {
    dateBox.dispatchEvent(new Event('focus'));
    dateBox.value = shownDate(text);
    dateBox.dispatchEvent(new Event('input'));
    dateBox.dispatchEvent(new Event('change'));
    dateBox.dispatchEvent(new Event('blur'));
    page.fixture.detectChanges();
    return;
  }
  page.type(name, text);
}

/** Every closed panel of the page opened, as a person looking for the table would. */
export function openPanels(page: Page): void {
  for (let round = 0; round < 10; round++) {
    const closed = page.el.querySelector<HTMLButtonElement>('[data-panel][aria-expanded="false"]');
    if (!closed) return;
    closed.click();
    page.fixture.detectChanges();
  }
}

/** The errors the page shows (warnings let Confirm through). */
const errorsOf = (page: Page) => fieldErrors(page.el);

/**
 * The amount of the k-th amount typed on a row (1,900, 1,800, .. 1,000):
 * small, as a cash gift or a farm income under its limit is, and each lower than the one
 * before, so a claim typed after what was deducted stays within it, a cost
 * typed after a sale leaves a gain, and a total sees more than zero.
 */
export const walkAmount = (k: number) => Math.max(WALK_AMOUNT, 2 * WALK_AMOUNT - (k + 1) * (WALK_AMOUNT / 10));

/** The text for one control: an override, a code the page offers, else a value of its field. */
function textFor(form: RowWalkForm, c: Control, amountsTyped = 0): string {
  const key = getMapKey(c.getAttribute('name')!);
  const over = form.overrides?.[key];
  if (over) return over.text;
  if (c instanceof HTMLSelectElement) return [...c.options].map((o) => o.value).find((v) => v !== '') ?? '';
  const meta = form.fields.get(key);
  return meta ? validCellText(meta, walkAmount(amountsTyped)) : '';
}

/**
 * Fills every empty control under `scope`, in rounds (a cell typed may open
 * others): returns what was typed, by control name.
 */
function fillRow(form: RowWalkForm, page: Page, scope: string, faults: string[]): Map<string, string> {
  const typedCells = new Map<string, string>();
  let amounts = 0;
  for (let round = 0; round < 4; round++) {
    let more = false;
    for (const c of typeableControls(page.el, scope)) {
      const name = c.getAttribute('name')!;
      if (typedCells.has(name) || !isEmpty(c)) continue;
      const text = textFor(form, c, amounts);
      if (isAmountBox(c)) amounts++;
      if (text === '' && !form.overrides?.[getMapKey(name)]) faults.push(`${name}: no valid value to type`);
      // An override of "" leaves the cell empty, as the rule tying it wants.
      if (text !== '') typeInto(page, name, text);
      typedCells.set(name, text);
      more = true;
    }
    for (const name of unansweredRadios(page.el, scope)) {
      if (typedCells.has(name)) continue;
      const text = form.overrides?.[getMapKey(name)]?.text ?? radioAnswer(page, name);
      typeInto(page, name, text);
      typedCells.set(name, '');
      more = true;
    }
    if (!more) break;
  }
  return typedCells;
}

/** The typed cells the page still shows as typed (a rule may empty one that no longer applies). */
function stillShown(page: Page, cells: ReadonlyMap<string, string>): Map<string, string> {
  const out = new Map<string, string>();
  for (const [name, text] of cells) {
    if (text === '') continue;
    const held = heldOf(page.el, name);
    const want = typedDateIso(text) ?? text;
    if (held !== undefined && plain(held) === plain(want)) out.set(name, want);
  }
  return out;
}

export const storedText = (id: string) => {
  const v = JSONService.engine.record.getJsonDataByKey(id);
  return v === undefined || v === null ? '' : String(v);
};

/** A question of yes and no answered "No" (which asks nothing further), else its first answer. */
function radioAnswer(page: Page, name: string): string {
  const values = [...page.el.querySelectorAll<HTMLInputElement>(`input[type="radio"][name="${name}"]`)].map((r) => r.value);
  return values.includes('N') ? 'N' : (values[0] ?? '');
}

/** A page's question asked on Confirm: "No" where it is a choice of yes and no, else a value of its field. */
function questionAnswer(form: RowWalkForm, page: Page, c: Control): string {
  const name = c.getAttribute('name')!;
  if (form.overrides?.[getMapKey(name)]) return form.overrides[getMapKey(name)].text;
  if (c instanceof HTMLInputElement && c.type === 'radio') return radioAnswer(page, name);
  if (c instanceof HTMLSelectElement && [...c.options].some((o) => o.value === 'N')) return 'N';
  return textFor(form, c);
}

/** The yes-and-no questions of a row (radio groups under `scope`) none of whose answers is chosen. */
function unansweredRadios(el: HTMLElement, scope: string): string[] {
  const names = new Set<string>();
  for (const r of el.querySelectorAll<HTMLInputElement>('form input[type="radio"][name]')) {
    const name = r.getAttribute('name')!;
    if (name.startsWith(scope) && !r.disabled) names.add(name);
  }
  return [...names].filter((n) => !el.querySelector(`input[type="radio"][name="${n}"]:checked`));
}

/**
 * Confirm, and what went wrong: an error on the page, a cell not in the
 * draft as shown. A table in place sits on a page with questions of its own:
 * those the page asks for on Confirm are answered, as a person would, and
 * Confirm pressed again.
 */
export function confirmRow(form: RowWalkForm, page: Page, scope: string, cells: ReadonlyMap<string, string>, what: string, faults: string[]): boolean {
  page.confirm();
  let shown = errorsOf(page);
  // An answer may ask the next question: a few rounds, each answering what is asked.
  const answered = new Set<string>();
  for (let round = 0; round < 4 && shown.length; round++) {
    const asked = shown.map((m) => m.slice(0, m.indexOf(': '))).filter((id) => !id.startsWith(scope));
    if (asked.length !== shown.length || asked.every((id) => answered.has(id))) break;
    for (const id of asked) {
      answered.add(id);
      const c = page.el.querySelector<Control>(`[name="${id}"]`);
      if (c && !c.disabled) typeInto(page, id, questionAnswer(form, page, c));
    }
    page.confirm();
    shown = errorsOf(page);
  }
  if (shown.length) {
    faults.push(`${what}: Confirm refused: ${shown.join(' | ')}`);
    return false;
  }
  for (const [name, want] of cells) {
    const got = storedText(name);
    if (plain(got) !== plain(want)) faults.push(`${what}: ${name} typed ${want}, the draft holds "${got}"`);
  }
  return true;
}

/** Totals read before and after: a fault when none of them moved. */
export function totalsMoved(ids: readonly string[], before: ReadonlyMap<string, string>, what: string, faults: string[]): void {
  if (ids.length === 0) return;
  if (!ids.some((id) => storedText(id) !== before.get(id))) faults.push(`${what}: no total it feeds moved (${ids.join(', ')})`);
}

export const snapshot = (ids: readonly string[]) => new Map(ids.map((id) => [id, storedText(id)]));

/** The amount cells of a row, as typed and still shown: the edit changes the first. */
const amountCells = (page: Page, cells: ReadonlyMap<string, string>) =>
  [...cells.keys()].filter((name) => {
    const c = page.el.querySelector<Control>(`[name="${name}"]`);
    return !!c && isAmountBox(c) && !c.disabled;
  });

/** Walks one row page: Add, fill, Confirm; Edit, one amount changed, Confirm. Returns its faults. */
export function walkRowPage(form: RowWalkForm, open: (fieldId: string, id: string | null) => Page, rp: RowPage): string[] {
  const faults: string[] = [];
  const fields = form.fields;
  const stored = (id: string) => {
    const v = JSONService.engine.record.getJsonDataByKey(id);
    return Array.isArray(v) ? v.length : 0;
  };
  const listId = concreteOf(fields, rp.table);
  const n = stored(listId);
  const rowId = `${listId}.${n}`;
  const what = rp.detail ? rowId : `${rp.screen.fieldId} > ${rowId}`;
  const pageRow = rp.detail ? rowId : null;

  // Add: the detail page of the next row, or the page's Add for a table in place.
  const opening = form.opens?.[rp.table];
  for (const [id, v] of Object.entries(opening?.inReturn ?? {})) JSONService.engine.record.setJsonDataByKey(id, v);
  let page = open(rp.screen.fieldId, pageRow);
  openPanels(page);
  if (opening?.answers?.length) {
    for (const [name, text] of opening.answers) typeInto(page, name, text);
    openPanels(page);
  }
  const add = (table: string) => {
    const button = page.el.querySelector<HTMLButtonElement>(`[id="${table}_add_another"]`);
    if (!button) return faults.push(`${what}: no Add for ${table}`), false;
    if (button.disabled) return faults.push(`${what}: Add of ${table} is disabled`), false;
    page.addRow(table);
    return true;
  };
  if (!rp.detail && !add(rp.table)) return faults;
  // A detail page's own tables get a row each.
  if (rp.detail) for (const g of rp.screen.grids) if (typed(g) && page.el.querySelector(`[id="${g.table}_add_another"]`)) add(g.table);

  const cells = fillRow(form, page, `${rowId}.`, faults);
  if (cells.size === 0) return [...faults, `${what}: nothing to type on the row`];
  const kept = stillShown(page, cells);
  // What the row's amounts feed: a row of codes and texts (a business's nature, an asset described) feeds no total.
  const amounts = [...kept.keys()].filter((name) => isAmountField(fields.get(getMapKey(name))));
  const fed = [...new Set(amounts.flatMap((name) => totalsFed(fields, getMapKey(name), rp.table)))];
  const before = snapshot(fed);
  if (!confirmRow(form, page, `${rowId}.`, kept, `${what} added`, faults)) return faults;
  totalsMoved(fed, before, `${what} added`, faults);
  // A row that feeds no total is seen kept in the draft, a row more than before.
  if (fed.length === 0 && stored(listId) !== n + 1) faults.push(`${what} added: the draft holds ${stored(listId)} rows, not ${n + 1}`);

  // Edit: the row opened again and an amount raised, the first one that moves a total it feeds (a loan's amount
  // may feed only its checks where the interest feeds the deduction); what was deducted or sold stays above what
  // is claimed or cost, so amounts are raised in their order on the row.
  let typedNow: ReadonlyMap<string, string> = kept;
  const tried: string[] = [];
  let stuck = '';
  for (;;) {
    page = open(rp.screen.fieldId, pageRow);
    openPanels(page);
    const up = (name: string) => String(Number(plain(typedNow.get(name)!)) + WALK_AMOUNT / 10);
    // An amount with an upper bound it would pass (a tonnage, a share) is left for the next.
    const changed = amountCells(page, typedNow)
      .filter((name) => !tried.includes(name))
      .find((name) => withinBounds(form.fields.get(getMapKey(name)) ?? { DataType: 'integer', Min: 0, Max: 0 }, up(name)));
    if (changed === undefined) break;
    tried.push(changed);
    const raised = up(changed);
    const edited = totalsFed(fields, getMapKey(changed), rp.table);
    const beforeEdit = snapshot(edited);
    page.type(changed, raised);
    typedNow = new Map([...typedNow, [changed, raised]]);
    if (!confirmRow(form, page, `${rowId}.`, typedNow, `${what} edited`, faults)) return faults;
    const moved: string[] = [];
    totalsMoved(edited, beforeEdit, `${what} edited`, moved);
    if (moved.length === 0) return faults;
    stuck ||= moved[0];
  }
  if (stuck) faults.push(stuck);
  return faults;
}

/** What the walk found, page by page, and the return each page left once its row was accepted and edited. */
interface Walked {
  faults: string[];
  returns: ExportedReturn[];
}

/** Every row page of the form walked on one mount. */
export function walkRows(form: RowWalkForm): Walked {
  // The rules check a bank code against the lookup tables, which a page test does not load.
  const lookups = JSONService.lookups;
  JSONService.lookups = WALK_LOOKUPS;
  try {
    return walkAll(form);
  } finally {
    JSONService.lookups = lookups;
  }
}

/** The lookups the walk's values need: the bank of its IFSC. */
const WALK_LOOKUPS = LookupTables.fromData({ pinToState: { byState: {}, multi: [] }, countries: {}, trDTAA: [], ifsc: { [WALK_IFSC.slice(0, 4)]: 'STATE BANK OF INDIA' } });

function walkAll(form: RowWalkForm): Walked {
  const app = mountTreeScreen(form, form.doc);
  let current: Page | undefined;
  // The page left is destroyed before the next opens, as the router does.
  const open = (fieldId: string, id: string | null) => {
    current?.fixture.destroy();
    return (current = app.open(fieldId, id));
  };
  const engine = JSONService.engine;
  const imported = deepCopy(engine.record.internalJson);
  const globals = new Map(engine.globalVariables);
  const faults: string[] = [];
  const returns: ExportedReturn[] = [];
  // Each page starts from the return as imported.
  const walk = (table: string, label: string, run: () => string[]) => {
    current?.fixture.destroy();
    current = undefined;
    engine.record.internalJson = deepCopy(imported) as JsonObject;
    engine.globalVariables.clear();
    for (const [k, v] of globals) engine.globalVariables.set(k, v);
    try {
      const found = run();
      faults.push(...found);
      // The return as the form exports it with the row in it (the next page starts again from the imported one).
      if (found.length === 0 && form.schema) returns.push([label, engine.exportReturn()]);
    } catch (e) {
      faults.push(`${table}: ${(e as Error).message}`);
    }
  };
  for (const rp of rowPages(form.screens, form.drawnElsewhere)) walk(rp.table, `${rp.screen.fieldId} > ${rp.table}`, () => walkRowPage(form, open, rp));
  for (const bt of builtTables(form.screens)) walk(bt.table, `${bt.screen.fieldId} > ${bt.table}`, () => walkBuiltRows(form, open, bt));
  current?.fixture.destroy();
  return { faults, returns };
}

// A guard against a hang, not a speed check: the ITR-3 walk takes minutes on a loaded two-core machine.
const WALK_MS = 900_000;

/**
 * The specs a form runs: every row page accepts a valid new row and the row edited; and, where the form names its
 * schema, each return the walk builds is checked against it: what the schema refuses, the internal validation lists.
 */
export function rowWalkSpecs(form: RowWalkForm): void {
  const count = rowPages(form.screens, form.drawnElsewhere).length;
  const built = builtTables(form.screens).length;
  const builtToo = built ? `; every table built from another's (${built}) offers no Add and takes a choice in its row` : '';
  let walked: Walked | undefined;
  it(`every row page of ${form.formId} (${count}) accepts a valid new row, and the row edited${builtToo}`, { timeout: WALK_MS }, () => {
    const open = Object.keys(form.openFaults ?? {});
    walked = walkRows(form);
    const { faults } = walked;
    expect(faults.filter((f) => !open.some((o) => f.startsWith(o)))).toEqual([]);
    // A fault mended is struck off the list.
    expect(open.filter((o) => !faults.some((f) => f.startsWith(o)))).toEqual([]);
  });
  const schema = form.schema;
  if (!schema) return;
  it(`each return the row walk of ${form.formId} builds: what the schema refuses, the internal validation lists`, { timeout: WALK_MS }, () => {
    expect(walked, 'the walk ran').toBeDefined();
    const required = requiredMembersOf(schema.record.formId);
    // The creation block carries the test bed's software id, not anything the filer typed: the walk leaves it out.
    const faults = walked!.returns.flatMap(([what, text]) =>
      unlistedSchemaFaults(schema.record, text, required, schema.options).filter((f) => !f.startsWith('CreationInfo.')).map((f) => `${what}: ${f}`));
    expect(walked!.returns.length, 'returns the walk built').toBeGreaterThan(0);
    expect(faults).toEqual([]);
  });
}
