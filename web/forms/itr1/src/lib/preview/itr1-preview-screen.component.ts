// Read-only layout of one part of the return for the preview page: its
// fields with their stored values and its tables row by row.
import { Component, Input, OnChanges } from '@angular/core';
import { JSONService } from '../../../../../shared/src/lib/engine/services/json.service';
import { jTreeITR1, staticMapITR1 } from '../definition/itr1-definition';
import { findNode, LayoutItem, screenLayout } from '../screens/screen-layout';
import { labelKey } from '../screens/itr1-screens';
import { ITR1_PREVIEW_LIST } from './itr1-preview-list';

@Component({
  selector: 'app-itr1-preview-screen',
  standalone: false,
  template: `
    <section class="itr1-preview" [attr.data-part]="partId" [attr.data-selector]="selector">
      <h3>{{ name }}</h3>
      @for (item of items; track item.id) {
        @switch (item.kind) {
          @case ('heading') { <h4>{{ labelKey(item.id) | translate }}</h4> }
          @case ('field') {
            <div class="d-flex justify-content-between preview-row">
              <span>{{ labelKey(item.id) | translate }}</span><span class="preview-value">{{ text(item.id) }}</span>
            </div>
          }
          @case ('page') { <app-itr1-preview-screen [partId]="item.id" [nested]="true" /> }
          @default {
            <table class="table table-sm preview-table">
              <caption>{{ labelKey(item.id) | translate }}</caption>
              <tbody>
                @for (r of rows(item.id); track $index; let i = $index) {
                  <tr>
                    @for (col of $any(item).columns; track col) { <td>{{ text(item.id + '.' + i + '.' + col) }}</td> }
                  </tr>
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
  selector = '';
  labelKey(id: string): string {
    return labelKey(id);
  }

  ngOnChanges(): void {
    const node = findNode(jTreeITR1, this.partId);
    this.items = node ? screenLayout(node, staticMapITR1) : [];
    const entry = ITR1_PREVIEW_LIST.find((e) => e.ID === this.partId);
    this.name = this.nested ? '' : (entry?.name ?? '');
    this.selector = String(entry?.component ?? '');
  }

  text(id: string): string {
    const v = JSONService.engine.record.getRawDataByKey(id);
    return v === null || v === undefined ? '' : String(v);
  }

  rows(id: string): unknown[] {
    const v = JSONService.engine.record.getJsonDataByKey(id);
    return Array.isArray(v) ? v : [];
  }
}
