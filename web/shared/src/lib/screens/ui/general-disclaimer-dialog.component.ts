import { Component, Inject, Optional, ViewEncapsulation } from '@angular/core';
import { MAT_DIALOG_DATA, MatDialogRef } from '@angular/material/dialog';
import { Router } from '@angular/router';
import { RootService } from '../../root/root.service';
import { DynamicTranslations, GenericTableConfig } from '../generic-table';

export interface GeneralDisclaimerData {
  popupType?: 'CG';
  rowData?: Record<string, unknown>[];
  tableConfig?: GenericTableConfig;
  dynamicArr?: DynamicTranslations[];
}

// "Please Note" before the help-me-select wizard, and the notice of sale
// transactions of immovable property reported for the taxpayer.
@Component({
  selector: 'lib-general-disclaimer-dialog',
  standalone: false,
  template: `
    <span class="visually-hidden" aria-live="polite">{{ 'labels.popupOpen' | screenText }}</span>
    @if (cg) {
      <div class="popup-head">
        <h2 mat-dialog-title>{{ 'common.labels.cg_note_heading' | screenText }}</h2>
        <button type="button" class="popup-x" id="disclaimer_x" aria-label="Close" (click)="close('Close')">×</button>
      </div>
      <div mat-dialog-content class="cg-notice">
        <p>{{ 'common.labels.cg_note_reported' | screenText }} <a class="portal-name" role="link">{{ 'common.labels.cg_note_portal' | screenText }}</a></p>
        <app-generic-table2 [rowData]="data!.rowData ?? []" [tableConfiguration]="data!.tableConfig!" [dynamicTranslatorArr]="data!.dynamicArr ?? []"></app-generic-table2>
        <p>{{ 'common.labels.cg_note_five' | screenText }}</p>
        <p>{{ 'common.labels.cg_note_mismatch' | screenText }}</p>
      </div>
      <div mat-dialog-actions class="popup-actions">
        <button type="button" class="btn btn-primary" id="disclaimer_ok" cdkFocusInitial (click)="close('Close')">{{ 'common.buttons.ok' | screenText }}</button>
      </div>
    } @else {
      <h2 mat-dialog-title>{{ 'common.labels.please_note' | screenText }}</h2>
      <div mat-dialog-content>{{ 'common.labels.general_disclaimer' | screenText }}</div>
      <div mat-dialog-actions class="popup-actions">
        <button type="button" class="btn btn-outline-primary" id="disclaimer_cancel" (click)="close('Close')">{{ 'common.buttons.cancel' | screenText }}</button>
        <button type="button" class="btn btn-primary" id="disclaimer_continue" cdkFocusInitial (click)="continue()">{{ 'common.buttons.continue' | screenText }}</button>
      </div>
    }
  `,
  // The grid's cells are its own elements: the address keeps its lines only by a rule that reaches them.
  encapsulation: ViewEncapsulation.None,
  styles: [`.cg-notice .ag-cell[col-id='Property_Address'] { white-space: pre-line; line-height: 1.4; }`],
})
export class GeneralDisclaimerDialogComponent {
  constructor(
    public dialogRef: MatDialogRef<GeneralDisclaimerDialogComponent>,
    @Optional() @Inject(MAT_DIALOG_DATA) public data: GeneralDisclaimerData | null,
    @Optional() private router: Router | null,
    @Optional() private root: RootService | null,
  ) {
    this.data = data ?? {};
  }

  get cg(): boolean {
    return this.data?.popupType === 'CG';
  }

  close(event: 'Continue' | 'Close'): void {
    this.dialogRef.close({ event });
  }

  continue(): void {
    this.close('Continue');
    const ay = this.root?.routingAy || '26';
    void this.router?.navigateByUrl(`/foreturns-ay${ay}/fo-orvane-shared/fo-help-me-select-ITR`);
  }
}
