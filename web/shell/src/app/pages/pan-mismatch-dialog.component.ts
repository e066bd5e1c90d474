import { Component, inject } from '@angular/core';
import { MatDialogRef } from '@angular/material/dialog';

// The PAN of the pre-filled data (or the login) is not the one entered.
@Component({
  selector: 'lib-pan-mismatch-dialog',
  standalone: false,
  template: `
    <div id="pan-mismatch-dialog" class="p-3 text-center">
      <mat-icon>info</mat-icon>
      <p><strong>{{ 'common.addn_text.pan_mismatch' | translate }}</strong> {{ 'common.addn_text.prefill_enter_not_match' | translate }}</p>
      <button type="button" id="pan-mismatch-close" class="btn btn-primary" (click)="ref.close()">{{ 'common.numbers.roman.x' | translate }}</button>
    </div>`,
})
export class PanMismatchDialogComponent {
  readonly ref = inject<MatDialogRef<PanMismatchDialogComponent>>(MatDialogRef);
}
