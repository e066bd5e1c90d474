import { Component, inject } from '@angular/core';
import { MAT_SNACK_BAR_DATA, MatSnackBarRef } from '@angular/material/snack-bar';

const ICONS: Record<string, string> = { warning: 'warning_ic', info: 'InfoIcon', success: 'success_ic' };

// A toast of the library: icon, an already translated text, a close control.
@Component({
  selector: 'lib-verify-toast',
  standalone: false,
  template: `<div class="verify-toast-row">
    <img class="toast-icon" [src]="'/assets/images/icons/' + icon + '.svg'" alt="" />
    <span class="verify-toast-text">{{ data.text }}</span>
    <button type="button" class="btn-close ms-auto" aria-label="close" (click)="ref.dismiss()"></button>
  </div>`,
  styles: [`.verify-toast-row { display: flex; align-items: center; gap: .5rem; } .toast-icon { width: 20px; height: 20px; }`],
})
export class VerifyToastComponent {
  readonly data = inject<{ text: string; icon: string }>(MAT_SNACK_BAR_DATA);
  readonly ref = inject(MatSnackBarRef);
  get icon(): string {
    return ICONS[this.data.icon] ?? ICONS['warning'];
  }
}
