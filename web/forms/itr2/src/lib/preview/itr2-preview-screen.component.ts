// One part of the ITR-2 return, read-only, for the preview page: the part's
// fields as laid out on its screens, with the stored values as printed; long
// tables draw the rows near the viewport only.
import { ChangeDetectorRef, Component, DestroyRef, ElementRef, Input, NgZone, OnChanges, inject } from '@angular/core';
import { TranslateService } from '@ngx-translate/core';
import { JSONService } from 'orvane-shared/lib/engine/services/json.service';
import { getMapKey } from 'orvane-shared/lib/engine/paths';
import { formLabelKey } from 'orvane-shared/lib/engine/messages';
import { findNode, LayoutItem, screenLayout, withPrintedColumns, withoutScreenOnly } from 'orvane-shared/lib/form-kit/screen-layout';
import { CFL_SCREEN_ONLY } from 'orvane-shared/lib/form-kit/set-off/cfl-details';
import { shownValue } from 'orvane-shared/lib/screens/shown-value';
import { maskedText } from 'orvane-shared/lib/screens/masked-fields';
import { PreviewWindows } from 'orvane-shared/lib/screens/ui/preview-windows';
import { jTreeITR2, staticMapITR2 } from '../definition/itr2-definition';
import { PATTERNS } from '../definition/code-lists';
import { ITR2_PREVIEW_PARTS } from './itr2-preview-parts';
import { CSV_MAPS } from '../screens/csv-maps';

// The CSV columns of a table follow its printed form.
const PRINTED_COLUMNS = Object.assign({}, ...Object.values(CSV_MAPS)) as Record<string, string[]>;

@Component({
  selector: 'app-itr2-preview-screen',
  standalone: false,
  template: `
    <section class="itr2-preview" [attr.data-part]="partId">
      @if (name) { <h3>{{ name }}</h3> }
      @for (item of items; track item.id) {
        @if (item.kind === 'field') {
          <div class="d-flex justify-content-between preview-row">
            <span>{{ label(item.id) | translate }}</span><span class="preview-value">{{ text(item.id) }}</span>
          </div>
        } @else if (item.kind === 'heading') {
          <h4>{{ label(item.id) | translate }}</h4>
        } @else if (item.kind === 'page') {
          <app-itr2-preview-screen [partId]="item.id" [nested]="true" />
        } @else {
          <table class="table table-sm preview-table">
            <caption>{{ label(item.id) | translate }}</caption>
            <thead><tr>@for (col of $any(item).columns; track col) { <th scope="col">{{ label(item.id + '.' + col) | translate }}</th> }</tr></thead>
            <tbody>
              @let all = rows(item.id);
              @let long = windows.isLong(all);
              @if (long) { <tr class="rows-space" aria-hidden="true" [attr.data-rows-above]="item.id"><td [attr.colspan]="$any(item).columns.length" [style.height.px]="windows.space(item.id, all, 'above')"></td></tr> }
              @for (r of windows.shown(item.id, all); track r; let j = $index) {
                @let i = windows.index(item.id, all, j);
                <tr [attr.data-row]="i">@for (col of $any(item).columns; track col) { <td>{{ text(item.id + '.' + i + '.' + col) }}</td> }</tr>
              } @empty {
                <tr class="preview-none">@for (col of $any(item).columns; track col) { <td></td> }</tr>
              }
              @if (long) { <tr class="rows-space" aria-hidden="true" [attr.data-rows-below]="item.id"><td [attr.colspan]="$any(item).columns.length" [style.height.px]="windows.space(item.id, all, 'below')"></td></tr> }
            </tbody>
          </table>
        }
      }
    </section>`,
})
export class Itr2PreviewScreenComponent implements OnChanges {
  @Input() partId = '';
  @Input() nested = false;
  items: LayoutItem[] = [];
  name = '';
  private readonly translate = inject(TranslateService);
  private readonly cdr = inject(ChangeDetectorRef);
  private readonly host = inject<ElementRef<HTMLElement>>(ElementRef);
  /** Long tables draw the rows near the viewport only. */
  readonly windows = new PreviewWindows(inject(NgZone), () => this.host.nativeElement, () => this.cdr.detectChanges());

  constructor() {
    inject(DestroyRef).onDestroy(() => this.windows.stop());
  }

  ngOnChanges(): void {
    const node = findNode(jTreeITR2, this.partId);
    this.items = node ? withPrintedColumns(withoutScreenOnly(screenLayout(node, staticMapITR2, PATTERNS['DATE']), CFL_SCREEN_ONLY), PRINTED_COLUMNS) : [];
    this.name = this.nested ? '' : (ITR2_PREVIEW_PARTS.find(([id]) => id === this.partId)?.[1] ?? this.partId);
  }

  label(id: string): string {
    return formLabelKey('ITR2', id);
  }

  text(id: string): string {
    const eng = JSONService.engine;
    return maskedText(id, shownValue(eng.fields.get(getMapKey(id)), id, eng.record.getRawDataByKey(id), 'itr2', (k) => this.translate.instant(k)));
  }

  rows(id: string): object[] {
    const v = JSONService.engine.record.getJsonDataByKey(id);
    return Array.isArray(v) ? v : [];
  }
}
