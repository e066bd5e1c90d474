import { Component, OnInit, inject } from '@angular/core';
import { Router } from '@angular/router';
import { TranslateService } from '@ngx-translate/core';
import { RootService } from '../../root/root.service';
import { MapService } from '../../engine/services/map.service';
import { ScreenDialogsService } from '../../screens/ui/screen-dialogs.service';
import { SCREEN_NAV } from '../../screens/ui/edit-screen-base';
import { routeOfError, ValidationRow, validationRows } from '../validation-rows';
import { pagerState } from '../../screens/generic-table';
import { engineRoute, flowEngine, formPageRoute } from '../flow-engine';
import { exportReturnJson, toastText } from '../return-export';

const PAGE_SIZE = 5;

// The whole return checked against the form's rules: each error names its
// field and the field's page, and leads to that page at the field; the
// preview once there are none, and the export.
@Component({
  selector: 'lib-internal-validation',
  standalone: false,
  template: `
    <div class="flow-page internal-validation">
      <h1 class="flow-heading">{{ 'common.headers.internal_validation' | translate }} <span class="form-id">{{ formId }}</span></h1>
      @if (rows.length === 0) {
        <div class="card validation-success" id="validation_success">
          <h2>{{ 'common.labels.validation_successful' | translate }}</h2>
          <p>{{ 'common.labels.no_errors_found' | translate }}</p>
        </div>
      } @else {
        <div class="validation-errors" id="validation_errors">
          <h2>{{ 'common.labels.defect_category_a' | translate }}</h2>
          <p>{{ 'common.labels.not_allowed_upload' | translate }}</p>
          <p class="error-count">{{ 'common.labels.errors_found' | translate: { noOfErros: rows.length } }}</p>
          <table class="table generic-table validation-table">
            <thead>
              <tr>
                <th style="width: 120px">{{ 'common.labels.sl_no' | translate }}</th>
                <th style="width: 300px">{{ 'common.labels.field_name' | translate }}</th>
                <th style="width: 220px">{{ 'common.labels.page_name' | translate }}</th>
                <th style="width: 700px">{{ 'common.labels.error_description' | translate }}</th>
              </tr>
            </thead>
            <tbody>
              @for (r of pageRows; track r.SNo) {
                <tr class="validation-row">
                  <td>{{ r.SNo }}</td>
                  <td><a href="" class="field-link" (click)="open(r, $event)">{{ r.FieldName }}</a></td>
                  <td><a href="" class="page-link" (click)="open(r, $event)">{{ r.PageName }}</a></td>
                  <td><a href="" class="error-link" (click)="open(r, $event)">{{ r.Error_Description | translate }}</a></td>
                </tr>
              }
            </tbody>
          </table>
          @if (rows.length > 4) {
            <div class="pager">
              <span class="pager-text">{{ 'common.labels.pager_items' | translate: { firstPageNumber: pager.first, lastpageNumber: pager.last, totalPageNumber: pager.total } }}</span>
              <button type="button" class="btn btn-link pager-first" [disabled]="page === 1" (click)="page = 1" aria-label="First page">«</button>
              <button type="button" class="btn btn-link pager-prev" [disabled]="page === 1" (click)="page = page - 1" aria-label="Previous page">‹</button>
              <span class="pager-pages">{{ page }} of {{ pager.pages }} pages</span>
              <button type="button" class="btn btn-link pager-next" [disabled]="page === pager.pages" (click)="page = page + 1" aria-label="Next page">›</button>
              <button type="button" class="btn btn-link pager-last" [disabled]="page === pager.pages" (click)="page = pager.pages" aria-label="Last page">»</button>
            </div>
          }
        </div>
      }
      <div class="flow-buttons">
        <button type="button" class="btn btn-outline-primary" id="validation_back" (click)="back()">{{ 'common.buttons.back' | translate }}</button>
        @if (rows.length === 0) {
          <button type="button" class="btn btn-primary" id="validation_preview" (click)="preview()">{{ 'common.buttons.preview' | translate }}</button>
        }
        <button type="button" class="btn btn-primary" id="download_json" (click)="download()">{{ 'common.buttons.download_json' | translate }}</button>
      </div>
    </div>
  `,
})
export class InternalValidationComponent implements OnInit {
  private readonly root = inject(RootService);
  private readonly router = inject(Router);
  private readonly translate = inject(TranslateService);
  private readonly maps = inject(MapService);
  private readonly dialogs = inject(ScreenDialogsService);
  rows: ValidationRow[] = [];
  page = 1;
  formId = '';

  get pager() {
    return pagerState(this.rows.length, PAGE_SIZE, this.page);
  }

  get pageRows(): ValidationRow[] {
    return this.rows.slice((this.pager.first || 1) - 1, this.pager.last);
  }

  ngOnInit(): void {
    const eng = flowEngine(this.root);
    this.formId = eng.formId;
    eng.modifyInternalJSON();
    const errors = eng.validateJSON((k, p) => {
      const t = this.translate.instant(k, p);
      return typeof t === 'string' ? t : k;
    });
    this.rows = validationRows(errors);
    this.root.validationSuccessful = this.rows.length === 0;
  }

  open(row: ValidationRow, ev?: Event): void {
    ev?.preventDefault();
    // The page opens at the field the message is about.
    SCREEN_NAV.moveToElement = row.Id;
    // A part without a page of its own in the form is entered on the verification page.
    if (row.Path === '') {
      void this.router.navigateByUrl(engineRoute(this.root, 'fo-preview-submit-form'));
      return;
    }
    const eng = flowEngine(this.root);
    const base = formPageRoute(this.root, '', eng.formId);
    const summary = `${base}/fo-schedules-summary`;
    const r = routeOfError(base, row.Path, eng.tree, eng.formId);
    RootService.breadCrumbs = [{ label: 'common.headers.schedules_summary', url: summary }, ...r.crumbs];
    this.maps.InitiateBreadCrumbs(eng.formId);
    MapService.breadCrumbs.push(...r.stack);
    RootService.updatedBreadCrumbs = true;
    void this.router.navigateByUrl(r.route);
  }

  back(): void {
    void this.router.navigateByUrl(engineRoute(this.root, 'fo-preview-submit-form'));
  }

  preview(): void {
    void this.router.navigateByUrl(engineRoute(this.root, 'fo-pdf-preview'));
  }

  async download(): Promise<void> {
    const t = await exportReturnJson(flowEngine(this.root));
    this.dialogs.toast(toastText(t, (k, p) => this.translate.instant(k, p)), t.icon);
  }
}
