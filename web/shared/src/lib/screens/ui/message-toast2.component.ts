import { Component, Inject } from '@angular/core';
import { MAT_SNACK_BAR_DATA, MatSnackBarRef } from '@angular/material/snack-bar';
import { ToastData } from '../dialogs';

@Component({
  selector: 'app-message-toast2',
  standalone: false,
  template: `
    <div class="toast2 toast2-{{ data.icon }}" role="alert">
      <span class="toast2-icon" aria-hidden="true">{{ icons[data.icon] }}</span>
      <span class="toast2-message">{{ data.message | screenText: data.translateOptions }}</span>
      <button type="button" class="toast2-close" aria-label="Close" (click)="ref.dismiss()">×</button>
    </div>
  `,
  // A row: the icon, the message, and the close control at the far end.
  styles: [
    `.toast2 { display: flex; align-items: center; gap: 0.5rem; }
     .toast2-close { margin-left: auto; border: 0; background: transparent; color: inherit; font-size: 1.25rem; line-height: 1; cursor: pointer; }`,
  ],
})
export class MessageToast2Component {
  readonly icons: Record<string, string> = { success: '✔', warning: '⚠', error: '✖', info: 'ℹ' };

  constructor(
    public ref: MatSnackBarRef<MessageToast2Component>,
    @Inject(MAT_SNACK_BAR_DATA) public data: ToastData,
  ) {}
}
