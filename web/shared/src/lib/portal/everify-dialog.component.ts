import { Component, inject } from '@angular/core';
import { MatDialogRef } from '@angular/material/dialog';

// The reminder that a later verification must follow within 30 days.
@Component({
  selector: 'lib-everify-dialog',
  standalone: false,
  template: `
    <div id="everify-30-days" class="p-3">
      <p>{{ 'common.addn_text.date_after_30days' | translate }}</p>
      <div class="d-flex gap-2 justify-content-end">
        <button type="button" id="later-cancel" class="btn btn-outline-primary" (click)="ref.close('Cancel')">{{ 'common.buttons.cancel' | translate }}</button>
        <button type="button" id="later-continue" class="btn btn-primary" (click)="ref.close('Continue')">{{ 'common.buttons.continue' | translate }}</button>
      </div>
    </div>
  `,
})
export class EverifyDialogComponent {
  readonly ref = inject<MatDialogRef<EverifyDialogComponent, string>>(MatDialogRef);
}
