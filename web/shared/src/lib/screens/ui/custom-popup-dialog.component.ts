import { Component, Inject } from '@angular/core';
import { MAT_DIALOG_DATA, MatDialogRef } from '@angular/material/dialog';
import { PopupData, yesNoResult } from '../dialogs';

// The generic notice ("OK") and yes/no question ("YN").
@Component({
  selector: 'lib-custom-popup-dialog',
  standalone: false,
  template: `
    <span class="visually-hidden" aria-live="polite">{{ 'labels.popupOpen' | screenText }}</span>
    @if (data.typeOfPopUp === 'YN') {
      <div class="popup-head">
        <h2 mat-dialog-title>{{ 'common.labels.confirmation' | screenText }}</h2>
        <button type="button" class="popup-x" id="popup_close" aria-label="Close" (click)="answer('close')">×</button>
      </div>
    } @else if (data.showWarning) {
      <div class="popup-head">
        <span class="popup-info" aria-hidden="true">ℹ</span>
        <button type="button" class="popup-x" id="popup_close" aria-label="Close" (click)="ok()">×</button>
      </div>
    }
    <div mat-dialog-content class="popup-content" [innerHTML]="data.contentKey | screenText"></div>
    <div mat-dialog-actions class="popup-actions">
      @if (data.typeOfPopUp === 'YN') {
        @if (data.focusNo) {
          <button type="button" class="btn btn-outline-primary" id="popup_cancel" cdkFocusInitial (click)="answer('cancel')">{{ (data.noKey ?? 'common.buttons.cancel') | screenText }}</button>
          <button type="button" class="btn btn-primary" id="popup_proceed" (click)="answer('proceed')">{{ (data.yesKey ?? 'common.buttons.proceed') | screenText }}</button>
        } @else {
          <button type="button" class="btn btn-outline-primary" id="popup_cancel" (click)="answer('cancel')">{{ (data.noKey ?? 'common.buttons.cancel') | screenText }}</button>
          <button type="button" class="btn btn-primary" id="popup_proceed" cdkFocusInitial (click)="answer('proceed')">{{ (data.yesKey ?? 'common.buttons.proceed') | screenText }}</button>
        }
      } @else {
        <button type="button" class="btn btn-primary" id="popup_ok" cdkFocusInitial (click)="ok()">{{ 'common.buttons.ok' | screenText }}</button>
      }
    </div>
  `,
})
export class CustomPopupDialogComponent {
  constructor(
    public dialogRef: MatDialogRef<CustomPopupDialogComponent>,
    @Inject(MAT_DIALOG_DATA) public data: PopupData,
  ) {}

  ok(): void {
    this.dialogRef.close();
  }

  answer(button: 'proceed' | 'cancel' | 'close'): void {
    this.dialogRef.close(yesNoResult(button));
  }
}
