import { Component } from '@angular/core';
import { MatDialogRef } from '@angular/material/dialog';
import { deleteConfirmResult } from '../dialogs';

@Component({
  selector: 'app-delete-confirmation-dialog',
  standalone: false,
  template: `
    <span class="visually-hidden" aria-live="polite">{{ 'labels.popupOpen' | screenText }}</span>
    <div class="popup-head">
      <h2 mat-dialog-title>{{ 'common.labels.confirmation' | screenText }}</h2>
      <button type="button" class="popup-x" id="delete_close" aria-label="Close" (click)="answer('close')">×</button>
    </div>
    <div mat-dialog-content>{{ 'common.labels.delete_confirm' | screenText }}</div>
    <div mat-dialog-actions class="popup-actions">
      <button type="button" class="btn btn-outline-primary" id="delete_no" cdkFocusInitial (click)="answer('no')" (keydown.enter)="answer('no')">{{ 'common.buttons.no' | screenText }}</button>
      <button type="button" class="btn btn-primary" id="delete_yes" (click)="answer('yes')">{{ 'common.buttons.yes' | screenText }}</button>
    </div>
  `,
})
export class DeleteConfirmationDialogComponent {
  constructor(public dialogRef: MatDialogRef<DeleteConfirmationDialogComponent>) {}

  answer(button: 'yes' | 'no' | 'close'): void {
    this.dialogRef.close(deleteConfirmResult(button));
  }
}
