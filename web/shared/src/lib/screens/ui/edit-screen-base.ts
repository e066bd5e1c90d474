import { Directive, ElementRef, HostListener, OnInit, inject } from '@angular/core';
import { TranslateService } from '@ngx-translate/core';
import { FormEngine } from '../../engine/engine';
import { getMapKey } from '../../engine/paths';
import { EditScreenModel, ScreenDef, ScreenHooks } from '../edit-screen';
import { DomPage } from '../dom-page';
import { onKeyDown } from '../key-filter';
import { ScreenDialogsService } from './screen-dialogs.service';

// The members every edit screen shares. A form's screen extends this with
// its literals (`screenDef`) and the engine and hooks it runs over.
@Directive()
export abstract class EditScreenBase implements OnInit {
  abstract readonly screenDef: ScreenDef;
  protected abstract readonly engine: FormEngine;
  protected abstract readonly hooks: Omit<ScreenHooks, 'toast'>;

  protected readonly host = inject(ElementRef<HTMLElement>);
  protected readonly dialogs = inject(ScreenDialogsService);
  protected readonly translate = inject(TranslateService);
  model!: EditScreenModel;
  screenWidth = typeof window === 'undefined' ? 1024 : window.innerWidth;
  /** Four decimals on the share-sale screens. */
  decimals = 2;

  get rootId() {
    return this.screenDef.rootId;
  }
  get formId() {
    return this.screenDef.formId;
  }

  ngOnInit(): void {
    this.model = new EditScreenModel(this.engine, this.screenDef, { ...this.hooks, toast: (t) => this.dialogs.toast(t.message, t.icon) });
    this.model.init();
  }

  protected get page(): DomPage {
    return new DomPage(this.host.nativeElement, (k, p) => this.translate.instant(k, p));
  }

  @HostListener('window:resize')
  onResize(): void {
    this.screenWidth = window.innerWidth;
  }

  getData(key: string): unknown {
    return this.model.getData(key);
  }

  checkChange(event: Event): void {
    const el = event.target as HTMLInputElement;
    const name = el.name || el.id;
    const value = el.type === 'checkbox' ? String(el.checked) : el.value;
    if (el.type === 'checkbox') el.value = value;
    this.model.checkChange(this.page, { id: el.id || name, name, value });
  }

  onKeyDown(event: KeyboardEvent): void {
    const el = event.target as HTMLInputElement;
    const meta = this.engine.fields.get(getMapKey(el.name || el.id));
    if (!meta) return;
    const v = onKeyDown(meta, el.value ?? '', event.key, el.classList.contains('capitalise'), this.decimals);
    if (v.replace !== undefined) el.value = v.replace;
    if (!v.accept) event.preventDefault();
  }

  saveData(): boolean {
    return this.model.saveData(this.page);
  }

  goBack(): void {
    this.hooks.back(this.formId);
  }

  AddDetail(table: string): string {
    return this.model.addGridRow(table);
  }

  isAddDisabled(table: string): boolean {
    return this.model.isAddDisabled(table);
  }

  async DeleteDetail(table: string, index: number): Promise<void> {
    this.model.deleteGridRow(this.page, table, index, await this.dialogs.confirmDelete());
  }

  async DeleteDetails(table: string, ticked: boolean[]): Promise<void> {
    this.model.deleteTicked(this.page, table, ticked, await this.dialogs.confirmDelete());
  }

  async importCsv(tableId: string, columns: string[], text: string): Promise<void> {
    const r = this.model.importCsv(tableId, columns, text);
    const names = columns.map((c) => this.engine.fields.get(`${tableId}.${c}`)?.FieldName ?? c);
    if (r.errors.length > 0) await this.dialogs.csvErrors(r.errors, names);
  }

  isElementAvailable(id: string): boolean {
    return this.engine.isAvailable(this.model.concreteId(id));
  }

  getEnum(id: string) {
    return this.engine.getEnum(this.model.concreteId(id));
  }

  /** Label of a code: text fields by the code as given, numeric ones by its number. */
  getEnumValue(id: string, code: string): string {
    const meta = this.engine.fields.get(getMapKey(id));
    if (!meta) return '';
    const k = meta.DataType === 'string' ? code : Number(code);
    return meta.Enum.get(k) ?? '';
  }

  customSort(): number {
    return 0;
  }

  preventDefault(event: Event): void {
    event.preventDefault();
  }
}
