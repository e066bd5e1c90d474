import { Component, OnInit, inject } from '@angular/core';
import { MatDialog } from '@angular/material/dialog';
import { Router } from '@angular/router';
import { firstValueFrom } from 'rxjs';
import { HostBridgeService } from 'orvane-shared/root';
import { CommonFunctionService } from 'orvane-shared/lib/engine/services/common-function.service';
import { DialogResult, DraftExistDialogComponent, keptDraftKey } from './import/draft-exist-dialog.component';

// The PAN and year whose pre-filled data is downloaded or imported.
@Component({
  selector: 'lib-pan-and-ay-pre-fill',
  standalone: false,
  template: `
    <section id="pan-and-ay-pre-fill" class="container py-3 d-flex gap-4">
      <div class="flex-grow-1">
        <h2>{{ 'common.headers.Income_Tax_Returns' | translate }}</h2>
        <p>{{ (downloadMode ? 'common.addn_text.download_your_pre_filled_data' : 'common.addn_text.import_your_pre_filled_data') | translate }}</p>
        <p class="small"><span class="text-danger">*</span> {{ 'common.addn_text.indicate_mandatory_fields' | translate }}</p>
        <label for="prefill-pan">{{ 'common.labels.pan' | translate }} *</label>
        <input id="prefill-pan" class="form-control" maxlength="12" placeholder="PAN/ Aadhaar/ Other User ID"
               [matTooltip]="'common.addn_text.enter_pan_number' | translate"
               [value]="pan" (input)="onInput($any($event.target))" (blur)="check()" (keyup.enter)="proceed()" />
        @if (panError) { <p class="text-danger" id="prefill-pan-error">{{ panError | translate }}</p> }
        <label for="prefill-ay" class="mt-2">{{ 'common.addn_text.AssessmentYear_AY' | translate }} *</label>
        <select id="prefill-ay" class="form-select" [matTooltip]="'common.addn_text.select_assessment_year' | translate"
                [(ngModel)]="year" (ngModelChange)="check()">
          <option value="select">{{ 'common.labels.select' | translate }}</option>
          <option value="2026">{{ 'common.labels.AY2026-27' | translate }}</option>
        </select>
        @if (yearError) { <p class="text-danger" id="prefill-ay-error">{{ 'common.errors.mandatory-field' | translate }}</p> }
        <div class="mt-3">
          <button type="button" id="prefill-back" class="btn btn-outline-primary me-2" (click)="back()">{{ 'common.buttons.back' | translate }}</button>
          <button type="button" id="prefill-proceed" class="btn btn-primary" [disabled]="!canProceed" (click)="proceed()" (keyup.enter)="proceed()">
            {{ 'common.buttons.proceed' | translate }}
          </button>
        </div>
      </div>
      <aside class="card p-3" style="max-width: 22rem">
        <h3>{{ 'common.labels.information' | translate }}</h3>
        <p>{{ 'common.addn_text.In_case_of_change_in_profile_data' | translate }}</p>
      </aside>
    </section>`,
})
export class PanAndAyPreFillComponent implements OnInit {
  private readonly router = inject(Router);
  private readonly dialog = inject(MatDialog);
  private readonly common = inject(CommonFunctionService);

  pan = '';
  year = '2026';
  panError = '';
  yearError = false;
  private checked = false;

  get downloadMode(): boolean {
    return this.common.rootServiceVars.modeOfDataImport === 'download_prefill';
  }

  get panValid(): boolean {
    return this.common.validatePAN(this.pan) || this.common.validateAadhar(this.pan);
  }

  get canProceed(): boolean {
    return this.panValid && this.year === this.common.rootServiceVars.assessmentYear;
  }

  ngOnInit(): void {
    this.pan = this.common.rootServiceVars.panInput ?? '';
  }

  onInput(el: HTMLInputElement): void {
    this.pan = el.value.toUpperCase();
    el.value = this.pan;
    if (this.checked) this.check();
  }

  check(): void {
    this.checked = true;
    if (!this.pan) this.panError = 'common.errors.mandatory-field';
    else if (!this.panValid) this.panError = 'common.errors.Invalid-Pan';
    else {
      this.panError = '';
      this.common.rootServiceVars.panInput = this.pan;
    }
    this.yearError = this.year === 'select';
  }

  async proceed(): Promise<void> {
    this.check();
    if (!this.canProceed) return;
    const vars = this.common.rootServiceVars;
    const kept = keptDraftKey(HostBridgeService.drafts, vars, vars.panInput);
    if (kept !== undefined) {
      const ref = this.dialog.open<DraftExistDialogComponent, { panInput: string }, DialogResult>(DraftExistDialogComponent, {
        width: '38%',
        data: { panInput: vars.panInput },
      });
      const answer = await firstValueFrom(ref.afterClosed());
      if (answer?.event !== 'true') return;
    }
    vars.assessmentYear = this.year;
    const next = this.downloadMode ? 'fo-login-userId' : 'fo-upload-prefill-json';
    await this.router.navigate(['foreturns-ay' + vars.routingAy, next]);
  }

  back(): void {
    this.router.navigate(['foreturns-ay' + this.common.rootServiceVars.routingAy, 'fo-add-prefilled-data']);
  }
}
