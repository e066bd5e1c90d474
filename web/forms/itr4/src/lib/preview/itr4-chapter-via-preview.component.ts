// The preview of part C: the Chapter VI-A table of twenty rows and the C19 totals.
import { Component } from '@angular/core';
import { TreePreviewScreenBase } from 'orvane-shared/lib/screens/ui/tree-preview-screen';
import { ITR4_PREVIEW_FORM } from './itr4-preview-screen.component';
import { CHAPTER_VIA_COLUMNS, CHAPTER_VIA_TOTALS, chapterVIAPreviewRows } from './chapter-via-preview';

@Component({
  selector: 'app-total_deductions',
  standalone: false,
  template: `
    <section class="itr1-preview form-preview" [attr.data-part]="partId">
      <h3>{{ name }}</h3>
      <p class="preview-note">{{ 'itr4.form.notes.total_deductions' | translate }}</p>
      <table class="table table-sm preview-table chapter-via">
        <thead>
          <tr>
            <th scope="col">{{ 'itr4.form.pdf_labels.via_sl_no' | translate }}</th>
            <th scope="col" colspan="2">{{ 'itr4.form.pdf_labels.via_schedule' | translate }}</th>
            @for (c of columns; track c) { <th scope="col">{{ 'itr4.form.pdf_labels.' + c | translate }}</th> }
          </tr>
        </thead>
        <tbody>
          @for (r of viaRows; track r.sl) {
            <tr [attr.data-item]="r.node">
              <td>{{ r.sl }}</td>
              <td colspan="2">{{ labelKey(r.node) | translate }}</td>
              @for (id of r.cells; track $index) { <td class="preview-value">{{ id ? text(id) : '' }}</td> }
            </tr>
          }
        </tbody>
      </table>
      <h4>{{ labelKey(totals.node) | translate }}</h4>
      <div class="d-flex justify-content-between preview-row">
        <span>{{ 'itr4.form.pdf_labels.via_claimed_total' | translate }}</span><span class="preview-value">{{ text(totals.claimed) }}</span>
      </div>
      <div class="d-flex justify-content-between preview-row">
        <span>{{ 'itr4.form.pdf_labels.via_eligible_total' | translate }}</span><span class="preview-value">{{ text(totals.eligible) }}</span>
      </div>
    </section>
  `,
})
export class Itr4ChapterVIAPreviewComponent extends TreePreviewScreenBase {
  protected readonly form = ITR4_PREVIEW_FORM;
  readonly columns = CHAPTER_VIA_COLUMNS;
  readonly viaRows = chapterVIAPreviewRows();
  readonly totals = CHAPTER_VIA_TOTALS;
}
