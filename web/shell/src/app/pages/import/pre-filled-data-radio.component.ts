import { Component, OnInit, inject } from '@angular/core';
import { Router } from '@angular/router';
import { RootService } from 'orvane-shared/root';
import { CommonFunctionService } from 'orvane-shared/lib/engine/services/common-function.service';

export const IMPORT_MODES = [
  { value: 'download_prefill', label: 'common.labels.downloadPrefilledData', text: 'common.addn_text.pre_filled_JSON_from_Income_tax_website', next: 'fo-prefill-pan-ay' },
  { value: 'import_prefill', label: 'common.labels.importPrefilledData', text: 'common.addn_text.prefill_the_information_in_the_income_tax_return', next: 'fo-prefill-pan-ay' },
  { value: 'import_json', label: 'common.labels.importDraftExcel_HTML_Utility', text: 'common.addn_text.JSON_downloaded_from_partially_filled_return', next: 'fo-upload-itr-json' },
];

// The choice of how the data of a new filing comes in.
@Component({
  selector: 'lib-pre-filled-data-radio',
  standalone: false,
  template: `
    <section id="pre-filled-data-radio" class="container py-3">
      <h2>{{ 'common.headers.Income_Tax_Returns' | translate }}</h2>
      <p>{{ 'common.addn_text.download_or_import_option' | translate }}</p>
      <mat-radio-group [(ngModel)]="chosen">
        @for (m of modes; track m.value) {
          <mat-card class="p-3 my-2">
            <mat-radio-button [value]="m.value" [id]="'mode-' + m.value">{{ m.label | translate }}</mat-radio-button>
            <p>{{ m.text | translate }}</p>
          </mat-card>
        }
      </mat-radio-group>
      <button type="button" id="mode-back" class="btn btn-outline-primary me-2" (click)="back()">{{ 'common.buttons.back' | translate }}</button>
      <button type="button" id="mode-continue" class="btn btn-primary" [disabled]="!chosen" (click)="continue()" (keyup.enter)="continue()">
        {{ 'common.buttons.continue' | translate }}
      </button>
    </section>`,
})
export class PreFilledDataRadioComponent implements OnInit {
  private readonly router = inject(Router);
  private readonly common = inject(CommonFunctionService);
  readonly modes = IMPORT_MODES;
  chosen = '';

  ngOnInit(): void {
    // A new filing is not a login the engine asked for.
    RootService.preValidationLogin = false;
  }

  continue(): void {
    const mode = this.modes.find((m) => m.value === this.chosen);
    if (!mode) return;
    this.common.rootServiceVars.modeOfDataImport = mode.value;
    this.router.navigate(['foreturns-ay' + this.common.rootServiceVars.routingAy, mode.next]);
  }

  back(): void {
    this.router.navigate(['foreturns-ay' + this.common.rootServiceVars.routingAy, 'fo-file-itr-return-home']);
  }
}
