// The template of the shared preview of one part: each form's component extending `TreePreviewScreenBase`
// names it as its `template`, so no form points at a file of this folder.
export const TREE_PREVIEW_SCREEN_TEMPLATE = `<section class="itr1-preview form-preview" [attr.data-part]="partId">
  <h3>{{ name }}</h3>
  @for (item of items; track item.id) {
    @switch (item.kind) {
      @case ('heading') { <h4>{{ labelKey(item.id) | translate }}</h4> }
      @case ('field') {
        <div class="d-flex justify-content-between preview-row">
          <span>{{ labelKey(item.id) | translate }}</span><span class="preview-value" [attr.data-id]="item.id" [attr.data-code]="code(item.id)">{{ text(item.id) }}</span>
        </div>
      }
      @case ('page') { <ng-container *ngComponentOutlet="self; inputs: { partId: item.id, nested: true }" /> }
      @default {
        <table class="table table-sm preview-table" [attr.data-id]="item.id">
          <caption>{{ labelKey(item.id) | translate }}</caption>
          <thead><tr><th scope="col" class="preview-serial">{{ 'common.labels.sl_no' | translate }}</th>@for (col of $any(item).columns; track col) { <th scope="col">{{ labelKey(item.id + '.' + col) | translate }}</th> }</tr></thead>
          <tbody>
            @let all = rows(item.id);
            @let long = windows.isLong(all);
            @if (long) { <tr class="rows-space" aria-hidden="true" [attr.data-rows-above]="item.id"><td [attr.colspan]="$any(item).columns.length + 1" [style.height.px]="windows.space(item.id, all, 'above')"></td></tr> }
            @for (r of shownRows(item.id, all); track r; let j = $index) {
              @let i = rowIndex(item.id, all, j);
              <tr [attr.data-row]="i">
                <td class="preview-serial">{{ i + 1 }}</td>
                @for (col of $any(item).columns; track col) { <td [attr.data-id]="item.id + '.' + i + '.' + col" [attr.data-code]="code(item.id + '.' + i + '.' + col)">{{ cell(item.id + '.' + i + '.' + col) }}</td> }
              </tr>
            } @empty {
              <tr class="preview-none"><td class="preview-serial"></td>@for (col of $any(item).columns; track col) { <td></td> }</tr>
            }
            @if (long) { <tr class="rows-space" aria-hidden="true" [attr.data-rows-below]="item.id"><td [attr.colspan]="$any(item).columns.length + 1" [style.height.px]="windows.space(item.id, all, 'below')"></td></tr> }
          </tbody>
        </table>
      }
    }
  }
</section>
`;
