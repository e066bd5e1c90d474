// Read-only layout of one part of the return for the preview page: its
// fields with their stored values and its tables row by row.
import { Component, Input, OnChanges, inject } from '@angular/core';
import { TranslateService } from '@ngx-translate/core';
import { JSONService } from '../../../../../shared/src/lib/engine/services/json.service';
import { jTreeITR1, staticMapITR1 } from '../definition/itr1-definition';
import { PATTERNS } from '../definition/code-lists';
import { findNode, LayoutItem, screenLayout } from '../../../../../shared/src/lib/form-kit/screen-layout';
import { labelKey } from '../screens/itr1-screens';
import { getMapKey } from '../../../../../shared/src/lib/engine/paths';
import { shownValue } from '../../../../../shared/src/lib/screens/shown-value';
import { previewPartName } from './itr1-preview-parts';
import { NOT_AMOUNTS } from '../definition/not-amounts';

@Component({
  selector: 'app-itr1-preview-screen',
  standalone: false,
  template: `
    <section class="itr1-preview" [attr.data-part]="partId">
      <h3>{{ name }}</h3>
      @for (item of items; track item.id) {
        @switch (item.kind) {
          @case ('heading') { <h4>{{ labelKey(item.id) | translate }}</h4> }
          @case ('field') {
            <div class="d-flex justify-content-between preview-row">
              <span>{{ labelKey(item.id) | translate }}</span><span class="preview-value" [attr.data-code]="code(item.id)">{{ text(item.id) }}</span>
            </div>
          }
          @case ('page') { <app-itr1-preview-screen [partId]="item.id" [nested]="true" /> }
          @default {
            <table class="table table-sm preview-table">
              <caption>{{ labelKey(item.id) | translate }}</caption>
              <thead><tr>@for (col of $any(item).columns; track col) { <th scope="col">{{ labelKey(item.id + '.' + col) | translate }}</th> }</tr></thead>
              <tbody>
                @for (r of rows(item.id); track $index; let i = $index) {
                  <tr>
                    @for (col of $any(item).columns; track col) { <td [attr.data-code]="code(item.id + '.' + i + '.' + col)">{{ text(item.id + '.' + i + '.' + col) }}</td> }
                  </tr>
                } @empty {
                  <tr><td class="preview-none" [attr.colspan]="$any(item).columns.length">{{ 'common.labels.no_entries' | translate }}</td></tr>
                }
              </tbody>
            </table>
          }
        }
      }
    </section>`,
})
export class Itr1PreviewScreenComponent implements OnChanges {
  @Input() partId = '';
  @Input() nested = false;
  items: LayoutItem[] = [];
  name = '';
  private readonly translate = inject(TranslateService);
  labelKey(id: string): string {
    return labelKey(id);
  }

  ngOnChanges(): void {
    const node = findNode(jTreeITR1, this.partId);
    this.items = node ? screenLayout(node, staticMapITR1, PATTERNS['DATE']) : [];
    this.name = this.nested ? '' : previewPartName(this.partId);
  }

  /** The stored value as the printed form shows it: code text, grouped amount, or the value. */
  text(id: string): string {
    const eng = JSONService.engine;
    return shownValue(eng.fields.get(getMapKey(id)), id, eng.record.getRawDataByKey(id), 'itr1', (k) => this.translate.instant(k), NOT_AMOUNTS);
  }

  code(id: string): string | null {
    const eng = JSONService.engine;
    const v = eng.record.getRawDataByKey(id);
    return (eng.fields.get(getMapKey(id))?.Enum.size ?? 0) > 0 && v !== '' && v !== null && v !== undefined ? String(v) : null;
  }

  rows(id: string): unknown[] {
    const v = JSONService.engine.record.getJsonDataByKey(id);
    return Array.isArray(v) ? v : [];
  }
}
