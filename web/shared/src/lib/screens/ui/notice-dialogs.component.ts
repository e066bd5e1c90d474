import { Component } from '@angular/core';
import { MatDialogRef } from '@angular/material/dialog';

/** A one-message notice with "OK" and a close button; both close it without a value. */
const NOTICE_TEMPLATE = `
  <span class="visually-hidden" aria-live="polite">{{ 'labels.popupOpen' | screenText }}</span>
  <div class="popup-head">
    <span></span>
    <button type="button" class="popup-x" [id]="idPrefix + '_close'" aria-label="Close" (click)="dialogRef.close()">×</button>
  </div>
  <div mat-dialog-content>{{ textKey | screenText }}</div>
  <div mat-dialog-actions class="popup-actions">
    <button type="button" class="btn btn-primary" [id]="idPrefix + '_ok'" cdkFocusInitial (click)="dialogRef.close()">{{ 'common.buttons.ok' | screenText }}</button>
  </div>
`;

// The pre-fill notice of the return summary.
@Component({ selector: 'lib-dashboard-disclaimer-dialog', standalone: false, template: NOTICE_TEMPLATE })
export class DashboardDisclaimerDialogComponent {
  readonly textKey = 'common.labels.prefill_disclaimer';
  readonly idPrefix = 'prefill_notice';
  constructor(public dialogRef: MatDialogRef<DashboardDisclaimerDialogComponent>) {}
}

// Shown when the nature of employment becomes "Not Applicable".
@Component({ selector: 'lib-nature-of-employment-not-applicable-dialog', standalone: false, template: NOTICE_TEMPLATE })
export class NatureOfEmploymentNotApplicableDialogComponent {
  readonly textKey = 'common.labels.nature_of_employment_na';
  readonly idPrefix = 'employment_na';
  constructor(public dialogRef: MatDialogRef<NatureOfEmploymentNotApplicableDialogComponent>) {}
}
