// One read-only screen per form draws every part of its preview: the part's
// fields with their stored values and its tables row by row, sub-pages drawn
// by the same screen inside it. Each form gives its tables and part names
// (`form`) and names `TREE_PREVIEW_SCREEN_TEMPLATE` as its component's template.
// A field, group, sub-page or table its rule holds not available is left out
// with everything below it, as the edit screens leave it out. Long tables
// draw the rows near the viewport only (`PreviewWindows`).
import { ChangeDetectorRef, DestroyRef, Directive, ElementRef, Input, NgZone, OnChanges, Type, inject } from '@angular/core';
import { TranslateService } from '@ngx-translate/core';
import { JSONService } from '../../engine/services/json.service';
import { getMapKey } from '../../engine/paths';
import { formLabelKey } from '../../engine/messages';
import type { FieldTable, JTreeNode } from '../../engine/types';
import { findNode, LayoutItem, screenLayout, withPrintedColumns, withoutScreenOnly } from '../../form-kit/screen-layout';
import { shownValue } from '../shown-value';
import { maskedText } from '../masked-fields';
import { PreviewWindows } from './preview-windows';

export { TREE_PREVIEW_SCREEN_TEMPLATE } from './tree-preview-screen.template';

export interface TreePreviewForm {
  formId: string;
  tree: JTreeNode;
  fields: FieldTable;
  datePattern: string;
  notAmounts?: ReadonlySet<string>;
  /** Tables whose columns the printed form orders otherwise than the field table (by table id). */
  columnOrder?: Readonly<Record<string, readonly string[]>>;
  /** The heading of a listed part ("" for one that is not listed). */
  partName(id: string): string;
  /** Groups drawn on the edit screen only (display panels), left out of the preview with what they hold. */
  screenOnly?: ReadonlySet<string>;
}

@Directive()
export abstract class TreePreviewScreenBase implements OnChanges {
  @Input() partId = '';
  @Input() nested = false;
  protected abstract readonly form: TreePreviewForm;
  items: LayoutItem[] = [];
  name = '';
  private readonly translate = inject(TranslateService);
  private readonly cdr = inject(ChangeDetectorRef);
  private readonly host = inject<ElementRef<HTMLElement>>(ElementRef);
  /** Which rows of each long table are drawn. */
  readonly windows = new PreviewWindows(inject(NgZone), () => this.host.nativeElement, () => this.cdr.detectChanges());

  constructor() {
    inject(DestroyRef).onDestroy(() => this.windows.stop());
  }

  /** The component itself, which draws the sub-pages of a part. */
  get self(): Type<unknown> {
    return this.constructor as Type<unknown>;
  }

  labelKey(id: string): string {
    return formLabelKey(this.form.formId, id);
  }

  ngOnChanges(): void {
    const node = findNode(this.form.tree, this.partId);
    const layout = node ? screenLayout(node, this.form.fields, this.form.datePattern) : [];
    this.items = this.availableOnly(withPrintedColumns(withoutScreenOnly(layout, this.form.screenOnly ?? new Set()), this.form.columnOrder));
    this.name = this.nested ? '' : this.form.partName(this.partId);
  }

  /** Asks the rule directly, so the engine's not-available set of the edit pages is left alone. */
  isElementAvailable(id: string): boolean {
    const rule = JSONService.engine.rules.get(getMapKey(id));
    return !!rule && !!rule.isAvailable({ id, name: id, value: '' });
  }

  /** Drops each item that is not available and the items below it (deeper, straight after it). */
  private availableOnly(items: LayoutItem[]): LayoutItem[] {
    const out: LayoutItem[] = [];
    let skipBelow = -1;
    for (const item of items) {
      if (skipBelow >= 0 && item.depth > skipBelow) continue;
      skipBelow = -1;
      if (this.isElementAvailable(item.id)) out.push(item);
      else skipBelow = item.depth;
    }
    return out;
  }

  /** A table cell's text, empty where the cell's rule holds it not available for that row. */
  cell(id: string): string {
    return this.isElementAvailable(id) ? this.text(id) : '';
  }

  /** The stored value as the printed form shows it: code text, grouped amount, or the value (the Aadhaar number masked). */
  text(id: string): string {
    const eng = JSONService.engine;
    const shown = shownValue(eng.fields.get(getMapKey(id)), id, eng.record.getRawDataByKey(id), this.form.formId.toLowerCase(), (k) => this.translate.instant(k), this.form.notAmounts ?? new Set());
    return maskedText(id, shown);
  }

  code(id: string): string | null {
    const eng = JSONService.engine;
    const v = eng.record.getRawDataByKey(id);
    return (eng.fields.get(getMapKey(id))?.Enum.size ?? 0) > 0 && v !== '' && v !== null && v !== undefined ? String(v) : null;
  }

  rows(id: string): object[] {
    const v = JSONService.engine.record.getJsonDataByKey(id);
    return Array.isArray(v) ? v : [];
  }

  /** The drawn rows of table `id` (all of them, unless the table is long), for the template's row loop. */
  shownRows(id: string, rows: object[]): object[] {
    return this.windows.shown(id, rows);
  }

  /** Real index of the drawn row at position `j` of `shownRows`. */
  rowIndex(id: string, rows: object[], j: number): number {
    return this.windows.index(id, rows, j);
  }
}
