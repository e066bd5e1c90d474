// The behaviour every edit screen shares, over the engine and a page
// adapter. A form's screen supplies only its literals (ScreenDef); the
// Angular base component forwards its events here.

import { FormEngine } from '../engine/engine';
import { getMapKey } from '../engine/paths';
import { pairsOf, FormulaPair } from '../engine/formulas';
import { computationAndCalculation, PageAdapter, PageControl, recomputeOnPage, validateSheet } from '../engine/page-cycle';
import { FieldElement, FORMULA_DELETE, RuleVerdict } from '../engine/types';
import { deleteTickedRows, focusAfterDelete, GridRows, isAddDisabled, trimStoredRows } from './table-rows';
import { isConfirmed, toastData, ToastData } from './dialogs';
import { applyCsv, checkCsv, CsvErrorRow, CSV_IMPORT_FAILED, csvTemplate, csvTemplateName, csvToasts } from './csv-import';

export interface ScreenControl extends PageControl {
  /** Shown masked: never written back. */
  masked?: boolean;
}

export interface ScreenPage extends PageAdapter {
  controls(): ScreenControl[];
  focus?(id: string): void;
}

export interface GridDef {
  table: string;
  ddColumns?: string[];
}

/** The per-screen literals. */
export interface ScreenDef {
  title: string;
  pageKey: string;
  rootId: string;
  formId: string;
  grids?: GridDef[];
}

export interface ScreenHooks {
  toast(t: ToastData): void;
  /** Writes the draft; false, a promise of false or a rejection when it was not kept. */
  saveDraft(doc: unknown): unknown;
  confirmTile(pageId: string): void;
  back(pageId: string): void;
}

const NO_VERDICT: RuleVerdict = ['', '', {}];

/**
 * `clearGlobalVariables`: the working value an object kept under its last
 * segment is reset when the object is deleted. ITR-2 and ITR-3 of 2026 keep
 * numbered ones ("<name>_<n>"): every global of that name's stem is reset.
 */
export function clearGlobalVariables(globals: Map<string, unknown>, id: string, formId: string, assessmentYear: string): void {
  const last = id.split('.').pop() ?? '';
  const numbered = /^(.*)_\d+$/.exec(last);
  if ((formId === 'ITR2' || formId === 'ITR3') && String(assessmentYear).startsWith('2026') && numbered) {
    for (const [k, v] of globals) if (k.startsWith(numbered[1])) globals.set(k, typeof v === 'string' ? '' : 0);
  } else if (globals.has(last)) globals.set(last, 0);
}
/** Shown when the draft could not be written; the page stays with its values. */
export const DRAFT_NOT_SAVED = 'common.errors.draft_not_saved';
const isSelectText = (v: string) => /^\(?select\)?$/i.test(v);
const answerText = (v: unknown) => (v === undefined || v === null ? '' : String(v).replace(/,/g, '').trim());
/** A page's answer and a stored value say the same (an amount as typed or as stored, nothing or empty). */
function sameAnswer(page: unknown, stored: unknown): boolean {
  const a = answerText(page);
  const b = answerText(stored);
  if (a === b) return true;
  return a !== '' && b !== '' && Number.isFinite(Number(a)) && Number(a) === Number(b);
}
/** Kept with a page's unsaved values: the number of rows a grid showed (rows added and not saved). */
const GRID_ROWS = '#rows';
/** Controls whose text a person types or picks (what moves with a grid row). */
const MOVED_KINDS = new Set(['input', 'select', 'hidden', 'date', 'textarea']);
const WRITTEN_KINDS = new Set(['input', 'select', 'output', 'textarea', 'hidden', 'date', 'checkbox', 'radio']);

export class EditScreenModel {
  readonly selfArray = new Map<string, GridRows>();
  /** Ids the user changed on this page since it showed or was last written. */
  private readonly changed = new Set<string>();
  /** The page was written into the record and nothing changed since. */
  private written = false;
  /**
   * Answers a rule emptied on the page because another answer made them not
   * apply (a regime or status switched): they come back once they apply again.
   */
  private readonly setAside = new Map<string, unknown>();
  /** Grid cells showing again what was typed in them when the page was last left, until typed again. */
  readonly keptCells = new Set<string>();

  constructor(
    readonly engine: FormEngine,
    readonly def: ScreenDef,
    private hooks: ScreenHooks,
  ) {}

  /** `kept`: what the page held unsaved when it was last left; it shows again as typed. */
  init(kept: Readonly<Record<string, unknown>> = {}): void {
    this.engine.pageValues.clear();
    this.changed.clear();
    const rowCounts = new Map<string, number>();
    this.keptCells.clear();
    for (const [id, v] of Object.entries(kept)) {
      if (id.endsWith(GRID_ROWS)) {
        rowCounts.set(id.slice(0, -GRID_ROWS.length), Number(v) || 0);
        continue;
      }
      this.engine.pageValues.set(id, v === undefined || v === null ? '' : String(v));
      this.changed.add(id);
    }
    this.engine.initFunction(this.def.pageKey);
    for (const g of this.def.grids ?? []) {
      const rows = this.engine.record.getJsonDataByKey(this.concreteId(g.table));
      const grid = new GridRows(Array.isArray(rows) ? rows : [], g.ddColumns ?? []);
      this.selfArray.set(g.table, grid);
      this.restoreAddedRows(g.table, grid, rowCounts.get(this.concreteId(g.table)) ?? 0);
    }
    this.engine.pageRows = this.pageRows;
  }

  /** Rows added on the page and not saved when it was last left come back after the stored ones, with what was typed in them. */
  private restoreAddedRows(table: string, grid: GridRows, rows: number): void {
    const stored = grid.length;
    const max = this.engine.fields.get(getMapKey(table))?.Max ?? 0;
    while (grid.length < rows && grid.add(max) >= 0);
    const prefix = `${this.concreteId(table)}.`;
    for (const id of this.engine.pageValues.keys()) if (id.startsWith(prefix)) this.keptCells.add(id);
    for (let i = stored; i < grid.length; i++) {
      for (const c of grid.ddColumns) {
        const v = this.engine.pageValues.get(`${prefix}${i}.${c}`);
        if (v !== undefined) grid.setDropDown(c, i, v);
      }
    }
  }

  /**
   * Rows of a list this page holds, for the rules' reads while it is open: a
   * grid's working rows (added ones too), and on a detail page the list of the
   * row it edits up to that row (a row being added counts before it is saved).
   */
  readonly pageRows = (listId: string): number | undefined => {
    for (const [table, grid] of this.selfArray) if (this.concreteId(table) === listId) return grid.length;
    const row = /^(.*)\.(\d+)$/.exec(this.def.rootId);
    if (row && row[1] === listId && this.engine.fields.get(getMapKey(listId))?.DataType === 'array') return Number(row[2]) + 1;
    return undefined;
  };

  /** An id with the page's key replaced by the root id (detail pages). */
  concreteId(id: string): string {
    const key = getMapKey(this.def.rootId);
    return id.startsWith(key) && this.def.rootId !== key ? this.def.rootId + id.slice(key.length) : id;
  }

  getData(key: string): unknown {
    return this.engine.record.getJsonDataByKey(key);
  }

  private rule(id: string) {
    return this.engine.rules.get(getMapKey(id));
  }

  /**
   * A control's change: its verdict under the field (and as a toast when it is
   * an error), then the page's dependants recomputed from the page.
   * An empty value clears the message; the mandatory message waits for Save.
   */
  checkChange(page: ScreenPage, elem: FieldElement): RuleVerdict {
    const rule = this.rule(elem.name);
    if (!rule) return NO_VERDICT;
    this.engine.pageValues.set(elem.name, elem.value);
    this.changed.add(elem.name);
    this.setAside.delete(elem.name);
    this.keptCells.delete(elem.name);
    this.written = false;
    page = this.tracked(page);
    let verdict = NO_VERDICT;
    if (elem.value !== '') {
      verdict = rule.changeValidation(elem);
      if (verdict[0]) this.hooks.toast(toastData(verdict[0], 'error'));
    }
    page.show(elem.name, verdict);
    if (!verdict[0]) recomputeOnPage(this.engine.formulaContext, page, pairsOf(this.engine.fields, elem.name), 1);
    this.bringBackSetAside();
    return verdict;
  }

  /**
   * Answers set aside come back, still unsaved, where their rule no longer
   * empties them and nothing else filled them meanwhile; one coming back may
   * let others apply again.
   */
  private bringBackSetAside(): void {
    for (let more = true; more; ) {
      more = false;
      for (const [id, value] of this.setAside) {
        const now = this.engine.pageValues.get(id);
        if (now !== undefined && now !== '') {
          this.setAside.delete(id);
          continue;
        }
        // Asked with the answer in place: would the rule empty it again?
        this.engine.pageValues.set(id, value);
        const r = this.engine.isAvailable(id) ? this.rule(id)?.Formula({ id, name: id, value: String(value) }) : FORMULA_DELETE;
        if (r === FORMULA_DELETE || r === '') {
          this.engine.pageValues.set(id, '');
          continue;
        }
        this.setAside.delete(id);
        more = true;
      }
    }
  }

  /**
   * The page's computed fields from what it holds now, through the record
   * (the page cycle's whole-page step): on display, and after a row was added
   * or deleted, an object deleted or a CSV imported, once the page shows it.
   */
  recomputePage(page: ScreenPage): void {
    // What follows from answers not confirmed is shown, and reaches the record only with them.
    computationAndCalculation(this.engine.formulaContext, this.tracked(page), this.changed.size === 0);
  }

  /**
   * What the table feeds recomputed; with `ownRows`, its rows' computed cells too (see `FormEngine.recomputeTable`).
   * Work that writes the record at once (a row or an object deleted, a file imported) computes from the record
   * alone, so that nothing derived from the page's answers not confirmed reaches the record (and the draft).
   */
  private recomputeFedBy(tableId: string, ownRows = false): void {
    this.engine.onRecordAlone(() => this.engine.recomputeTable(tableId, ownRows));
  }

  /** What the pairs affect, recomputed through the record alone (as `recomputeFedBy`). */
  recomputeStored(pairs: FormulaPair[]): void {
    this.engine.onRecordAlone(() => this.engine.recompute(pairs));
  }

  /**
   * Whether the page holds what the record does not: an answer changed (or
   * kept from an earlier visit) that differs from the stored one, or a grid
   * with rows added and not confirmed.
   */
  hasChanges(): boolean {
    if (this.written) return false;
    for (const [table, grid] of this.selfArray) {
      const stored = this.getData(this.concreteId(table));
      if (grid.length !== (Array.isArray(stored) ? stored.length : 0)) return true;
    }
    for (const id of this.changed) {
      if (this.engine.pageValues.has(id) && !sameAnswer(this.engine.pageValues.get(id), this.engine.record.getRawDataByKey(id))) return true;
    }
    return false;
  }

  /** The page, with every value a formula shows on it noted as unsaved. */
  private tracked(page: ScreenPage): ScreenPage {
    const setData = page.setData.bind(page);
    return Object.assign(Object.create(page) as ScreenPage, {
      setData: (id: string, value: unknown) => {
        const was = this.engine.pageValues.get(id);
        const text = value === undefined || value === null ? '' : String(value);
        if (text === '' && this.changed.has(id) && was !== undefined && was !== '') this.setAside.set(id, was);
        setData(id, value);
        this.engine.pageValues.set(id, text);
      },
    });
  }

  /**
   * The page is left: what was not saved no longer counts for the rules. The
   * answers changed and not written are returned for the page to keep (none
   * once written), with what the grids hold (rows added on the page too).
   */
  leave(): Map<string, unknown> | undefined {
    const grids = [...this.selfArray.keys()].map((t) => this.concreteId(t) + '.');
    const unsaved = this.written
      ? undefined
      : new Map([...this.changed].filter((id) => this.engine.pageValues.has(id) && !grids.some((g) => id.startsWith(g))).map((id) => [id, this.engine.pageValues.get(id)]));
    if (unsaved) for (const [id, v] of this.gridWorkingValues()) unsaved.set(id, v);
    this.engine.pageValues.clear();
    if (this.engine.pageRows === this.pageRows) this.engine.pageRows = undefined;
    this.changed.clear();
    this.setAside.clear();
    return unsaved;
  }

  /**
   * What the page's grids hold unsaved: every cell value the page holds for
   * their rows (stored rows follow deletions at once, so the indices stay
   * true), and the number of rows of a grid that has rows added on the page.
   */
  private gridWorkingValues(): Map<string, unknown> {
    const out = new Map<string, unknown>();
    for (const [table, grid] of this.selfArray) {
      const id = this.concreteId(table);
      const prefix = `${id}.`;
      for (const [key, v] of this.engine.pageValues) if (key.startsWith(prefix) && /^\d+\./.test(key.slice(prefix.length))) out.set(key, v);
      const stored = this.engine.record.getJsonDataByKey(id);
      if (grid.length > (Array.isArray(stored) ? stored.length : 0)) out.set(id + GRID_ROWS, grid.length);
    }
    return out;
  }

  /**
   * Validates, writes the page into the record, recomputes the rest, trims grids, saves the draft and goes back
   * (`goBack` false: stays; a function: goes on its own way once the draft is written, as the tax payment does).
   */
  saveData(page: ScreenPage, goBack: boolean | (() => void) = true): boolean {
    const ctx = this.engine.formulaContext;
    if (!validateSheet(ctx, page)) return false;
    const controls = page.controls().filter((c) => WRITTEN_KINDS.has(c.kind) && this.engine.fields.has(getMapKey(c.name)));
    const pairs: FormulaPair[] = [];
    const radios = new Map<string, string>();
    for (const c of controls) {
      if (c.kind !== 'checkbox' && c.kind !== 'radio') pairs.push(...pairsOf(this.engine.fields, c.name));
      if (c.masked) continue;
      if (c.kind === 'radio') {
        if (!radios.has(c.name)) radios.set(c.name, '');
        if (c.checked) radios.set(c.name, c.value);
        continue;
      }
      const meta = this.engine.fields.get(getMapKey(c.name))!;
      let v = c.kind === 'checkbox' ? String(!!c.checked) : c.value;
      if (c.amount || (c.kind === 'output' && (meta.DataType === 'integer' || meta.DataType === 'number'))) v = v.replace(/,/g, '');
      if (c.kind === 'hidden' && meta.DataType !== 'string' && v === 'NaN') v = '';
      if (c.kind === 'date' && v === 'dd-mm-yyyy') v = '';
      this.store(c.name, v, c.kind === 'select' && isSelectText(v));
    }
    for (const [name, v] of radios) this.store(name, v, false);
    this.engine.pageValues.clear();
    this.changed.clear();
    this.written = true;
    const shown = new Set(page.controls().map((c) => getMapKey(c.name)));
    this.engine.recompute(pairs.filter(([, dep]) => !shown.has(dep)));
    for (const [table, grid] of this.selfArray) trimStoredRows(this.engine.record, this.concreteId(table), grid.length);
    // Rows added in place were not in the record while the page computed what they feed
    // (a total shown beside them): now they are, so it is computed again.
    for (const [table, grid] of this.selfArray) if (grid.length > 0) this.recomputeFedBy(this.concreteId(table));
    this.hooks.confirmTile(this.def.formId);
    const written = this.writeDraft();
    const next = goBack === true ? () => this.hooks.back(this.def.formId) : goBack || undefined;
    if (!next) return true;
    if (written === true) next();
    else if (written) void written.then((ok) => ok && next());
    return true;
  }

  /**
   * Writes the draft of the record as it stands. Whatever stops it (a text the
   * encoder refuses, a rule failing while the document is built, the host not
   * keeping it) shows the error and leaves the page as it is: nothing typed is
   * lost and nothing reads "saved".
   */
  writeDraft(): boolean | Promise<boolean> {
    const failed = (e?: unknown) => {
      if (e !== undefined) console.error('draft not saved', e);
      this.hooks.toast(toastData(DRAFT_NOT_SAVED, 'error'));
      return false;
    };
    let answer: unknown;
    try {
      answer = this.hooks.saveDraft(this.engine.generateReturnDocument());
    } catch (e) {
      return failed(e);
    }
    if (answer === false) return failed();
    if (!(answer instanceof Promise)) return true;
    return answer.then(
      (ok) => (ok === false ? failed() : true),
      (e) => failed(e),
    );
  }

  private store(id: string, value: string, selectText: boolean): void {
    const elem = { id, name: id, value };
    const optional = !this.rule(id)?.isMandatory(elem);
    if (optional && (value === '' || selectText)) this.engine.record.deleteJSONDataBykey(id);
    else this.engine.record.setJsonDataByKey(id, value);
  }

  /** Adds a grid row unless the table is full; returns its id or "". */
  addGridRow(table: string): string {
    const grid = this.selfArray.get(table);
    if (!grid) return '';
    const max = this.engine.fields.get(getMapKey(table))?.Max ?? 0;
    const i = grid.add(max);
    return i < 0 ? '' : `${table}.${i}`;
  }

  isAddDisabled(table: string): boolean {
    const grid = this.selfArray.get(table);
    const n = grid ? grid.length : ((this.getData(this.concreteId(table)) as unknown[] | undefined)?.length ?? 0);
    return isAddDisabled(this.engine.fields, table, n);
  }

  /**
   * Removes grid row `index` after a confirmation, from the working list and,
   * when it was stored, from the record, so that what it fed is recomputed
   * without it. Returns the id to focus or "" when refused.
   */
  deleteGridRow(page: ScreenPage, table: string, index: number, confirmation: unknown): string {
    const grid = this.selfArray.get(table);
    if (!isConfirmed(confirmation) || !grid || !grid.remove(index)) return '';
    const id = this.concreteId(table);
    this.shiftPageValues(id, index);
    const stored = this.getData(id);
    if (Array.isArray(stored) && index < stored.length) {
      this.engine.record.deleteJSONDataBykey(`${id}.${index}`);
      this.recomputeFedBy(id);
    }
    const focus = grid.length === 0 || index >= grid.length ? `${table}_add_another` : `${table}.${index}`;
    page.focus?.(focus);
    return focus;
  }

  /**
   * What the rows after `index` of a grid hold on the page (typed and not
   * saved), named as they will be once row `index` is gone: the page puts
   * them back where the rows moved, so no typed value stays behind in the
   * row that took its place.
   */
  rowsMovedUp(page: ScreenPage, table: string, index: number): Array<[string, string]> {
    const prefix = `${this.concreteId(table)}.`;
    const out: Array<[string, string]> = [];
    for (const c of page.controls()) {
      if (!MOVED_KINDS.has(c.kind) || !c.name.startsWith(prefix)) continue;
      const m = /^(\d+)(\..+)$/.exec(c.name.slice(prefix.length));
      if (m && Number(m[1]) > index) out.push([`${prefix}${Number(m[1]) - 1}${m[2]}`, c.value]);
    }
    return out;
  }

  /** The unsaved values of a grid's rows follow them when row `index` goes: those of later rows move up one. */
  private shiftPageValues(listId: string, index: number): void {
    const prefix = `${listId}.`;
    const moved: Array<[string, unknown]> = [];
    for (const [key, value] of [...this.engine.pageValues]) {
      if (!key.startsWith(prefix)) continue;
      const m = /^(\d+)(\..+)?$/.exec(key.slice(prefix.length));
      if (!m || Number(m[1]) < index) continue;
      this.engine.pageValues.delete(key);
      if (Number(m[1]) > index) moved.push([`${prefix}${Number(m[1]) - 1}${m[2] ?? ''}`, value]);
    }
    for (const [key, value] of moved) this.engine.pageValues.set(key, value);
  }

  /** Deletes the ticked stored rows after a confirmation, then recomputes what they fed. */
  deleteTicked(page: ScreenPage, table: string, ticked: boolean[], confirmation: unknown): number[] {
    if (!isConfirmed(confirmation)) return [];
    const id = this.concreteId(table);
    const before = ((this.getData(id) as unknown[] | undefined) ?? []).length;
    const rowPrefix = (i: number) => `${id}.${i}.`;
    const pairs: FormulaPair[] = [];
    const controls = ticked.some(Boolean) ? page.controls() : [];
    ticked.forEach((t, i) => {
      if (!t) return;
      for (const c of controls.filter((c) => c.name.startsWith(rowPrefix(i)))) {
        pairs.push(...pairsOf(this.engine.fields, c.name).filter(([, dep]) => !dep.startsWith(getMapKey(table) + '.')));
      }
    });
    const deleted = deleteTickedRows(this.engine.record, id, ticked);
    // A grid's working list loses the same rows, or Save would write them back.
    const grid = this.selfArray.get(table);
    if (grid) for (const i of deleted) grid.remove(i);
    this.recomputeStored(pairs);
    page.focus?.(focusAfterDelete(table, deleted, before));
    return deleted;
  }

  /**
   * CSV import of a bulk table: a refused file leaves the table as it was and
   * returns its errors (line, column, reason) for the error dialog; a clean
   * file replaces the table and the grid's working list. What the table feeds
   * is recomputed; the rows' own computed columns keep the file's values
   * unless `recomputeRows` (a form whose imported rows are computed at once).
   */
  importCsv(tableId: string, columns: string[], text: string, recomputeRows = false): { imported: boolean; errors: CsvErrorRow[] } {
    const result = checkCsv(this.engine.fields, tableId, columns, text);
    for (const t of csvToasts(result)) this.hooks.toast(t);
    let imported: boolean;
    try {
      imported = applyCsv(this.engine.fields, this.engine.record, tableId, columns, result);
    } catch {
      // applyCsv has put the old table back
      this.hooks.toast(toastData(CSV_IMPORT_FAILED, 'error'));
      return { imported: false, errors: [] };
    }
    if (imported) {
      this.recomputeFedBy(tableId, recomputeRows);
      const grid = this.selfArray.get(tableId);
      if (grid) {
        const rows = this.engine.record.getJsonDataByKey(tableId);
        this.selfArray.set(tableId, new GridRows(Array.isArray(rows) ? rows : [], grid.ddColumns));
      }
    }
    return { imported, errors: result.errors };
  }

  /**
   * An optional object removed from the record: its working value reset, its
   * controls cleared, and what it fed recomputed through the record.
   */
  deleteObject(page: ScreenPage, id: string): void {
    this.engine.record.deleteJSONDataBykey(id);
    clearGlobalVariables(this.engine.globalVariables, id, this.engine.formId, this.engine.settings.assessmentYear);
    for (const c of page.controls().filter((c) => c.name === id || c.name.startsWith(id + '.'))) {
      const meta = this.engine.fields.get(getMapKey(c.name));
      const amount = c.kind === 'output' && !c.masked && (meta?.DataType === 'integer' || meta?.DataType === 'number') && !meta?.Enum?.size;
      page.setData(c.name, amount ? 0 : '');
      this.engine.pageValues.delete(c.name);
    }
    this.recomputeFedBy(id);
  }

  /** The template file of a bulk table: name and text (header only). */
  csvTemplateFile(tableId: string, columns: string[]): { name: string; text: string; mime: string } {
    return { name: csvTemplateName(this.engine.fields, tableId), text: csvTemplate(this.engine.fields, tableId, columns), mime: 'text/csv' };
  }
}
