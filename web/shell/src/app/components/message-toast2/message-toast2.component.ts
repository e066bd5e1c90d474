import { Component, inject } from '@angular/core';
import { MAT_SNACK_BAR_DATA, MatSnackBarRef } from '@angular/material/snack-bar';
import { TranslatePipe } from '@ngx-translate/core';
import { OrvaneUtilService } from 'orvane-util';

export interface MessageToast2Data {
  message: string;
  icon: string;
  translateOptions?: Record<string, unknown>;
}

const ICONS: Record<string, string> = {
  success: 'success_ic',
  warning: 'warning_ic',
  error: 'error_ic',
  info: 'InfoIcon',
};

// A toast: icon, translated message (as text, never as markup) and a close control.
// Standalone, so that it is fetched with the snack bar the first time a toast opens.
@Component({
  selector: 'app-message-toast2',
  imports: [TranslatePipe],
  template: `<div class="toast-row">
    <img class="toast-icon" [src]="iconSrc" alt="" />
    <span class="toast-message">{{ data.message | translate: data.translateOptions }}</span>
    <img class="toast-close" tabindex="0" role="button" aria-label="close" [src]="closeSrc"
      (click)="close()" (keydown.enter)="close()" />
  </div>`,
  styles: [
    `.toast-row { display: flex; align-items: center; gap: 0.5rem; color: var(--toast-text-color); font-size: var(--body2-fontSize); }
     .toast-icon, .toast-close { width: 20px; height: 20px; }
     .toast-close { cursor: pointer; margin-left: auto; }`,
  ],
})
export class MessageToast2Component {
  readonly data = inject<MessageToast2Data>(MAT_SNACK_BAR_DATA);
  private readonly ref = inject(MatSnackBarRef);

  get iconSrc(): string {
    return `/assets/images/icons/${ICONS[this.data.icon] ?? ICONS['warning']}.svg`;
  }

  get closeSrc(): string {
    return OrvaneUtilService.themeControl ? '/assets/images/icons/close_ic_d.svg' : '/assets/images/icons/close_ic.svg';
  }

  close(): void {
    this.ref.dismiss();
  }
}
