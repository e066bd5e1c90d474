import { Component, OnInit, inject } from '@angular/core';
import { Router } from '@angular/router';
import { RootService, OrvaneLiveService } from 'orvane-shared/root';
import { CommonFunctionService } from 'orvane-shared/lib/engine/services/common-function.service';
import { panAndNameFromPrefillJson } from 'orvane-shared/lib/root/session-record';
import { visitDate } from 'orvane-shared/lib/portal/login-requests';

// The pre-filled data downloaded or imported, before the filing starts.
@Component({
  selector: 'lib-pre-filled-data-display',
  standalone: false,
  template: `
    <section id="pre-filled-data-display" class="container py-3">
      <h2 [title]="('common.headers.ITP_India' | translate) + ' ' + ('common.headers.Income_Tax_Returns' | translate)">
        {{ 'common.headers.Income_Tax_Returns' | translate }}
      </h2>
      <p id="prefill-display-mode">{{ (mode === 'download' ? 'common.addn_text.downloaded_pre_filled' : 'common.addn_text.imported_pre_filled') | translate }}</p>
      <mat-card class="p-3 my-3">
        <div class="row">
          <div class="col"><span>{{ 'common.labels.pan' | translate }}</span><p id="prefill-display-pan" class="fw-bold">{{ PAN }}</p></div>
          <div class="col"><span>{{ 'common.labels.taxpayer_name' | translate }}</span><p id="prefill-display-name" class="fw-bold">{{ name }}</p></div>
          <div class="col"><span>{{ 'common.labels.assesmentyear' | translate }}</span><p class="fw-bold">{{ 'common.labels.AY2026-27' | translate }}</p></div>
          <div class="col">
            <span>{{ (mode === 'download' ? 'common.labels.Downloaded_Date' : 'common.labels.Imported_Date') | translate }}</span>
            <p id="prefill-display-date" class="fw-bold">{{ date }}</p>
          </div>
        </div>
      </mat-card>
      <button type="button" id="prefill-display-back" class="btn btn-outline-primary me-2" (click)="back()">{{ 'common.buttons.back' | translate }}</button>
      <button type="button" id="prefill-display-file-return" class="btn btn-primary" (click)="fileReturn()">{{ 'common.buttons.file_return' | translate }}</button>
    </section>`,
})
export class PreFilledDataDisplayComponent implements OnInit {
  private readonly router = inject(Router);
  private readonly common = inject(CommonFunctionService);
  private readonly live = inject(OrvaneLiveService);

  PAN = '';
  name = '';
  mode: 'download' | 'import' = 'download';
  date = visitDate(new Date());

  ngOnInit(): void {
    const vars = this.common.rootServiceVars;
    this.mode = vars.modeOfDataImport === 'import_prefill' ? 'import' : 'download';
    let doc: any;
    try {
      doc = JSON.parse(vars.importedPrefillStr);
    } catch {
      return; // nothing to show or keep
    }
    // Each visit keeps the draft again: its time becomes this visit's.
    void this.common.savePrefillDraft(vars.importedPrefillStr, vars.assessmentYear, this.mode === 'download' ? 'downloaded' : 'imported');
    [this.PAN, this.name] = panAndNameFromPrefillJson(doc);
  }

  fileReturn(): void {
    const vars = this.common.rootServiceVars;
    RootService.rootServiceInitialisers = vars;
    RootService.initialiseService = true;
    const ay = 'foreturns-ay' + vars.routingAy;
    const only = this.live.itrString;
    if (only === '5' || only === '6' || only === '7') {
      vars.selectedITR = 'ITR' + only;
      this.router.navigate([ay, 'fo-orvane-shared', 'fo-lets-get-started']);
    } else this.router.navigate([ay, 'fo-orvane-shared', 'fo-select-status']);
  }

  back(): void {
    const vars = this.common.rootServiceVars;
    const ay = 'foreturns-ay' + vars.routingAy;
    if (vars.usingSavedDraft) this.router.navigate([ay, 'fo-file-itr-return-home']);
    else if (vars.modeOfDataImport === 'import_prefill') this.router.navigate([ay, 'fo-upload-prefill-json']);
    else this.router.navigate([ay, 'fo-prefill-pan-ay']);
  }
}
