// One component class per form serves every edit screen of that form: the
// route names the screen, and the screen's fields, groups, cards and tables
// come from the form tree. This is the body those classes share; each form
// gives its tables, ids and registration (`form`, `registration`) and names
// `TREE_EDIT_SCREEN_TEMPLATE` as its component's template.
import { DestroyRef, Directive, Injector, OnInit, inject } from '@angular/core';
import { ActivatedRoute, Router } from '@angular/router';
import { Title } from '@angular/platform-browser';
import { EditScreenBase } from './edit-screen-base';
import type { ScreenDef, ScreenHooks } from '../edit-screen';
import { JSONService } from '../../engine/services/json.service';
import { MapService } from '../../engine/services/map.service';
import { getMapKey } from '../../engine/paths';
import { formLabelKey, messageFieldKey } from '../../engine/messages';
import type { FieldTable, JTreeNode } from '../../engine/types';
import type { JsonObject } from '../../engine/record';
import { groupedInputText } from '../shown-value';
import { ROW_TABLE_SIZES, type WindowSizes } from '../row-window';
import type { PrintedGrid, ScreenSpec } from '../../form-kit/screen-table';
import { getModifiedSlNo, inCodeOrder } from '../table-rows';
import { findNode, LayoutItem, screenLayout, type PageLayout } from '../../form-kit/screen-layout';
import { HostBridgeService } from '../../bridge/host-bridge.service';
import { OrvaneSharedService } from '../../root/orvane-shared.service';
import type { RootService } from '../../root/root.service';
import type { ScheduleCategory } from '../../root/schedule-catalogue';
import { catalogueOf } from '../../flow/catalogue';
import { computationOf, PORTAL_LOGIN_PATH, quarterLabels, TAX_CALCULATOR_PATH } from '../computation-view';
import { documentHelpView, HelpPanel } from '../help-panel';
import { taxDueLine } from '../tax-summary-texts';
import { paymentHandOff } from './payment-hand-off';
import { DATE_SHOWN_FORMAT, isDatePattern } from '../date-text';
import { isMaskedField, maskedText } from '../masked-text';
import { headRows, listHeads, underHeading, type ListHeads } from '../list-heads';

export { TREE_EDIT_SCREEN_TEMPLATE } from './tree-edit-screen.template';

/** A working value that switches a table to its filtered view ends so (`<table>_SmartTable`). */
const SMART_SWITCH = '_SmartTable';

/** What a table without stored rows shows (one array, so its drawn window stays). */
const NO_ROWS: readonly unknown[] = Object.freeze([]);

/** The last "View <schedule>" link followed: the page it was on and the schedule it opened (their URLs). */
let linkedFrom: { from: string; to: string } | undefined;

/** Whether the catalogue's tile of a route is chosen (selected or mandatory); a route without a tile always is. */
function scheduleChosen(catalogue: readonly ScheduleCategory[], route: string): boolean {
  const tile = catalogue.flatMap((c) => c.child ?? []).find((t) => t.RoutePath === route);
  return !tile || tile.isSelected || tile.isMandatory;
}

/** The route data key under which each screen's `ScreenSpec` travels. */
export const SCREEN_DATA = 'treeScreen';

/** What a sub-page card shows beyond its label and Edit (the cards of a section page). */
export interface ItemCard {
  /** Read-only amounts, in order. */
  outputs: readonly string[];
  /** A field whose label is a note shown on the card. */
  note?: string;
  /** A Delete that removes the item's data and the figure it keeps while away. */
  delete?: boolean;
  /** A summary table under the amounts: its rows' amount fields, each under its label. */
  summary?: readonly string[];
  /** The sub-page's read-only values on the card, each under its label (identity numbers masked): every field it holds. */
  values?: 'all';
}

/** What a form gives its edit screens. Ids left out are fields the form does not have. */
export interface TreeScreenForm {
  formId: string;
  tree: JTreeNode;
  fields: FieldTable;
  /** The form's date pattern: its fields get the date picker. */
  datePattern: string;
  /** The form library's route below the year ("fo-orvane-form1"). */
  route: string;
  /** Fields with amount-like types that are no amounts (years, counts). */
  notAmounts?: ReadonlySet<string>;
  /** The section of filing, drawn by the engine's section widget. */
  returnSection?: string;
  /** The house properties table, one card per property. */
  houseProperties?: string;
  /** The personal-information page: the calculator link and "Edit Response". */
  personalInformation?: string;
  /**
   * Where on that page the two stand, when the form places them: the calculator hint in place of its note
   * (`calculator`), "Edit Response" heading the group it leads to, while that group is shown (`editResponse`).
   * Left out, both close the page.
   */
  personalInformationPlaces?: { calculator: string; editResponse: string };
  /** The tax-liability page, its slab display table and the figures whose workings it shows. */
  taxLiability?: string;
  showCalculation?: string;
  slabTax?: string;
  int234A?: string;
  int234B?: string;
  int234C?: string;
  /** Screens that open with a notice (the 80GGC page): field id → text key. */
  popups?: Record<string, string>;
  /** The page with "pay now" and "pay later": its root id goes to the tax-payment hand-off. */
  payment?: string;
  /**
   * The amount payable of the payment page: where given, the page offers payment (beside "Confirm")
   * only while the amount stored when it opens is above 0, and says what is owed.
   */
  paymentDue?: string;
  /** The refund of the payment page: the page says what is due back. */
  refundDue?: string;
  /** Links beside fields to the screen of the schedule that feeds them ("View <schedule>"). */
  scheduleLinks?: Readonly<Record<string, ScheduleLink>>;
  /** A field beside which a link opens the portal's login page (a form to file there). */
  portalLoginLink?: { field: string; textKey: string };
  /**
   * The page that shows the bank block as the engine's bank panel (its `name` and `root`) in place of its fields,
   * with the form's own notes under the accounts (text keys).
   */
  bankPanel?: { page: string; name: string; root: string; notes?: readonly string[] };
  /** The page of the filtered tables (taxes paid): their view switches start off each time it opens. */
  smartTables?: string;
  /** Sub-page cards with amounts and a Delete, by item id. */
  itemCards?: Readonly<Record<string, ItemCard>>;
  /** Screens whose own node has a save check across the page (a balance of two totals): it runs on Confirm. */
  pageChecks?: ReadonlySet<string>;
  /** The "Total" line under a row list: for each table, the total field shown under each column it sums. */
  listTotals?: Readonly<Record<string, Readonly<Record<string, string>>>>;
  /** Row tables drawn as a panel that opens on demand (closed at first). */
  rowPanels?: readonly string[];
  /** Headings and sub-page items drawn as panels that open and close, each header with the figure it names. */
  headingPanels?: Readonly<Record<string, HeadingPanel>>;
  /** Groups drawn as one table of figures in place of their fields. */
  figureTables?: Readonly<Record<string, FigureTable>>;
  /** Pages laid out in their own order (a schedule's lines as the form prints them), by screen id. */
  pageLayouts?: Readonly<Record<string, PageLayout>>;
  /** Pages with the help block of their CSV tables and the download of its instructions. */
  helpPages?: readonly string[];
  /** A field's note is an info icon beside its label, the note its tooltip (not a line under the label). */
  noteTooltips?: boolean;
}

/** A panel of a page: the figure its header shows, whether it is closed when the page opens, and whether its header says "Show Details" / "Hide Details". */
export interface HeadingPanel {
  total?: string;
  closedAtFirst?: boolean;
  detailsToggle?: boolean;
}

/**
 * A group shown as a table: a row per label item with its cells by column
 * ('' where the row has none), under the column headings (screen text keys),
 * the first heading being the label of `corner` where given.
 */
export interface FigureTable {
  corner?: string;
  /** The corner's screen text key, where no field's label names it. */
  cornerText?: string;
  /** Screen text keys, numbered (1), (2) ... on the screen; or, with `labelledColumns`, field ids headed by their own labels. */
  columns: readonly string[];
  labelledColumns?: boolean;
  /** Heading rows over the column headings: a label and the id whose label heads each column; one id over neighbouring columns stands once across them. */
  heads?: ReadonlyArray<{ label: string; cells: readonly string[] }>;
  rows: ReadonlyArray<{ label: string; cells: readonly string[] }>;
  /** The cells are the page's own fields: the open ones are typed in place, the others shown. */
  fields?: boolean;
  /** Ids whose notes stand under the table (the groups it draws in place of their own headings). */
  notes?: readonly string[];
}

/** A heading row's labels, each once with the number of neighbouring columns it heads. */
export function headSpans(cells: readonly string[]): Array<{ id: string; span: number }> {
  const out: Array<{ id: string; span: number }> = [];
  for (const id of cells) {
    const last = out[out.length - 1];
    if (last && last.id === id) last.span++;
    else out.push({ id, span: 1 });
  }
  return out;
}

/** A link to a schedule's screen: its route below the form and the field whose label names it. */
export interface ScheduleLink {
  route: string;
  schedule: string;
}

/** What the screens need of the form's registration service. */
export interface TreeScreenRegistration {
  readonly root: RootService;
  saveDraft(doc?: JsonObject): Promise<boolean>;
  confirmTile(routePath: string): void;
}

@Directive()
export abstract class TreeEditScreenBase extends EditScreenBase implements OnInit {
  protected abstract readonly form: TreeScreenForm;
  protected abstract readonly registration: TreeScreenRegistration;
  private readonly route = inject(ActivatedRoute);
  private readonly nav1 = inject(Router);
  private readonly title = inject(Title);
  private readonly shared = inject(OrvaneSharedService, { optional: true });
  private readonly injector = inject(Injector);
  /** Which computation blocks of the tax-liability page are open. */
  shown: Record<string, boolean> = {};

  spec!: ScreenSpec;
  screenDef!: ScreenDef;
  items: LayoutItem[] = [];
  /** The page's help block (pages of `helpPages`); leaving the page closes it. */
  readonly help = new HelpPanel(documentHelpView());
  /** Ticked stored rows of each row table, for "delete selected". */
  tickedRows: Record<string, boolean[]> = {};

  constructor() {
    super();
    inject(DestroyRef).onDestroy(() => this.help.close());
  }

  /** The form's ids the template draws in their own way ("" when the form has none). */
  get ids() {
    const f = this.form;
    return {
      returnSection: f.returnSection ?? '',
      houseProperties: f.houseProperties ?? '',
      personalInformation: f.personalInformation ?? '',
      taxLiability: f.taxLiability ?? '',
      showCalculation: f.showCalculation ?? '',
      slabTax: f.slabTax ?? '',
      int234A: f.int234A ?? '',
      int234B: f.int234B ?? '',
      int234C: f.int234C ?? '',
      payment: f.payment ?? '',
    };
  }

  /** Items the bank panel draws on its page (the refund beside the accounts stays a line of the page). */
  inBankPanel(id: string): boolean {
    const b = this.form.bankPanel;
    return !!b && this.spec.fieldId === b.page && id !== this.form.refundDue && (id === b.name || id.startsWith(b.name + '.'));
  }

  /** Whether the calculator hint or "Edit Response" stands at this item of the personal-information page. */
  placedAt(what: 'calculator' | 'editResponse', id: string): boolean {
    return this.spec.fieldId === this.form.personalInformation && this.form.personalInformationPlaces?.[what] === id;
  }

  /** Whether the bank panel stands at this item: the bank block's own place when the page holds it. */
  bankPanelAt(id: string): boolean {
    const b = this.form.bankPanel;
    return !!b && this.spec.fieldId === b.page && id === b.name;
  }

  /** Whether the bank panel closes the page: its block is kept on another part's page. */
  get bankPanelAtEnd(): boolean {
    const b = this.form.bankPanel;
    return !!b && this.spec.fieldId === b.page && !this.items.some((it) => it.id === b.name);
  }

  labelKey(id: string): string {
    return formLabelKey(this.form.formId, id);
  }

  /** The form's screen texts ("itr1.screens"). */
  private get screenTexts(): string {
    return `${this.form.formId.toLowerCase()}.screens`;
  }

  /** A key of the form's screen texts ("itr1.screens.add"). */
  sk(name: string): string {
    return `${this.screenTexts}.${name}`;
  }

  protected get engine() {
    return JSONService.engine;
  }

  protected readonly hooks: Omit<ScreenHooks, 'toast'> = {
    saveDraft: (doc) => this.registration.saveDraft(doc as never),
    confirmTile: () => {
      if (!this.spec.parentPath) this.registration.confirmTile(this.spec.path);
    },
    back: () => this.up(),
  };

  override ngOnInit(): void {
    this.spec = this.route.snapshot.data[SCREEN_DATA] as ScreenSpec;
    const rowId = this.route.snapshot.paramMap.get('id');
    const root = this.spec.rowPage ? this.rowIdOf(rowId) : this.spec.fieldId;
    this.screenDef = {
      title: this.spec.title,
      pageKey: this.spec.rowPage ? root + '_add' : this.spec.fieldId,
      rootId: root,
      formId: this.spec.rowPage ? root + '_add' : this.spec.fieldId,
      grids: this.spec.grids,
    };
    const node = findNode(this.form.tree, this.spec.fieldId);
    const layout = node ? screenLayout(node, this.form.fields, this.form.datePattern) : [];
    const arrange = this.form.pageLayouts?.[this.spec.fieldId];
    this.items = arrange ? arrange(layout) : layout;
    this.closedPanels = Object.fromEntries(this.items.filter((it) => this.panelOf(it.id)?.closedAtFirst).map((it) => [it.id, true]));
    if (this.form.notAmounts) this.notAmounts = this.form.notAmounts;
    this.title.setTitle(this.spec.title);
    super.ngOnInit();
    this.paymentOffered = this.paymentOfferedNow();
    if (this.spec.fieldId === this.form.smartTables) this.openSmartTables();
    const popup = this.form.popups?.[this.spec.fieldId];
    if (popup) void this.dialogs.popup({ contentKey: popup, typeOfPopUp: 'OK' }, '40%');
  }

  /**
   * The filtered views of the page start off each time it opens, so that the
   * view follows the approach the page shows; only values kept for the page
   * while it was left (for one of its rows) keep the view as it was.
   */
  private openSmartTables(): void {
    const kept = this.keptOnOpen;
    for (const key of [...this.engine.globalVariables.keys()]) {
      if (!key.endsWith(SMART_SWITCH)) continue;
      const table = key.slice(0, -SMART_SWITCH.length);
      this.smart.reset(table, this.rows(table).length, kept);
    }
  }

  /**
   * Whether a stored row of a row table is marked incomplete: only while its
   * table's filtered view is on, when an available cell is empty or a hidden
   * one holds a value.
   */
  rowIncomplete(item: LayoutItem & { columns: string[] }, i: number): boolean {
    if (this.spec.fieldId !== this.form.smartTables || !this.smart.filterOn(item.id)) return false;
    return !this.smart.checkRow(`${this.id(item.id)}.${i}`, item.columns, item.id);
  }

  get hasHelp(): boolean {
    return !!this.form.helpPages?.includes(this.spec.fieldId);
  }

  openHelpDialog(): void {
    this.help.open();
  }

  closeHelpDialog(): void {
    this.help.close();
  }

  /** A screen text a form may leave out: its wording, or '' when the form has none. */
  optionalText(name: string): string {
    const key = this.sk(name);
    const t = this.translate.instant(key);
    return t === key ? '' : t;
  }

  /** The link texts of the page's help block ("<form>.form.faqs.<page key>.<n>.linkText"), in order. */
  helpLinks(): string[] {
    const out: string[] = [];
    const base = `${this.form.formId.toLowerCase()}.form.faqs.${messageFieldKey(this.spec.fieldId)}`;
    for (let n = 0; ; n++) {
      const key = `${base}.${n}.linkText`;
      const t = this.translate.instant(key);
      if (t === key) return out;
      out.push(t);
    }
  }

  /**
   * Whether the page offers payment (read as it opens: a payment made meanwhile shows at the next visit).
   * "Confirm" stays offered beside it: a filer who has paid, or will pay later, still confirms the page.
   */
  paymentOffered = false;

  private paymentOfferedNow(): boolean {
    if (this.spec.fieldId !== this.form.payment) return false;
    const due = this.form.paymentDue;
    return !due || this.storedAmount(due) > 0;
  }

  private storedAmount(id: string | undefined): number {
    return id ? Number(this.engine.record.getJsonDataByKey(id) ?? 0) || 0 : 0;
  }

  /** What the payment page says is owed or due back, as the record holds it; undefined on other pages. */
  get taxDue(): { key: string; amount: string } | undefined {
    if (this.spec.fieldId !== this.form.payment || !this.form.paymentDue) return undefined;
    return taxDueLine(this.storedAmount(this.form.paymentDue), this.storedAmount(this.form.refundDue));
  }

  /** The link beside a line, while the schedule it opens is one the filer has (selected, or mandatory). */
  scheduleLink(id: string): ScheduleLink | undefined {
    const link = this.form.scheduleLinks?.[id];
    return link && scheduleChosen(catalogueOf(this.registration.root, this.form.formId), link.route) ? link : undefined;
  }

  /** Opens the schedule; its Back (and Confirm) come back to this page. */
  openSchedule(link: ScheduleLink): void {
    const crumbs = MapService.breadCrumbs;
    const here = `${this.base()}/${this.here().join('/')}`;
    if (crumbs[crumbs.length - 1] !== here) crumbs.push(here);
    const target = `${this.base()}/${link.route}`;
    crumbs.push(target);
    linkedFrom = { from: here, to: target };
    void this.nav1.navigate([this.base(), link.route]);
  }

  // Part B-TTI is checked and saved before the payment (its answers, question 14 among them, are then the
  // return's), and the payment goes on once the draft holds them; a page with a message stays, showing it,
  // and so does a page whose draft could not be written.
  payNow(): void {
    this.saveData(() => paymentHandOff(this.injector).goToEpayNow(this.screenDef.rootId));
  }

  payLater(): void {
    this.saveData(() => paymentHandOff(this.injector).goToEPayLater(this.screenDef.rootId));
  }

  get computation() {
    return computationOf(this.engine.globalVariables, quarterLabels(this.screenTexts));
  }

  /** A slab's label, or its name while the texts have none for it. */
  slabText(kind: 'labels' | 'notes', slab: string): string {
    const key = `common.${kind}.tax_calc_${slab}`;
    const t = this.translate.instant(key);
    return t === key ? (kind === 'labels' ? slab : '') : t;
  }

  /** Fields that only carry a notice of the form (their ids end in "_warning"). */
  isNote(fieldId: string): boolean {
    // A form's printed notes ("Note: E15, E19 ... are mandatory") are rows of its table too: read, never typed.
    return fieldId.endsWith('_warning') || /\.(Dummy_note|Note_Dummy)\d*$/i.test(fieldId);
  }

  /** The note behind a notice, "" while the texts have none. */
  noteText(fieldId: string): string {
    return this.fieldNote(fieldId);
  }

  toggle(block: string): void {
    this.shown[block] = !this.shown[block];
  }

  /** A computation block's link: "Show" while the block is closed, "Hide" while it is open, in its words and its accessible label. */
  computationLink(block: string, fieldId: string): { text: string; label: string; open: boolean } {
    const open = !!this.shown[block];
    const element = this.translate.instant(this.labelKey(fieldId));
    return {
      text: this.translate.instant(this.sk(open ? 'hide_computation_of' : 'show_computation_of'), { element }),
      label: this.translate.instant(this.sk(open ? 'hide_computation_for' : 'show_computation_for'), { element }),
      open,
    };
  }

  /** An interest line of the tax page whose working is shown beside it. */
  isInterestLine(fieldId: string): boolean {
    const f = this.form;
    return !!fieldId && (fieldId === f.int234A || fieldId === f.int234B || fieldId === f.int234C);
  }

  /** A quarter's shortfall as the 234C table shows it: paid beyond what was due is no shortfall. */
  shortfallShown(v: unknown): number {
    const n = Number(v);
    return Number.isFinite(n) && n > 0 ? n : 0;
  }

  /** Opens a portal page in the default browser; a refusal is shown as an error toast. */
  async openPortal(which: 'calculator' | 'login'): Promise<void> {
    const base = this.shared?.getEnvironment()?.foPortal ?? '';
    const url = base + (which === 'calculator' ? TAX_CALCULATOR_PATH : PORTAL_LOGIN_PATH);
    const r = await HostBridgeService.callHost<string>('OpenExternalURL', url).catch((e) => `err:${e}`);
    if (String(r).startsWith('err:')) this.dialogs.toast(String(r), 'error');
  }

  /** Opens the form's questionnaire, which comes back to this page when answered. */
  editResponse(): void {
    this.registration.root.pathFromWhereQRouted = this.nav1.url;
    void this.nav1.navigateByUrl(`${this.base()}/fo-filing-status-questionnaire`);
  }

  /** The row to edit: the given id when it addresses a row of this table, else a new row. */
  private rowIdOf(param: string | null): string {
    const table = this.spec.fieldId;
    if (param && getMapKey(param) === table && /\.\d+$/.test(param)) return param;
    const rows = this.engine.record.getJsonDataByKey(table);
    return `${table}.${Array.isArray(rows) ? rows.length : 0}`;
  }

  /** The concrete id of a field of this screen (row pages put the row's index in). */
  id(fieldId: string): string {
    return this.model.concreteId(fieldId);
  }

  /** What a field shows: its unsaved value on this page, else the stored one. */
  value(fieldId: string): string {
    const id = this.id(fieldId);
    const v = this.engine.pageValues.has(id) ? this.engine.pageValues.get(id) : this.engine.record.getRawDataByKey(id);
    return v === null || v === undefined ? '' : String(v);
  }

  editable(fieldId: string): boolean {
    const id = this.id(fieldId);
    const rule = this.engine.rules.get(getMapKey(id));
    return !!rule && rule.isEditable({ id, name: id, value: this.value(fieldId) }) !== false;
  }

  /** Whether a field is mandatory as the page stands: its label carries the star. */
  mandatory(fieldId: string): boolean {
    const id = this.id(fieldId);
    const rule = this.engine.rules.get(getMapKey(id));
    return !!rule && this.editable(fieldId) && !!rule.isMandatory({ id, name: id, value: this.value(fieldId) });
  }

  available(fieldId: string): boolean {
    if (!this.isElementAvailable(fieldId)) return false;
    // What a group of the page holds is not shown, nor checked, while the group is not available.
    for (let i = fieldId.lastIndexOf('.'); i > this.spec.fieldId.length; i = fieldId.lastIndexOf('.', i - 1)) {
      const group = fieldId.slice(0, i);
      if (this.engine.fields.get(getMapKey(group))?.DataType === 'object' && !this.isElementAvailable(group)) return false;
    }
    return true;
  }

  codes(fieldId: string): Array<string | number> {
    return this.getEnum(fieldId);
  }

  codeLabel(fieldId: string, code: string | number): string {
    return this.getEnumValue(fieldId, String(code));
  }

  /** A text of the form's translation file for a field, "" while it has none. */
  private formText(group: string, fieldId: string, suffix = '', params?: Record<string, unknown>): string {
    const key = `${this.form.formId.toLowerCase()}.form.${group}.${messageFieldKey(getMapKey(fieldId))}${suffix}`;
    const t = this.translate.instant(key, params);
    return t === key ? '' : t;
  }

  /** The help text shown with a field or a table. */
  fieldNote(fieldId: string): string {
    return this.formText('notes', fieldId);
  }

  /** Why a field cannot be changed here, while it cannot: the form's text for it, "" while it has none. */
  lockedNote(fieldId: string): string {
    return this.editable(fieldId) ? '' : this.formText('locked_notes', fieldId);
  }

  /** The note under the chosen option of a choice. */
  radioNote(fieldId: string): string {
    const v = this.value(fieldId);
    return v === '' ? '' : this.formText('radio_notes', fieldId, `_${v}`);
  }

  /** What a screen reader announces for a drop-down: its label, then the chosen option. */
  dropdownLabel(fieldId: string): string {
    const v = this.value(fieldId);
    return v === '' ? this.formText('dropdowns', fieldId, '_select') : this.formText('dropdowns', fieldId, '_selected', { value: this.codeLabel(fieldId, v) });
  }

  /** Stored rows of a table of this screen. */
  rows(tableId: string): unknown[] {
    const v = this.engine.record.getJsonDataByKey(this.id(tableId));
    return Array.isArray(v) ? v : (NO_ROWS as unknown[]);
  }

  /** The windowed tables here are row tables (their grids are drawn whole). */
  protected override windowSizes(): WindowSizes {
    return ROW_TABLE_SIZES;
  }

  /** A long row table draws only the rows near the viewport, as long grids do. */
  protected override windowRows(table: string): object[] | undefined {
    if (this.items.some((it) => it.kind === 'rows' && it.id === table)) return this.rows(table) as object[];
    return super.windowRows(table);
  }

  /** A grid whose rows the computation keeps (one per code, or built from another table's), or that only shows rows kept elsewhere: no Add, no Delete. */
  fixedRows(tableId: string): boolean {
    return this.spec.grids.some((g) => g.table === tableId && (g.fixedRows || g.shownOnly || g.builtFrom !== undefined));
  }

  /** The placeholder of a typed date. */
  readonly dateFormat = DATE_SHOWN_FORMAT;

  /**
   * How a grid cell is drawn: read-only text ('shown') where its rule or its
   * grid lets no one change it (the code that makes a fixed row, a grid only
   * shown), a list of its codes' texts, a date typed as DD/MM/YYYY, or a
   * text box.
   */
  cellKind(tableId: string, i: number, col: string): 'shown' | 'codes' | 'date' | 'text' {
    const grid = this.spec.grids.find((g) => g.table === tableId);
    const fixedCode = !!grid?.fixedRows && !!grid.ddColumns?.includes(col);
    if (grid?.shownOnly || fixedCode || !this.editable(`${tableId}.${i}.${col}`)) return 'shown';
    const meta = this.form.fields.get(`${tableId}.${col}`);
    if (meta && meta.Enum.size > 0) return 'codes';
    return isDatePattern(meta?.Pattern, this.form.datePattern) ? 'date' : 'text';
  }

  /** The codes a grid cell offers now; a stored code the list no longer offers stays chosen, not lost. */
  cellCodes(tableId: string, i: number, col: string): Array<string | number> {
    const codes = this.codes(`${tableId}.${i}.${col}`);
    const v = this.cell(tableId, i, col);
    return v === '' || codes.some((c) => String(c) === v) ? codes : [...codes, v];
  }

  gridRows(tableId: string): number[] {
    const grid = this.model.selfArray.get(tableId);
    return grid ? Array.from({ length: grid.length }, (_, i) => i) : [];
  }

  cell(tableId: string, i: number, col: string): string {
    const id = `${this.id(tableId)}.${i}.${col}`;
    // A cell typed in before the page was last left shows that again, until it is typed in anew.
    const v = this.model?.keptCells.has(id) ? this.engine.pageValues.get(id) : this.engine.record.getRawDataByKey(id);
    return v === null || v === undefined ? '' : String(v);
  }

  /** A stored cell as the page shows it: code text, grouped amount, or the value. */
  cellText(tableId: string, i: number, col: string): string {
    return this.shownText(`${this.id(tableId)}.${i}.${col}`, this.cell(tableId, i, col));
  }

  /** `cellText` of a cell whose stored value `v` was read already. */
  cellShown(tableId: string, i: number, col: string, v: string): string {
    return this.shownText(`${this.id(tableId)}.${i}.${col}`, v);
  }

  grouped(v: unknown): string {
    return groupedInputText(v);
  }

  /** A date from the picker (the date library's own value) handed on as a plain date. */
  pickDate(picked: unknown, id: string): void {
    const d = picked && typeof (picked as { toDate?: unknown }).toDate === 'function' ? (picked as { toDate(): Date }).toDate() : (picked as Date | null);
    this.dateChange(d, id);
  }

  /** A house property's address on its card: street, town and PIN code as far as given. */
  houseAddress(tableId: string, i: number): string {
    const a = 'AddressDetailWithZipCode.';
    return ['AddrDetail', 'CityOrTownOrDistrict', 'PinCode']
      .map((f) => this.cell(tableId, i, a + f))
      .filter((v) => v !== '')
      .join(', ');
  }

  /** Route of this screen as it stands (row pages with their row id). */
  private here(): string[] {
    const parts = this.spec.path.split('/');
    if (this.spec.rowPage) parts[parts.length - 1] = this.screenDef.rootId;
    return parts;
  }

  private base(): string {
    return `/foreturns-ay${this.registration.root.routingAy || '26'}/${this.form.route}`;
  }

  /** A sub-page opens unless its group is locked (a profile that came with the pre-filled data). */
  openPage(item: LayoutItem & { url: string }): void {
    if (!this.editable(item.id)) return;
    void this.nav1.navigate([this.base(), ...this.here(), item.url]);
  }

  openRow(item: LayoutItem & { url: string }, index: number | null): void {
    const n = index ?? this.rows(item.id).length;
    void this.nav1.navigate([this.base(), ...this.here(), item.url, `${this.id(item.id)}.${n}`]);
  }

  /** Whether Confirm runs the save check of the screen's own node. */
  hasPageCheck(): boolean {
    return !!this.form.pageChecks?.has(this.spec.fieldId);
  }

  /** The card a sub-page item draws with its amounts, when the form gives one. */
  card(id: string): ItemCard | undefined {
    return this.form.itemCards?.[id];
  }

  /** The fields a card shows the values of: every field of its sub-page that is available, groups, lists and the card's own amounts aside. */
  cardFields(itemId: string): string[] {
    const node = findNode(this.form.tree, itemId);
    const amounts = new Set(this.card(itemId)?.outputs ?? []);
    const out: string[] = [];
    const walk = (n: JTreeNode) => {
      for (const c of n.children) {
        const t = this.form.fields.get(c.mapId)?.DataType;
        if (t === 'array') continue;
        if (t === 'object' || c.children.length) walk(c);
        else if (!this.isNote(c.mapId) && !amounts.has(c.mapId) && this.available(c.mapId)) out.push(c.mapId);
      }
    };
    if (node) walk(node);
    return out;
  }

  /** A value as its card shows it: the page's words for it, an identity number masked. */
  cardText(fieldId: string): string {
    const v = this.value(fieldId);
    return isMaskedField(fieldId) ? maskedText(v) : this.shownText(this.id(fieldId), v);
  }

  /** Closed heading panels of this page. */
  closedPanels: Record<string, boolean> = {};
  private enclosing?: { items: LayoutItem[]; by: Map<string, string[]> };

  /** The panels, figure tables and schedule lines an item lies in. */
  private enclosers(itemId: string): string[] {
    if (this.enclosing?.items !== this.items) {
      const by = new Map<string, string[]>();
      const open: Array<{ id: string; depth: number }> = [];
      for (const it of this.items) {
        while (open.length && open[open.length - 1]!.depth >= it.depth) open.pop();
        by.set(it.id, open.map((o) => o.id));
        if (this.panelOf(it.id) || this.figureTable(it.id) || it.kind === 'line') open.push({ id: it.id, depth: it.depth });
      }
      this.enclosing = { items: this.items, by };
    }
    return this.enclosing.by.get(itemId) ?? [];
  }

  panelOf(itemId: string): HeadingPanel | undefined {
    return this.form.headingPanels?.[itemId];
  }

  figureTable(itemId: string): FigureTable | undefined {
    return this.form.figureTables?.[itemId];
  }

  readonly headSpans = headSpans;

  /** A figure table's cell as the page's field, drawn as the page draws that field. */
  cellField(fieldId: string): LayoutItem | undefined {
    const it = this.items.find((i) => i.id === fieldId);
    return it?.kind === 'field' ? { ...it, depth: 0 } : undefined;
  }

  /**
   * Whether an item is drawn by a figure table, or hidden in a closed panel or in a panel or a
   * schedule's line not available (a part the return has not, a section's list under its line).
   */
  enclosed(itemId: string): boolean {
    return this.enclosers(itemId).some((id) => this.figureTable(id) || this.closedPanels[id] || !this.available(id));
  }

  /** Whether the page has panels that open and close: its headings' or its lists'. */
  hasHeadingPanels(): boolean {
    return this.items.some((it) => this.panelOf(it.id) || (it.kind === 'rows' && this.isPanel(it.id)));
  }

  togglePanel(id: string): void {
    this.closedPanels[id] = !this.closedPanels[id];
  }

  /** Expand All (`open`) or Collapse All. */
  setPanels(open: boolean): void {
    for (const it of this.items) {
      if (this.panelOf(it.id)) this.closedPanels[it.id] = !open;
      else if (it.kind === 'rows' && this.isPanel(it.id)) this.shown[it.id] = open;
    }
  }

  isPanel(tableId: string): boolean {
    return !!this.form.rowPanels?.includes(tableId);
  }

  /** An amount as a card shows it ("0" while it has none). */
  amountText(fieldId: string): string {
    return this.grouped(this.value(fieldId) || 0);
  }

  /** Delete on a card: the item's data goes after the confirmation, and the draft follows. */
  async deleteCard(id: string): Promise<void> {
    if (await this.DeleteObject(this.heldData(id))) await this.model.writeDraft();
  }

  /** Where an item's data lies: its own node, or, for a group of the page only (no place in the return), each part it gathers. */
  private heldData(itemId: string): string[] {
    const node = findNode(this.form.tree, itemId);
    return node && node.jsonKey === '' && node.children.length ? node.children.flatMap((c) => this.heldData(c.mapId)) : [itemId];
  }

  /** The columns a row list shows: every leaf column of the row in the table's order, its notices aside. */
  listColumns(item: LayoutItem & { columns: string[] }): readonly string[] {
    return item.columns.filter((c) => !this.isNote(`${item.id}.${c}`));
  }

  /** A row list's headings: the groups its columns' labels name over them, each column by its own last part. */
  listHeadings(tableId: string, cols: readonly string[]): ListHeads {
    return listHeads(cols.map((c) => this.translate.instant(this.labelKey(`${tableId}.${c}`)) as string));
  }

  private headed?: { items: LayoutItem[]; by: Map<string, string> };

  /** A field's label; under a heading its label names as its group, the label's own part alone. */
  fieldLabel(fieldId: string): string {
    if (this.headed?.items !== this.items) {
      const by = new Map<string, string>();
      const open: LayoutItem[] = [];
      for (const it of this.items) {
        while (open.length && open[open.length - 1]!.depth >= it.depth) open.pop();
        if (it.kind === 'heading') open.push(it);
        else if (it.kind === 'field' && open.length) by.set(it.id, open[open.length - 1]!.id);
      }
      this.headed = { items: this.items, by };
    }
    const label = this.translate.instant(this.labelKey(fieldId)) as string;
    const heading = this.headed.by.get(fieldId);
    return heading ? underHeading(label, this.translate.instant(this.labelKey(heading)) as string) : label;
  }

  readonly headRows = headRows;

  /** Whether a row list stands first under a heading or panel that names it in the same words (its own title would repeat it). */
  titledAbove(tableId: string): boolean {
    const at = this.items.findIndex((it) => it.id === tableId);
    const table = this.items[at];
    if (!table) return false;
    let above = at - 1;
    while (above >= 0 && this.items[above]!.depth >= table.depth && !this.available(this.items[above]!.id)) above--;
    const heading = this.items[above];
    if (!heading || heading.kind !== 'heading' || heading.depth >= table.depth || this.figureTable(heading.id)) return false;
    const text = (id: string) => String(this.translate.instant(this.labelKey(id))).trim();
    return text(heading.id) === text(tableId);
  }

  /** The totals under a row list's columns, when it has a "Total" line. */
  rowTotals(tableId: string): Readonly<Record<string, string>> | undefined {
    return this.form.listTotals?.[tableId];
  }

  /** The total a list's "Total" line carries under a column (named by the column or its last part), "" where none. */
  totalUnder(totals: Readonly<Record<string, string>>, col: string): string {
    return totals[col] ?? totals[col.slice(col.lastIndexOf('.') + 1)] ?? '';
  }

  /** A total the "Total" line of a list with rows shows: the field is drawn there, not again as a line of the page. */
  inListTotal(fieldId: string): boolean {
    const totals = this.form.listTotals;
    if (!totals) return false;
    return Object.entries(totals).some(([table, byCol]) => Object.values(byCol).includes(fieldId) && this.rows(table).length > 0 && this.items.some((it) => it.id === table));
  }

  /** The printed layout of a grid drawn as the form's table, if it is one. */
  printedGrid(tableId: string): PrintedGrid | undefined {
    return this.spec.grids.find((g) => g.table === tableId)?.printed;
  }

  /** A field one of the printed tables here draws on a line under its rows: not drawn again as a line of the page. */
  inPrintedGrid(fieldId: string): boolean {
    return this.spec.grids.some((g) => g.printed?.after.some((l) => l.label === fieldId || Object.values(l.cells).includes(fieldId)));
  }

  /** The number of the line at `index` of a printed table: i, ii, iii, ... or 1, 2, 3, ... as the table is numbered. */
  lineNumber(index: number, printed?: PrintedGrid): string {
    return getModifiedSlNo(index + 1, printed?.numbers === 'arabic' ? '' : 'roman-small');
  }

  /** The stored rows of a printed table in the order it draws them: by its code column's list where it has one, else as stored. */
  printedRows(tableId: string, printed: PrintedGrid): number[] {
    const rows = this.gridRows(tableId);
    if (!printed.orderBy) return rows;
    const col = printed.orderBy;
    const codes = [...(this.form.fields.get(`${tableId}.${col}`)?.Enum.keys() ?? [])].map(String);
    return inCodeOrder(rows, (i) => this.cell(tableId, i, col), codes);
  }

  /** Whether the list's select-all box is ticked: every stored row is. */
  allTicked(tableId: string): boolean {
    const n = this.rows(tableId).length;
    const ticks = this.tickedRows[tableId] ?? [];
    return n > 0 && Array.from({ length: n }, (_, i) => !!ticks[i]).every(Boolean);
  }

  /** The select-all box: every row's box follows it. */
  tickAll(tableId: string, on: boolean): void {
    this.tickedRows[tableId] = Array.from({ length: this.rows(tableId).length }, () => on);
  }

  toggleTick(tableId: string, i: number, on: boolean): void {
    (this.tickedRows[tableId] ??= [])[i] = on;
  }

  async deleteTickedRows(tableId: string): Promise<void> {
    await this.DeleteDetails(tableId, this.tickedRows[tableId] ?? []);
    this.tickedRows[tableId] = [];
    await this.model.writeDraft();
  }

  async deleteRow(tableId: string, i: number): Promise<void> {
    const ticks: boolean[] = [];
    ticks[i] = true;
    await this.DeleteDetails(tableId, ticks);
    this.tickedRows[tableId]?.splice(i, 1); // later rows keep their ticks
    await this.model.writeDraft();
  }

  save(): void {
    this.saveData();
  }

  /** Confirm judges the whole page: what closed panels hold is drawn for the check first. */
  override saveData(goBack: boolean | (() => void) = true): boolean {
    const closed = Object.keys(this.closedPanels).filter((id) => this.closedPanels[id]);
    if (closed.length) {
      for (const id of closed) this.closedPanels[id] = false;
      this.redraw();
    }
    return super.saveData(goBack);
  }

  /** The panels an id lies in: those of its item (the field, else the nearest table or group holding it). */
  private panelsOf(id: string): string[] {
    let item: LayoutItem | undefined;
    for (const it of this.items) {
      const at = this.id(it.id);
      if ((id === at || id.startsWith(at + '.')) && (!item || it.id.length > item.id.length)) item = it;
    }
    return item ? [...this.enclosers(item.id), item.id].filter((p) => this.panelOf(p)) : [];
  }

  /** The panels holding an error open; every other panel closes. */
  protected override openPanelsOf(ids: readonly string[]): void {
    const holding = new Set(ids.flatMap((id) => this.panelsOf(id)));
    for (const it of this.items) if (this.panelOf(it.id)) this.closedPanels[it.id] = !holding.has(it.id);
  }

  protected override revealField(id: string): void {
    const closed = this.panelsOf(id).filter((p) => this.closedPanels[p]);
    if (closed.length === 0) return;
    for (const p of closed) this.closedPanels[p] = false;
    this.redraw();
  }

  /**
   * The page's Back: what the page holds and the record does not is dropped,
   * after the person chose "Discard" (see `leaveByBack`); the page then shows
   * the draft's values next time.
   */
  goUp(): Promise<boolean> {
    return this.leaveByBack(() => this.up());
  }

  /** One screen up (after Back, or Confirm): a section page returns to the summary. */
  private up(): void {
    if (!this.spec.parentPath) {
      const crumbs = MapService.breadCrumbs;
      const here = `${this.base()}/${this.spec.path}`;
      if (crumbs.length > 1 && crumbs[crumbs.length - 1].endsWith('/' + this.spec.path)) crumbs.pop();
      // A schedule opened by a "View <schedule>" link goes back to the page that linked it, while the way
      // there is the way it came; otherwise a section page goes back to the summary.
      const back = linkedFrom?.to === here && crumbs.length > 1 && crumbs[crumbs.length - 1] === linkedFrom.from ? linkedFrom.from : undefined;
      linkedFrom = undefined;
      void this.nav1.navigateByUrl(back ?? `${this.base()}/fo-schedules-summary`);
      return;
    }
    void this.nav1.navigate([this.base(), ...this.here().slice(0, this.spec.rowPage ? -2 : -1)]);
  }
}
