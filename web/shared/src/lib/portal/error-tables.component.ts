import { Component, Input } from '@angular/core';
import { ErrorTables, PortalErrorRow } from './portal-reply';

// One paged table of the portal's errors: five rows a page.
@Component({
  selector: 'lib-portal-error-table',
  standalone: false,
  template: `
    <table class="table table-bordered portal-error-table">
      <thead>
        <tr>
          <th style="width: 100px">{{ 'common.labels.sl_no' | translate }}</th>
          <th style="width: 500px">{{ 'common.labels.error_description' | translate }}</th>
          <th style="width: 500px">{{ 'common.labels.suggestions' | translate }}</th>
        </tr>
      </thead>
      <tbody>
        @for (r of pageRows; track $index) {
          <tr class="portal-error-row">
            <td>{{ r.SNo }}</td>
            <td class="error-description">{{ r.Error_Description }}</td>
            <td class="error-suggestion">{{ r.Suggestions }}</td>
          </tr>
        }
      </tbody>
    </table>
    @if (pages > 1) {
      <div class="d-flex gap-2 align-items-center">
        <button type="button" class="btn btn-sm btn-outline-primary" [disabled]="page === 0" (click)="page = page - 1">‹</button>
        <span>{{ page + 1 }} / {{ pages }}</span>
        <button type="button" class="btn btn-sm btn-outline-primary" [disabled]="page >= pages - 1" (click)="page = page + 1">›</button>
      </div>
    }
  `,
})
export class PortalErrorTableComponent {
  static readonly PAGE = 5;
  @Input() rows: PortalErrorRow[] = [];
  page = 0;
  get pages(): number {
    return Math.ceil(this.rows.length / PortalErrorTableComponent.PAGE);
  }
  get pageRows(): PortalErrorRow[] {
    return this.rows.slice(this.page * PortalErrorTableComponent.PAGE, (this.page + 1) * PortalErrorTableComponent.PAGE);
  }
}

// The miscellaneous, category A and category B/D tables, each only with rows.
@Component({
  selector: 'lib-portal-error-tables',
  standalone: false,
  template: `
    @if (tables.misc.length) {
      <div id="misc-errors"><lib-portal-error-table [rows]="tables.misc"></lib-portal-error-table></div>
    }
    @if (tables.categoryA.length) {
      <div id="category-a-errors">
        <h4>{{ 'common.labels.category_A_defect' | translate }}</h4>
        <p>{{ 'common.labels.category_A_defect_desc' | translate }}</p>
        <p class="errors-count">{{ 'common.errors.errors_count' | translate: { noOfErros: tables.categoryA.length } }}</p>
        <lib-portal-error-table [rows]="tables.categoryA"></lib-portal-error-table>
      </div>
    }
    @if (tables.categoryBD.length) {
      <div id="category-bd-errors">
        <h4>{{ 'common.labels.category_B_D_defect' | translate }}</h4>
        <p>{{ 'common.labels.category_B_D_defect_desc' | translate }}</p>
        <p class="errors-count">{{ 'common.errors.errors_count' | translate: { noOfErros: tables.categoryBD.length } }}</p>
        <lib-portal-error-table [rows]="tables.categoryBD"></lib-portal-error-table>
      </div>
    }
  `,
})
export class PortalErrorTablesComponent {
  @Input() tables: ErrorTables = { misc: [], categoryA: [], categoryBD: [] };
}
