// One component serves every ITR-1 edit screen: the route names the screen,
// and the screen's fields, groups, cards and tables come from the form tree.
import { Component, OnInit, inject } from '@angular/core';
import { ActivatedRoute, Router } from '@angular/router';
import { Title } from '@angular/platform-browser';
import { EditScreenBase } from '../../../../../shared/src/lib/screens/ui/edit-screen-base';
import type { ScreenDef, ScreenHooks } from '../../../../../shared/src/lib/screens/edit-screen';
import { JSONService } from '../../../../../shared/src/lib/engine/services/json.service';
import { MapService } from '../../../../../shared/src/lib/engine/services/map.service';
import { getMapKey } from '../../../../../shared/src/lib/engine/paths';
import { groupedInputText } from '../../../../../shared/src/lib/screens/shown-value';
import { jTreeITR1, staticMapITR1 } from '../definition/itr1-definition';
import { Itr1RegistrationService } from '../registration/itr1-registration.service';
import type { ScreenSpec } from '../../../../../shared/src/lib/form-kit/screen-table';
import { labelKey } from './itr1-screens';
import { messageFieldKey } from '../engine-api';
import { findNode, LayoutItem, screenLayout } from './screen-layout';
import { HostBridgeService } from '../../../../../shared/src/lib/bridge/host-bridge.service';
import { OrvaneSharedService } from '../../../../../shared/src/lib/root/orvane-shared.service';
import { ID } from '../rules/ids';
import { NOT_AMOUNTS } from '../definition/not-amounts';
import { computationOf, PERSONAL_INFORMATION, PORTAL_LOGIN_PATH, SEC80GGC, SHOW_CALCULATION, TAX_CALCULATOR_PATH, TAX_LIABILITY } from './screen-extras';

export const SCREEN_DATA = 'itr1Screen';

@Component({
  selector: 'app-itr1-edit-screen',
  standalone: false,
  templateUrl: './itr1-edit-screen.component.html',
})
export class Itr1EditScreenComponent extends EditScreenBase implements OnInit {
  private readonly route = inject(ActivatedRoute);
  private readonly nav1 = inject(Router);
  private readonly title = inject(Title);
  private readonly registration = inject(Itr1RegistrationService);
  private readonly shared = inject(OrvaneSharedService, { optional: true });
  readonly TAX_LIABILITY = TAX_LIABILITY;
  readonly PERSONAL_INFORMATION = PERSONAL_INFORMATION;
  readonly SHOW_CALCULATION = SHOW_CALCULATION;
  /** The section of filing, drawn by the engine's section widget. */
  readonly RETURN_SECTION = ID.returnSection;
  /** The house properties, one card each. */
  readonly HOUSE_PROPERTIES = ID.properties;
  protected override notAmounts = NOT_AMOUNTS;
  /** Which computation blocks of the tax-liability page are open. */
  shown: Record<string, boolean> = {};

  spec!: ScreenSpec;
  screenDef!: ScreenDef;
  items: LayoutItem[] = [];
  /** Ticked stored rows of each row table, for "delete selected". */
  tickedRows: Record<string, boolean[]> = {};
  labelKey(id: string): string {
    return labelKey(id);
  }

  protected get engine() {
    return JSONService.engine;
  }

  protected readonly hooks: Omit<ScreenHooks, 'toast'> = {
    saveDraft: (doc) => this.registration.saveDraft(doc as never),
    confirmTile: () => {
      if (!this.spec.parentPath) this.registration.confirmTile(this.spec.path);
    },
    back: () => this.goUp(),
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
    const node = findNode(jTreeITR1, this.spec.fieldId);
    this.items = node ? screenLayout(node, staticMapITR1) : [];
    this.title.setTitle(this.spec.title);
    super.ngOnInit();
    if (this.spec.fieldId === SEC80GGC) void this.dialogs.popup({ contentKey: 'itr1.screens.popup_80ggc', typeOfPopUp: 'OK' }, '40%');
  }

  get computation() {
    return computationOf(this.engine.globalVariables);
  }

  /** A slab's label, or its name while the texts have none for it. */
  slabText(kind: 'labels' | 'notes', slab: string): string {
    const key = `common.${kind}.tax_calc_${slab}`;
    const t = this.translate.instant(key);
    return t === key ? (kind === 'labels' ? slab : '') : t;
  }

  /** Fields that only carry a notice of the form (their ids end in "_warning"). */
  isNote(fieldId: string): boolean {
    return fieldId.endsWith('_warning');
  }

  /** The note behind a notice, "" while the texts have none. */
  noteText(fieldId: string): string {
    return this.fieldNote(fieldId);
  }

  toggle(block: string): void {
    this.shown[block] = !this.shown[block];
  }

  /** Opens a portal page in the default browser; a refusal is shown as an error toast. */
  async openPortal(which: 'calculator' | 'login'): Promise<void> {
    const base = this.shared?.getEnvironment()?.foPortal ?? '';
    const url = base + (which === 'calculator' ? TAX_CALCULATOR_PATH : PORTAL_LOGIN_PATH);
    const r = await HostBridgeService.callHost<string>('OpenExternalURL', url).catch((e) => `err:${e}`);
    if (String(r).startsWith('err:')) this.dialogs.toast(String(r), 'error');
  }

  editResponse(): void {
    void this.nav1.navigateByUrl(`${this.base()}/fo-orvane-form1/fo-filing-status-questionnaire`);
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

  available(fieldId: string): boolean {
    return this.isElementAvailable(fieldId);
  }

  codes(fieldId: string): Array<string | number> {
    return this.getEnum(fieldId);
  }

  codeLabel(fieldId: string, code: string | number): string {
    return this.getEnumValue(fieldId, String(code));
  }

  /** A text of the form's translation file for a field, "" while it has none. */
  private formText(group: string, fieldId: string, suffix = '', params?: Record<string, unknown>): string {
    const key = `itr1.form.${group}.${messageFieldKey(getMapKey(fieldId))}${suffix}`;
    const t = this.translate.instant(key, params);
    return t === key ? '' : t;
  }

  /** The help text shown with a field or a table. */
  fieldNote(fieldId: string): string {
    return this.formText('notes', fieldId);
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
    return Array.isArray(v) ? v : [];
  }

  gridRows(tableId: string): number[] {
    const grid = this.model.selfArray.get(tableId);
    return grid ? Array.from({ length: grid.length }, (_, i) => i) : [];
  }

  cell(tableId: string, i: number, col: string): string {
    const v = this.engine.record.getRawDataByKey(`${this.id(tableId)}.${i}.${col}`);
    return v === null || v === undefined ? '' : String(v);
  }

  /** A stored cell as the page shows it: code text, grouped amount, or the value. */
  cellText(tableId: string, i: number, col: string): string {
    return this.shownText(`${this.id(tableId)}.${i}.${col}`, this.cell(tableId, i, col));
  }

  grouped(v: string): string {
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
    return `/foreturns-ay${this.registration.root.routingAy || '26'}/fo-orvane-form1`;
  }

  openPage(item: LayoutItem & { url: string }): void {
    void this.nav1.navigate([this.base(), ...this.here(), item.url]);
  }

  openRow(item: LayoutItem & { url: string }, index: number | null): void {
    const n = index ?? this.rows(item.id).length;
    void this.nav1.navigate([this.base(), ...this.here(), item.url, `${this.id(item.id)}.${n}`]);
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
    await this.model.writeDraft();
  }

  save(): void {
    this.saveData();
  }

  /** Back one screen: a section page returns to the summary. */
  goUp(): void {
    if (!this.spec.parentPath) {
      const crumbs = MapService.breadCrumbs;
      if (crumbs.length > 1 && crumbs[crumbs.length - 1].endsWith('/' + this.spec.path)) crumbs.pop();
      void this.nav1.navigateByUrl(`${this.base()}/fo-schedules-summary`);
      return;
    }
    void this.nav1.navigate([this.base(), ...this.here().slice(0, this.spec.rowPage ? -2 : -1)]);
  }
}
