import { Injectable, inject } from '@angular/core';
import { MatSnackBar } from '@angular/material/snack-bar';
import { TranslateService } from '@ngx-translate/core';
import { toastKey } from '../logic/replies';
import { VerifyToastComponent } from './verify-toast.component';
import { addVerifyStyles } from './verify-styles';

// The library's modal busy indicator and its toasts, both in its own texts.
@Injectable()
export class VerifyUiService {
  private readonly translate = inject(TranslateService);
  private readonly snackBar = inject(MatSnackBar);
  private busyCount = 0;
  private overlay: HTMLElement | null = null;

  constructor() {
    addVerifyStyles();
  }

  text(key: string, params?: Record<string, unknown>): string {
    const t = this.translate.instant(key, params);
    return typeof t === 'string' ? t : key;
  }

  openBusy(): void {
    this.busyCount += 1;
    if (this.overlay) return;
    const o = document.createElement('div');
    o.id = 'verify-busy';
    o.setAttribute('role', 'alertdialog');
    o.setAttribute('aria-busy', 'true');
    o.className = 'verify-busy';
    const spinner = document.createElement('div');
    spinner.className = 'verify-busy-spinner';
    const label = document.createElement('span');
    label.textContent = this.text('orvaneVerify.labels.loading');
    o.append(spinner, label);
    document.body.appendChild(o);
    this.overlay = o;
  }

  closeBusy(): void {
    this.busyCount = Math.max(0, this.busyCount - 1);
    if (this.busyCount === 0 && this.overlay) {
      this.overlay.remove();
      this.overlay = null;
    }
  }

  // Runs a call under the busy indicator, which closes on every outcome.
  async busy<T>(work: () => Promise<T>): Promise<T> {
    this.openBusy();
    try {
      return await work();
    } finally {
      this.closeBusy();
    }
  }

  toast(key: string, params?: Record<string, unknown>, icon: 'warning' | 'info' | 'success' = 'warning'): void {
    this.snackBar.openFromComponent(VerifyToastComponent, {
      data: { text: this.text(toastKey(key), params), icon },
      duration: 2500,
      horizontalPosition: 'right',
      verticalPosition: 'bottom',
      panelClass: 'verify-toast',
    });
  }

  serverError(): void {
    this.toast('orvaneVerify.messages.server_error');
  }
}
