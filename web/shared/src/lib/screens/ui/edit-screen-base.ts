import { AfterViewChecked, AfterViewInit, ChangeDetectorRef, DestroyRef, Directive, ElementRef, HostListener, NgZone, OnInit, inject } from '@angular/core';
import { Router } from '@angular/router';
import { TranslateService } from '@ngx-translate/core';
import { FormEngine } from '../../engine/engine';
import { getMapKey } from '../../engine/paths';
import { lookupErrorKey } from '../../engine/messages';
import { MapService } from '../../engine/services/map.service';
import { CommonFunctionService } from '../../engine/services/common-function.service';
import { JSONService } from '../../engine/services/json.service';
import { ENGINE_ROOT } from '../../engine/services/engine-tokens';
import { HostBridgeService } from '../../bridge/host-bridge.service';
import { EditScreenModel, ScreenDef, ScreenHooks } from '../edit-screen';
import { DomPage } from '../dom-page';
import { onKeyDown } from '../key-filter';
import { CsvColumnTable, CSV_IMPORT_FAILED } from '../csv-import';
import { confirmScheduleTile, DetailNavigator, NavState, newNavState, WorkingValues } from '../detail-nav';
import { CSV_INSTRUCTIONS, downloadAsset, downloadText, HostCall } from '../host-downloads';
import { getModifiedSlNo, isDeleteDisabled, isEditDisabled, porcessforDD } from '../table-rows';
import { DISCARD_CHANGES, isConfirmed } from '../dialogs';
import { SmartTables, tickedSmartRows } from '../smart-table';
import { pairsOf, FormulaPair } from '../../engine/formulas';
import { RowWindows, WINDOW_SIZES, type WindowSizes } from '../row-window';
import { KeptRows } from '../kept-rows';
import { GridPage, PageGrid, readRow, restoreRow, rowElements } from '../grid-page';
import { takeNotices } from '../../form-kit/rule-kit';
import { ScreenDialogsService } from './screen-dialogs.service';
import { groupedInputText, isAmountField, isPercentField, plainAmountText, shownValue } from '../shown-value';
import { followViewport, WindowWatch } from './window-watch';
import { DATE_FORMAT_ERROR, shownDate, typedDateIso } from '../date-text';
import { focusError, PageError, pageErrors } from '../page-errors';
import { formLabelKey } from '../../engine/messages';
import { notePageWrites, PageWrites, stopNoting } from '../../form-kit/page-writes';

/** The basic check's "not a valid input" (a text its pattern refuses). */
const GENERIC_INVALID = 'common.errors.basic.3';

const attr = (id: string) => `[id="${id.replace(/["\\]/g, '\\$&')}"]`;

/** Working values of the pages of the current form; the trail is the page cycle's own stack. */
export const SCREEN_NAV: NavState = Object.defineProperty(newNavState(), 'stack', {
  get: () => MapService.breadCrumbs,
  set: (v: string[]) => (MapService.breadCrumbs = v),
});

/**
 * The working values of the engine (`globalVariables`) as they were when a
 * page kept for its next visit was first opened, and what rules wrote into the
 * record since, by page id: a rule may note an answer there as it is typed (an
 * amount typed over a computed one) or write the record itself (a serial, a
 * tick unticking another), and a Back that discards the page puts them back
 * as they were.
 */
const GLOBALS_AT_OPEN = new Map<string, { of: object; globals: Map<string, unknown>; writes: PageWrites }>();

/** "YYYY-MM-DD" of a date in local time. */
export function localIso(d: Date): string {
  const p = (n: number, w = 2) => String(n).padStart(w, '0');
  return `${p(d.getFullYear(), 4)}-${p(d.getMonth() + 1)}-${p(d.getDate())}`;
}

// The members every edit screen shares. A form's screen extends this with
// its literals (`screenDef`) and the engine and hooks it runs over.
@Directive()
export abstract class EditScreenBase implements OnInit, AfterViewInit, AfterViewChecked {
  abstract readonly screenDef: ScreenDef;
  protected abstract readonly engine: FormEngine;
  protected abstract readonly hooks: Omit<ScreenHooks, 'toast'>;

  protected readonly host = inject<ElementRef<HTMLElement>>(ElementRef);
  protected readonly dialogs = inject(ScreenDialogsService);
  protected readonly translate = inject(TranslateService);
  protected readonly router = inject(Router, { optional: true });
  /** The host gate; replaced in tests. */
  callHost: HostCall = (fn, ...args) => HostBridgeService.callHost(fn, ...args);
  model!: EditScreenModel;
  screenWidth = typeof window === 'undefined' ? 1024 : window.innerWidth;
  /** False after a date pick that gave no date. */
  dateValid = true;
  /** Column tables of the screen's bulk tables (CSV). */
  csvColumns: CsvColumnTable = {};
  /** Whether the rows a CSV file brings in get their computed columns at once. */
  csvRecomputesRows = false;
  /** Which rows of each long grid are drawn (`shownRows`). */
  readonly rowWindows = new RowWindows(this.windowSizes(), {
    leave: (key, row, index) => this.keepRow(key, row, index),
    enter: (key, row) => {
      if (this.keptRows.get(key, row)) this.toRestore.add([key, row]);
    },
    reset: (key) => this.keptRows.reset(key),
  });
  /** How much of a long table is drawn; a screen of read-only row tables may draw more (called while constructing). */
  protected windowSizes(): WindowSizes {
    return WINDOW_SIZES;
  }
  /** What rows not drawn hold: values typed, ticks, messages. */
  readonly keptRows = new KeptRows();
  private toRestore = new Set<[string, object]>();
  private readonly cdr = inject(ChangeDetectorRef);
  private readonly zone = inject(NgZone);
  /** Scrolling and resizing move the windows on the next frame. */
  private readonly watch = new WindowWatch(this.zone, () => this.measure());

  constructor() {
    inject(DestroyRef).onDestroy(() => {
      this.watch.stop();
      this.keepUnsaved();
    });
  }

  /** Set when the page is left by Back, which drops what it holds. */
  protected discardOnLeave = false;
  /** The page showed again with the values it held when it was last left. */
  protected keptOnOpen = false;

  /**
   * A page left without Confirm (for a sub-page, a payment, the questionnaire)
   * keeps what was typed on it until it shows again; a confirmed one, or one
   * left by Back, keeps nothing.
   */
  private keepUnsaved(): void {
    if (!this.model) return;
    const unsaved = this.model.leave();
    if (unsaved === undefined || this.discardOnLeave) this.nav.forget(this.formId);
    else if (unsaved.size > 0) {
      this.nav.keep(this.formId, Object.fromEntries(unsaved));
      GLOBALS_AT_OPEN.set(this.formId, { of: this.engine.record.held, globals: this.globalsAtOpen, writes: this.writes });
    }
    stopNoting(this.engine, this.writes);
  }

  /** The engine's working values when this page was opened (on its first visit, when it kept values since). */
  private globalsAtOpen = new Map<string, unknown>();
  /** What rules wrote into the record since then, while the page held answers not confirmed. */
  private writes = new PageWrites();

  get rootId() {
    return this.screenDef.rootId;
  }
  get formId() {
    return this.screenDef.formId;
  }

  /** Save and Back through the engine's record, the draft store and the trail. */
  protected defaultHooks(engine: () => FormEngine = () => JSONService.engine): Omit<ScreenHooks, 'toast'> {
    const common = inject(CommonFunctionService);
    const root = inject(ENGINE_ROOT, { optional: true });
    return {
      saveDraft: (doc) => common.saveWorkingDraft(doc as Record<string, unknown>),
      confirmTile: () => {
        const n = Number(engine().formId.replace(/^ITR/, ''));
        confirmScheduleTile(SCREEN_NAV.stack, root?.[`selectedSchedulesDataITR${n}`], engine().formId);
      },
      back: (pageId) => this.nav.back(pageId),
    };
  }

  get nav(): DetailNavigator {
    return new DetailNavigator(SCREEN_NAV, this.engine.record, (url) => void this.router?.navigateByUrl(url));
  }

  ngOnInit(): void {
    this.model = new EditScreenModel(this.engine, this.screenDef, { ...this.hooks, toast: (t) => this.dialogs.toast(this.formKey(t.message), t.icon) });
    const kept = this.nav.takeWorkingValues(this.formId);
    this.keptOnOpen = kept !== undefined;
    const earlier = GLOBALS_AT_OPEN.get(this.formId);
    GLOBALS_AT_OPEN.delete(this.formId);
    const resumed = kept !== undefined && earlier?.of === this.engine.record.held;
    this.globalsAtOpen = resumed ? earlier.globals : new Map(this.engine.globalVariables);
    this.writes = resumed ? earlier.writes : new PageWrites();
    // A page showing again what it held unsaved computes from those answers.
    this.writes.noting ||= kept !== undefined;
    notePageWrites(this.engine, this.writes);
    this.model.init(kept);
  }

  /** The page's controls: the drawn ones, and those of the grid rows not drawn. */
  protected get page(): GridPage {
    return new GridPage(this.host.nativeElement, (k, p) => this.translate.instant(this.formKey(k), p), {
      grids: () => this.pageGrids(),
      kept: this.keptRows,
      isAvailable: (name) => this.engine.isAvailable(name),
      reveal: (key, index) => this.revealRow(key, index),
      shown: (id, v) => this.shownText(id, v),
    });
  }

  /** A form's message key as the translations hold it ("itr1.form.errors..."). */
  private formKey(key: string): string {
    return lookupErrorKey(key, this.engine.formId);
  }

  private pageGrids(): PageGrid[] {
    const out: PageGrid[] = [];
    for (const key of this.rowWindows.windowed()) {
      const grid = this.model.selfArray.get(key);
      const drawn = this.rowWindows.range(key);
      if (grid && drawn) out.push({ key, prefix: this.model.concreteId(key), rows: grid.rows, drawn });
    }
    return out;
  }

  /**
   * The drawn rows of a grid table, for the template's row loop (track the
   * row itself; `rowIndex` gives a row's real index). A long grid draws the
   * rows near the viewport; the spacer rows above and below it take the
   * height of the others (`rowSpace`):
   *
   *   <tr class="rows-space" data-rows-above="T"><td colspan="5" [style.height.px]="rowSpace('T', 'above')"></td></tr>
   *   @for (r of shownRows('T'); track r; let j = $index) { @let i = rowIndex('T', j); <tr>…'T.' + i + '.Name'…</tr> }
   *   <tr class="rows-space" data-rows-below="T"><td colspan="5" [style.height.px]="rowSpace('T', 'below')"></td></tr>
   */
  shownRows(table: string): Record<string, unknown>[] {
    const all = this.windowRows(table);
    if (!all) return [];
    const rows = this.rowWindows.shown(table, all);
    if (all.length > this.rowWindows.sizes.first) this.watch.request();
    return rows as Record<string, unknown>[];
  }

  /** The rows a windowed table draws from: a grid's rows (screens with other long tables add theirs). */
  protected windowRows(table: string): object[] | undefined {
    return this.model?.selfArray.get(table)?.rows;
  }

  /** Real index of the drawn row at position `i` of `shownRows(table)`. */
  rowIndex(table: string, i: number): number {
    const rows = this.windowRows(table);
    return rows ? this.rowWindows.start(table, rows) + i : i;
  }

  /**
   * Height in px of the spacer row above or below the drawn rows. The
   * template marks them `data-rows-above` / `data-rows-below` with the
   * table's id; a grid without them is drawn whole.
   */
  rowSpace(table: string, where: 'above' | 'below'): number {
    const rows = this.windowRows(table);
    if (!rows) return 0;
    return this.rowWindows.space(table, rows)[where === 'above' ? 0 : 1];
  }

  /** Draws row `index` of a grid (the window moves to it) and scrolls it into view. */
  revealRow(table: string, index: number): void {
    const screen = Math.ceil((typeof window === 'undefined' ? 800 : window.innerHeight) / this.rowWindows.rowHeight(table));
    if (this.rowWindows.reveal(table, index, screen)) this.redraw();
    const name = `${this.model.concreteId(table)}.${index}`;
    const el = rowElements(this.host.nativeElement, name)[0] ?? this.el<HTMLElement>(name);
    el?.scrollIntoView?.({ block: 'center' });
  }

  /** Called after the grids' windows were measured and drawn (the first time: the table is in place). */
  protected windowDrawn(): void {}

  ngAfterViewChecked(): void {
    this.restoreRows();
  }

  /** Shown: the page's computed fields follow what it holds, and the page moves to the field it was opened for. */
  ngAfterViewInit(): void {
    this.refreshPage(false);
    this.moveToField();
  }

  /**
   * A page opened for one field (a message of the whole-return check) scrolls to it and focuses it. Only a
   * control is a target: what a Back leaves there (the page or table left) keeps the page where it opens.
   */
  private moveToField(): void {
    const target = SCREEN_NAV.moveToElement;
    if (!target) return;
    const root = this.host.nativeElement;
    let el = root.querySelector<HTMLElement>(attr(target));
    // A date's visible control is its text box beside the hidden value.
    if (el instanceof HTMLInputElement && el.type === 'hidden') el = root.querySelector<HTMLElement>(attr(target + '_input')) ?? el;
    if (!el || !el.matches('input, select, textarea, output, button')) return;
    SCREEN_NAV.moveToElement = '';
    el.scrollIntoView?.({ block: 'center' });
    if (el instanceof HTMLOutputElement) el.tabIndex = -1; // a computed line takes the focus to be read
    el.focus();
  }

  /**
   * The page drawn as the record now stands (rows added or gone), then its
   * computed fields recomputed and the page checked again, so that fields
   * whose availability changed are shown or hidden at once. A rule failing
   * here leaves the page as drawn.
   */
  protected refreshPage(drawFirst = true): void {
    if (!this.model) return;
    if (drawFirst) this.redraw();
    try {
      // The drawn controls: rows of a long grid not drawn keep their stored
      // values, which the record's own recomputation already follows.
      this.model.recomputePage(new DomPage(this.host.nativeElement, (k, p) => this.translate.instant(this.formKey(k), p), (id, v) => this.shownText(id, v)));
    } catch (e) {
      console.error('page computation failed', e);
    }
    this.redraw();
  }

  private keepRow(key: string, row: object, index: number): void {
    const name = `${this.model.concreteId(key)}.${index}`;
    const read = readRow(this.host.nativeElement, name, `${key}.${index}_cb`);
    if (!read.controls?.length && read.ticked === undefined) return; // nothing of it on the page
    const kept = this.keptRows.of(key, row);
    if (read.controls?.length) kept.controls = read.controls;
    if (read.ticked !== undefined) kept.ticked = read.ticked;
  }

  /** Rows drawn again get back what they kept. */
  private restoreRows(): void {
    if (this.toRestore.size === 0) return;
    const dom = new DomPage(this.host.nativeElement, (k, p) => this.translate.instant(k, p), (id, v) => this.shownText(id, v));
    for (const entry of this.toRestore) {
      const [key, row] = entry;
      this.toRestore.delete(entry);
      const kept = this.keptRows.get(key, row);
      const grid = this.model.selfArray.get(key);
      const index = grid ? grid.rows.indexOf(row as Record<string, unknown>) : -1;
      if (!kept || index < 0 || !this.rowWindows.isDrawn(key, index)) continue;
      restoreRow(dom, this.host.nativeElement, `${this.model.concreteId(key)}.${index}`, `${key}.${index}_cb`, kept);
    }
  }

  /** Checks this screen only, then puts back what rows drawn again kept. */
  protected redraw(): void {
    this.cdr.detectChanges();
    this.restoreRows();
  }

  /** Where each long grid lies against the viewport: its windows follow (only this screen is checked). */
  private measure(): void {
    const changed = followViewport(this.rowWindows, this.host.nativeElement, (key) => this.windowRows(key));
    // Drawn again, the rows may measure otherwise and the spacers change: once more on the next frame.
    if (changed) {
      this.redraw();
      this.watch.request();
    }
    this.windowDrawn();
  }

  private el<T extends Element = HTMLInputElement>(id: string): T | null {
    return this.host.nativeElement.querySelector(attr(id)) as T | null;
  }

  @HostListener('window:resize')
  onResize(): void {
    this.screenWidth = window.innerWidth;
  }

  getData(key: string): unknown {
    return this.model.getData(key);
  }

  /** A stored amount for display: "₹ " and the default locale's grouping. */
  getValue(key: string): string {
    const n = Number(this.model.getData(key));
    return '₹ ' + (Number.isFinite(n) ? n : 0).toLocaleString();
  }

  createDate(text: string): Date | null {
    const m = /^(\d{4})-(\d{2})-(\d{2})$/.exec(text ?? '');
    return m ? new Date(Number(m[1]), Number(m[2]) - 1, Number(m[3])) : null;
  }

  checkChange(event: Event): void {
    const el = event.target as HTMLInputElement;
    const name = el.name || el.id;
    const value = el.type === 'checkbox' ? String(el.checked) : el.classList.contains('amount') ? plainAmountText(el.value) : el.value;
    if (el.type === 'checkbox') el.value = value;
    const row = /^(.*)\.(\d+)\.([^.]+)$/.exec(name);
    if (row && el.tagName.toLowerCase() === 'select') {
      const grid = this.model.selfArray.get(getMapKey(row[1])) ?? this.model.selfArray.get(row[1]);
      grid?.setDropDown(row[3], Number(row[2]), value);
    }
    this.writes.noting = true;
    const verdict = this.model.checkChange(this.page, { id: el.id || name, name, value });
    // A field put right leaves the page's list of errors.
    if (!verdict[0] && this.pageErrors.some((e) => e.id === name)) this.pageErrors = this.pageErrors.filter((e) => e.id !== name);
    void this.showNotices();
  }

  /** The notices the rules asked for, one "OK" pop-up after the other. */
  private async showNotices(): Promise<void> {
    for (const contentKey of takeNotices(this.engine.globalVariables)) await this.dialogs.popup({ contentKey, typeOfPopUp: 'OK' }, '40%');
  }

  /** A drop-down widget `<id>_select` writes its hidden control `<id>`. */
  selectionChange(event: Event): void {
    const sel = event.target as HTMLSelectElement;
    const hidden = this.el(sel.id.replace(/_select$/, ''));
    if (!hidden) return;
    hidden.value = sel.value;
    this.checkChange({ target: hidden } as unknown as Event);
  }

  /** Date picker: a date gives local "YYYY-MM-DD" in the hidden control; no date marks the pick invalid. */
  dateChange(date: Date | null | undefined, id: string): void {
    const hidden = this.el(id);
    if (!hidden) return;
    const valid = date instanceof Date && !isNaN(date.getTime());
    this.dateValid = valid;
    hidden.value = valid ? localIso(date) : '';
    this.checkChange({ target: hidden } as unknown as Event);
  }

  /** After an invalid pick with text typed: the typed text's basic check is shown and the text cleared. */
  checkDateChange(event: Event): void {
    const input = event.target as HTMLInputElement;
    if (!this.dateValid && input.value !== '') {
      const id = input.id.replace(/_input$/, '');
      const meta = this.engine.fields.get(getMapKey(id));
      const rule = this.engine.rules.get(getMapKey(id));
      if (meta && rule) {
        const verdict = rule.changeValidation({ id, name: id, value: input.value });
        // The generic "not valid" says nothing of dates: the page names the format it takes.
        this.page.show(id, verdict[0] === GENERIC_INVALID ? [DATE_FORMAT_ERROR, verdict[1], verdict[2]] : verdict);
      }
      input.value = '';
    }
    this.dateValid = true;
  }

  /**
   * A date typed into its text box `<id>_input` (DD/MM/YYYY, DD-MM-YYYY or
   * DD-MMM-YYYY): the hidden control `<id>` gets "YYYY-MM-DD" and the box
   * shows DD/MM/YYYY. A text that is no date stays in both with the date
   * message, so Confirm refuses it and nothing typed is lost.
   */
  typedDateChange(event: Event): void {
    const input = event.target as HTMLInputElement;
    const id = input.id.replace(/_input$/, '');
    const hidden = this.el(id);
    if (!hidden) return;
    const iso = typedDateIso(input.value);
    if (iso === null) {
      hidden.value = input.value.trim();
      this.engine.pageValues.set(hidden.name || id, hidden.value);
      this.page.show(id, [DATE_FORMAT_ERROR, '', {}]);
      return;
    }
    hidden.value = iso;
    input.value = shownDate(iso);
    this.checkChange({ target: hidden } as unknown as Event);
  }

  /** A stored date as the page shows it (DD/MM/YYYY). */
  shownDate(stored: unknown): string {
    return shownDate(stored);
  }

  onKeyDown(event: KeyboardEvent): void {
    const el = event.target as HTMLInputElement;
    const meta = this.engine.fields.get(getMapKey(el.name || el.id));
    if (!meta) return;
    const v = onKeyDown(meta, el.value ?? '', event.key, el.classList.contains('capitalise'));
    if (v.replace !== undefined) el.value = v.replace;
    if (!v.accept) event.preventDefault();
  }

  /** The errors of the last Confirm that did not pass, each by label and message, for the page's list. */
  pageErrors: PageError[] = [];

  /** Save; an error on a grid row not drawn (and none on the page drawn) brings that row into view. */
  saveData(goBack: boolean | (() => void) = true): boolean {
    const page = this.page;
    const saved = this.model.saveData(page, goBack);
    // What the page led the rules to write stands, as what it held does; a later Back drops only what follows.
    if (saved) this.confirmed();
    void this.showNotices();
    const hidden = saved ? undefined : page.firstHiddenError();
    if (hidden) this.revealRow(hidden.key, hidden.index);
    this.showPageErrors(saved ? [] : page.shownErrors);
    return saved;
  }

  /**
   * A Confirm refused: the page lists every error, the panels holding them
   * open, and the first one is brought into view and focused, so that no
   * refusal happens out of sight.
   */
  private showPageErrors(shown: ReadonlyArray<{ id: string; text: string }>): void {
    const root = this.host.nativeElement;
    this.pageErrors = pageErrors(root, shown, (id) => this.translate.instant(formLabelKey(this.engine.formId, getMapKey(id))));
    if (this.pageErrors.length === 0) return;
    this.openPanelsOf(this.pageErrors.map((e) => e.id));
    this.redraw();
    this.goToError(this.pageErrors[0].id);
  }

  /** An error of the page's list: its field in view and focused. */
  goToError(id: string): void {
    this.revealField(id);
    if (!focusError(this.host.nativeElement, id)) this.el<HTMLElement>('page-errors')?.focus();
  }

  /** Draws a field a closed part of the page hides (a screen with panels of its own opens them). */
  protected revealField(_id: string): void {}

  /** The expansion panels holding an error open, the other open ones close. */
  protected openPanelsOf(_ids: readonly string[]): void {
    for (const panel of this.host.nativeElement.querySelectorAll<HTMLElement>('mat-expansion-panel')) {
      const holds = [...panel.querySelectorAll('[id$="_err"]')].some((m) => m.textContent?.trim());
      const open = panel.classList.contains('mat-expanded');
      if (holds !== open) panel.querySelector<HTMLElement>('mat-expansion-panel-header')?.click();
    }
  }

  /** Back: a page holding changes asks first (see `leaveByBack`). */
  goBack(): Promise<boolean> {
    return this.leaveByBack(() => this.hooks.back(this.formId));
  }

  /** The Back question is open (a second Back waits for its answer). */
  private asking = false;

  /**
   * Back drops what the page holds: at once when it holds nothing the record
   * does not; else after "Discard" in the question, while "Stay" leaves the
   * page as it is. Resolves whether the page was left.
   */
  protected async leaveByBack(go: () => void): Promise<boolean> {
    if (this.asking) return false;
    if (this.model?.hasChanges()) {
      this.asking = true;
      try {
        if (!isConfirmed(await this.dialogs.popup(DISCARD_CHANGES, '30%'))) return false;
      } finally {
        this.asking = false;
      }
      // What the rules noted of the answers dropped, and wrote into the record, goes with them.
      const globals = this.engine.globalVariables;
      globals.clear();
      for (const [k, v] of this.globalsAtOpen) globals.set(k, v);
      // A sub-page confirmed meanwhile (the page was left for it) wrote the draft with those writes: it is written again without them.
      if (this.writes.undo(this.engine.record) > 0 && this.keptOnOpen) void this.model.writeDraft();
    }
    this.discardOnLeave = true;
    this.nav.forget(this.formId);
    go();
    return true;
  }

  /** The page was written: what Back drops from now on is what follows. */
  private confirmed(): void {
    this.writes.clear();
    this.globalsAtOpen = new Map(this.engine.globalVariables);
  }

  /** Values typed on this page, kept while a detail page is open. */
  protected workingValues(): WorkingValues {
    const out: WorkingValues = {};
    for (const c of this.page.controls()) {
      if (c.disabled && c.kind !== 'hidden') continue;
      const meta = this.engine.fields.get(getMapKey(c.name));
      if (!meta) continue;
      if (c.kind === 'radio') {
        if (c.checked) out[c.name] = c.value;
      } else if (c.kind === 'checkbox') out[c.name] = String(!!c.checked);
      else if (meta.DataType === 'integer') out[c.name] = c.value === '' ? 0 : parseInt(c.value, 10) || 0;
      else if (meta.DataType === 'number') out[c.name] = c.value === '' ? 0 : parseFloat(c.value) || 0;
      else out[c.name] = c.value;
    }
    return out;
  }

  /** Ticked row selectors `<table>.<i>_cb` of a list, by row (rows of a grid not drawn by what they kept). */
  ticked(table: string): boolean[] {
    const grid = this.model.selfArray.get(table);
    if (grid && this.rowWindows.windowed().includes(table)) {
      return grid.rows.map((row, i) =>
        this.rowWindows.isDrawn(table, i) ? !!this.el(`${table}.${i}_cb`)?.checked : !!this.keptRows.get(table, row)?.ticked,
      );
    }
    const boxes = [...this.host.nativeElement.querySelectorAll<HTMLInputElement>('input.selector')];
    const out: boolean[] = [];
    const re = new RegExp(`^${table.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')}\\.(\\d+)_cb$`);
    for (const b of boxes) {
      const m = re.exec(b.id);
      if (m) out[Number(m[1])] = b.checked;
    }
    return Array.from(out, (v) => !!v);
  }

  private tickedValues(list: string): string[] {
    const root = this.el<HTMLElement>(list) ?? this.host.nativeElement;
    return [...root.querySelectorAll<HTMLInputElement>('input.selector')].filter((b) => b.checked && b.name !== 'selectAll').map((b) => b.value);
  }

  // Detail pages of rows and objects.
  AddDetails(table: string): string {
    return this.nav.addArrayItem(this.getCurrId(table), this.formId, this.workingValues());
  }

  EditDetailsR(table: string): string {
    return this.nav.editArrayItem(this.getCurrId(table), this.formId, this.ticked(table), this.workingValues());
  }

  EditDetails(id: string): string {
    return this.nav.editObject(this.getCurrId(id), this.formId, this.workingValues());
  }

  AddObject(id: string): string {
    return this.EditDetails(id);
  }

  EditArrayItemAsObject(rowId: string): string {
    return this.nav.editArrayItemAsObject(rowId, this.formId, this.workingValues());
  }

  EditSelectedObject(list: string): string {
    return this.nav.editSelectedObject(this.tickedValues(list), this.formId, this.workingValues());
  }

  routeTo(path: string): string {
    const n = this.engine.formId.replace(/^ITR/, '');
    return this.nav.routeTo(`/foreturns-ay${this.engine.settings.routingAy}/fo-orvane-form${n}`, path);
  }

  AddDetail(table: string): string {
    const id = this.model.addGridRow(table);
    if (id) this.refreshPage();
    return id;
  }

  isAddDisabled(table: string): boolean {
    return this.model.isAddDisabled(table);
  }

  isAddAnotherDisabled(): string {
    return '';
  }

  isEditDisabled(table: string): boolean {
    return isEditDisabled(this.ticked(table));
  }

  isDeleteDisabled(table: string): boolean {
    return isDeleteDisabled(this.ticked(table));
  }

  async DeleteDetail(table: string, index: number): Promise<void> {
    const confirmation = await this.dialogs.confirmDelete();
    const page = this.page;
    const moved = this.model.rowsMovedUp(page, table, index);
    if (!this.model.deleteGridRow(page, table, index, confirmation)) return;
    // Drawn without the row first; then the rows that moved up show what was typed in them.
    this.redraw();
    for (const [name, value] of moved) page.setData(name, value);
    this.refreshPage(false);
  }

  /** Deletes the ticked stored rows of a list after the confirmation. */
  async DeleteDetails(table: string, ticked: boolean[] = this.ticked(table)): Promise<number[]> {
    const deleted = this.model.deleteTicked(this.page, table, ticked, await this.dialogs.confirmDelete());
    const all = this.el(`${table}_all`);
    if (deleted.length && all) all.checked = false;
    if (deleted.length) this.refreshPage();
    return deleted;
  }

  /** A row edited on its own page: deleted from the list after the confirmation. */
  async DeleteArrayItemAsObject(rowId: string): Promise<boolean> {
    if (!isConfirmed(await this.dialogs.confirmDelete())) return false;
    const m = /^(.*)\.(\d+)$/.exec(rowId);
    if (!m) return false;
    const ticked: boolean[] = [];
    ticked[Number(m[2])] = true;
    const deleted = this.model.deleteTicked(this.page, m[1], Array.from(ticked, (v) => !!v), { event: 'true' }).length > 0;
    if (deleted) this.refreshPage();
    return deleted;
  }

  /** An optional object (or several, one confirmation for all): removed from the record after the confirmation; its controls are cleared. */
  async DeleteObject(id: string | readonly string[]): Promise<boolean> {
    if (!isConfirmed(await this.dialogs.confirmDelete())) return false;
    for (const one of typeof id === 'string' ? [id] : id) this.model.deleteObject(this.page, this.getCurrId(one));
    this.refreshPage();
    return true;
  }

  /** Select-all box follows to every row; a row box ticks select-all exactly when every row is ticked. */
  selectorChange(event: Event, table: string): void {
    const box = event.target as HTMLInputElement;
    const rows = [...this.host.nativeElement.querySelectorAll<HTMLInputElement>('input.selector')].filter((b) => b.id.startsWith(`${table}.`) && b.id.endsWith('_cb'));
    const all = this.el(`${table}_all`);
    const grid = this.rowWindows.windowed().includes(table) ? this.model.selfArray.get(table) : undefined;
    if (box.name === 'selectAll') {
      rows.forEach((r) => (r.checked = box.checked));
      grid?.rows.forEach((row, i) => {
        if (!this.rowWindows.isDrawn(table, i)) this.keptRows.of(table, row).ticked = box.checked;
      });
    } else if (all) all.checked = grid ? this.ticked(table).every(Boolean) && grid.rows.length > 0 : rows.length > 0 && rows.every((r) => r.checked);
    this.refreshEditDeleteForCB(table);
  }

  refreshEditDeleteForCB(table: string): void {
    this.el(`${table}_edit`)?.setAttribute('aria-disabled', String(this.isEditDisabled(table)));
    this.el(`${table}_delete`)?.setAttribute('aria-disabled', String(this.isDeleteDisabled(table)));
  }

  /** The box for an address without a ZIP code. */
  noZipClicked(event: Event, zipId: string): void {
    const box = event.target as HTMLInputElement;
    const zip = this.el(zipId);
    if (!zip) return;
    if (box.checked) {
      zip.value = 'xxxxxx';
      zip.disabled = true;
    } else {
      zip.value = '';
      zip.disabled = this.isElementDisabled(zipId);
    }
    this.checkChange({ target: zip } as unknown as Event);
  }

  // Filtered TDS tables of the taxes-paid screens.
  private smartTables?: SmartTables;
  get smart(): SmartTables {
    return (this.smartTables ??= new SmartTables({
      fields: this.engine.fields,
      globals: this.engine.globalVariables,
      isAvailable: (id) => this.isElementAvailable(id),
      read: (id) => this.engine.record.getJsonDataByKey(id),
    }));
  }

  checkRow(rowId: string, columns: string[], tableKey: string): boolean {
    return this.smart.checkRow(rowId, columns, tableKey);
  }

  checkOne(tableId: string, columns: string[]): boolean {
    return this.smart.checkOne(tableId, columns);
  }

  isHeaderAvailable(id: string): boolean {
    return this.isElementAvailable(id);
  }

  getSmartColSpan(tableId: string, columns: string[]): number {
    return this.smart.getSmartColSpan(tableId, columns);
  }

  /** Deletes the ticked rows of a filtered table after the confirmation, then recomputes what they fed. */
  async DeleteSmartDetails(table: string): Promise<number[]> {
    if (!isConfirmed(await this.dialogs.confirmDelete())) return [];
    const id = this.getCurrId(table);
    const boxes = [...this.host.nativeElement.querySelectorAll<HTMLInputElement>('input.selector')].filter((b) => b.checked);
    const rows = tickedSmartRows(id, boxes.map((b) => b.id));
    const pairs: FormulaPair[] = [];
    for (const i of rows) {
      for (const c of this.page.controls().filter((c) => c.name.startsWith(`${id}.${i}.`))) {
        pairs.push(...pairsOf(this.engine.fields, c.name).filter(([, dep]) => !dep.includes(getMapKey(id))));
      }
    }
    for (const i of rows) this.engine.record.deleteJSONDataBykey(`${id}.${i}`);
    boxes.forEach((b) => (b.checked = false));
    this.model.recomputeStored(pairs);
    if (rows.length) this.refreshPage();
    return rows;
  }

  // CSV of bulk tables.
  /** The header-only template, saved through the host. */
  async downloadCSVTemplate(tableId: string): Promise<void> {
    const f = this.model.csvTemplateFile(tableId, this.csvColumns[tableId] ?? []);
    const t = await downloadText(this.callHost, f.text, f.name);
    this.dialogs.toast(t.message, t.icon, t.translateOptions);
  }

  /** Emptied on every click so that choosing the same file again still imports it. */
  clearCsvChooser(event: Event): void {
    (event.target as HTMLInputElement).value = '';
  }

  /** The file chosen in the hidden input `<table>_csv`. */
  async uploadCsvFile(event: Event): Promise<void> {
    const input = event.target as HTMLInputElement;
    const files = input.files;
    if (!files || files.length !== 1) return;
    let text: string;
    let readable = true;
    try {
      text = await files[0].text();
    } catch {
      text = '';
      readable = false;
    } finally {
      input.value = '';
    }
    if (!readable || typeof text !== 'string') {
      // say so and leave the table as it is
      this.dialogs.toast(CSV_IMPORT_FAILED, 'error');
      return;
    }
    const tableId = input.id.replace(/_csv$/, '');
    await this.importCsv(tableId, this.csvColumns[tableId] ?? [], text);
  }

  async importCsv(tableId: string, columns: string[], text: string): Promise<boolean> {
    const r = this.model.importCsv(tableId, columns, text, this.csvRecomputesRows);
    if (r.imported) this.refreshPage();
    if (r.errors.length > 0) await this.dialogs.csvErrors(r.errors, this.engine.formId);
    return r.imported;
  }

  /** The CSV instructions of the share-sale schedules. */
  async downloadFile(): Promise<void> {
    const t = await downloadAsset(this.callHost, ...CSV_INSTRUCTIONS);
    this.dialogs.toast(t.message, t.icon, t.translateOptions);
  }

  isElementAvailable(id: string): boolean {
    return this.engine.isAvailable(this.model.concreteId(id));
  }

  isElementDisabled(id: string): boolean {
    const concrete = this.model.concreteId(id);
    const rule = this.engine.rules.get(getMapKey(concrete));
    return !!rule && !rule.isEditable({ id: concrete, name: concrete, value: String(this.engine.record.getJsonDataByKey(concrete) ?? '') });
  }

  getEnum(id: string) {
    return this.engine.getEnum(this.model.concreteId(id));
  }

  getCurrId(id: string): string {
    return this.model.concreteId(id);
  }

  /** Label of a code: text fields by the code as given, numeric ones by its number. */
  getEnumValue(id: string, code: string): string {
    const meta = this.engine.fields.get(getMapKey(id));
    if (!meta) return '';
    const k = meta.DataType === 'string' ? code : Number(code);
    return meta.Enum.get(k) ?? '';
  }

  /** What a read-only place shows for a field's value: code text, grouped amount, or the value. */
  shownText(id: string, value: unknown): string {
    return shownValue(this.engine.fields.get(getMapKey(id)), id, value, this.engine.formId.toLowerCase(), (k) => this.translate.instant(k), this.notAmounts);
  }

  /** Element names of plain numbers that are no amounts; a form's screen sets them. */
  protected notAmounts: ReadonlySet<string> = new Set();

  /**
   * The stored code of a field with a code list (for data-code; "" while it holds none, so that a code a rule
   * writes in later is shown by its text too), else null.
   */
  codeOf(id: string, value: unknown): string | null {
    const meta = this.engine.fields.get(getMapKey(id));
    if (!meta || meta.Enum.size === 0) return null;
    return value === '' || value === null || value === undefined ? '' : String(value);
  }

  /** Whether a field holds an amount, shown with the rupee sign and grouped. */
  isAmount(id: string): boolean {
    return isAmountField(this.engine.fields.get(getMapKey(id)), id, this.notAmounts);
  }

  /** Whether a field holds a figure in per cent, shown with "%" after it. */
  isPercent(id: string): boolean {
    return isPercentField(this.engine.fields.get(getMapKey(id)), id);
  }

  /** An amount input being edited shows the plain number... */
  amountFocus(event: Event): void {
    const el = event.target as HTMLInputElement;
    el.value = plainAmountText(el.value);
  }

  /** ...and grouped again once left. */
  amountBlur(event: Event): void {
    const el = event.target as HTMLInputElement;
    el.value = groupedInputText(el.value);
  }

  porcessforDD(rows: unknown[], path: string): unknown[] {
    return porcessforDD(rows, path);
  }

  getModifiedSlNo(n: number, style: string): string {
    return getModifiedSlNo(n, style);
  }

  getElemValue(id: string): string {
    return this.el(id)?.value ?? '';
  }

  checkEnterPressed(event: KeyboardEvent): void {
    if (event.key === 'Enter') (event.target as HTMLElement).click();
  }

  removeADOnFocs(event: Event): void {
    (event.target as HTMLElement).removeAttribute('aria-describedby');
  }

  trackByFunction(_: number, option: { key: unknown }): unknown {
    return option?.key;
  }

  expandAll(): void {
    this.host.nativeElement.querySelectorAll<HTMLElement>('mat-expansion-panel:not(.mat-expanded) > mat-expansion-panel-header').forEach((h) => h.click());
  }

  collapseAll(): void {
    this.host.nativeElement.querySelectorAll<HTMLElement>('mat-expansion-panel.mat-expanded > mat-expansion-panel-header').forEach((h) => h.click());
  }

  customSort(): number {
    return 0;
  }

  preventDefault(event: Event): void {
    event.preventDefault();
  }
}
