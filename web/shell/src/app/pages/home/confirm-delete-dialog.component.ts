import { Component, inject } from '@angular/core';
import { MAT_DIALOG_DATA, MatDialogRef } from '@angular/material/dialog';

export interface ConfirmDeleteData {
  /** "ITR1".."ITR4" for a return draft; "" for pre-filled data. */
  itr: string;
  pan: string;
  year: string;
}

// One mis-click must not delete a whole return: the card's Delete asks first.
// The dialog closes with true for Yes; No, Escape and the close button keep the draft.
@Component({
  selector: 'lib-confirm-delete-dialog',
  standalone: false,
  template: `
    <div id="confirm-delete-dialog" class="p-3" role="alertdialog" aria-labelledby="confirm-delete-text">
      <button type="button" class="btn-close float-end" aria-label="Close" (click)="ref.close(false)"></button>
      <mat-icon aria-hidden="true">delete_forever</mat-icon>
      <p id="confirm-delete-text">
        {{ (data.itr ? 'common.labels.confirm_delete_return' : 'common.labels.confirm_delete_prefill')
           | translate: { ITR: data.itr.replace('ITR', 'ITR-'), PAN: data.pan, AY: data.year } }}
      </p>
      <div class="d-flex gap-2 justify-content-end">
        <button type="button" id="confirm-delete-no" class="btn btn-outline-primary" cdkFocusInitial (click)="ref.close(false)">{{ 'common.buttons.no' | translate }}</button>
        <button type="button" id="confirm-delete-yes" class="btn btn-danger" (click)="ref.close(true)">{{ 'common.buttons.yes' | translate }}</button>
      </div>
    </div>`,
})
export class ConfirmDeleteDialogComponent {
  readonly ref = inject<MatDialogRef<ConfirmDeleteDialogComponent, boolean>>(MatDialogRef);
  readonly data = inject<ConfirmDeleteData>(MAT_DIALOG_DATA);
}
