import { Component, OnDestroy, inject } from '@angular/core';
import { MatDialog } from '@angular/material/dialog';
import { firstValueFrom } from 'rxjs';
import { CommonFunctionService } from 'orvane-shared/lib/engine/services/common-function.service';
import { DualLoginDialogComponent, LoginAttemptsExceededDialogComponent } from './login-dialogs.component';
import { PortalLoginService } from './login/portal-login.service';

// The login: password. The password stays in this page's field only.
@Component({
  selector: 'lib-enter-password-for-login',
  standalone: false,
  template: `
    <section id="enter-password-for-login" class="container py-3">
      <h2>{{ 'common.labels.incometax_returns' | translate }}</h2>
      <p class="small"><span class="text-danger">*</span> {{ 'common.labels.indicate_mandatory' | translate }}</p>
      <div class="d-flex align-items-center gap-2 my-2">
        <mat-icon>account_circle</mat-icon>
        <span>{{ 'common.labels.login' | translate }}</span>
        <span>{{ 'common.labels.pan' | translate }}</span>
        <strong id="login-pan">{{ pan }}</strong>
      </div>
      <p>{{ 'common.labels.secure_access_message' | translate }}</p>
      <p id="secure-access-message" class="fw-bold">{{ secureMessage }}</p>
      <mat-checkbox id="secure-access-confirm" [(ngModel)]="confirmed" required>{{ 'common.labels.login_secure_access' | translate }} *</mat-checkbox>
      <p class="mt-2">{{ 'common.labels.login_password_tarvix' | translate }}</p>
      <label for="login-password">{{ 'common.labels.login_password' | translate }} *</label>
      <div class="d-flex align-items-center gap-2">
        <input id="login-password" class="form-control" required autocomplete="off" [type]="shown ? 'text' : 'password'"
               [(ngModel)]="password" (focus)="touched = true" (blur)="onBlur()" />
        <button type="button" id="password-eye" class="btn btn-link" (click)="shown = !shown">
          <mat-icon>{{ shown ? 'visibility_off' : 'visibility' }}</mat-icon>
        </button>
      </div>
      <!-- The line keeps its room, so the buttons stay put as the message comes and goes. -->
      <div class="message-line" style="min-height: 1.5rem">
        @if (error) { <p class="text-danger m-0" id="password-error">{{ error | translate }}</p> }
      </div>
      <button type="button" id="password-back" class="btn btn-outline-primary me-2 mt-3" (click)="back()">{{ 'common.buttons.back' | translate }}</button>
      <button type="button" id="password-continue" class="btn btn-primary mt-3" [disabled]="!password || !confirmed || sending" (click)="continue()">
        {{ 'common.buttons.continue' | translate }}
      </button>
    </section>`,
})
export class EnterPasswordForLoginComponent implements OnDestroy {
  private readonly dialog = inject(MatDialog);
  private readonly common = inject(CommonFunctionService);
  private readonly login = inject(PortalLoginService);

  password = '';
  confirmed = false;
  shown = false;
  touched = false;
  sending = false;
  error = '';

  get pan(): string {
    return this.common.rootServiceVars.panInput;
  }

  get secureMessage(): string {
    return this.login.lastReply['secAccssMsg'] ?? '';
  }

  onBlur(): void {
    if (!this.touched) return;
    this.error = this.password ? '' : 'common.errors.empty_password';
  }

  async continue(): Promise<void> {
    if (!this.password || !this.confirmed || this.sending) return;
    this.sending = true;
    try {
      const result = await this.login.submitPassword(this.password);
      switch (result) {
        case 'wrong':
          this.error = 'common.errors.incorrect_password';
          this.password = '';
          break;
        case 'exhausted':
          this.error = 'common.errors.incorrect_password';
          this.password = '';
          this.openAttemptsDialog();
          break;
        case 'unsendable':
          this.error = 'common.errors.password_not_sendable';
          break;
        case 'otp':
          this.password = '';
          await this.login.navigate('fo-select-mode-for-otp');
          break;
        case 'dual-login':
          await this.dualLogin();
          break;
        default:
          break;
      }
    } finally {
      this.sending = false;
    }
  }

  private attemptsOpen = false;

  // One dialog at a time, however often Continue is pressed behind it.
  private openAttemptsDialog(): void {
    if (this.attemptsOpen) return;
    this.attemptsOpen = true;
    const ref = this.dialog.open(LoginAttemptsExceededDialogComponent, { width: '40%', disableClose: true });
    ref.afterClosed().subscribe(() => (this.attemptsOpen = false));
  }

  private async dualLogin(): Promise<void> {
    const ref = this.dialog.open<DualLoginDialogComponent, unknown, { event: 'true' | 'false' }>(DualLoginDialogComponent, { width: '30%' });
    const answer = await firstValueFrom(ref.afterClosed());
    if (answer?.event === 'true') await this.login.continueDualLogin(this.password);
    else if (answer?.event === 'false') await this.login.navigate('fo-prefill-pan-ay');
  }

  back(): void {
    this.login.navigate('fo-login-userId');
  }

  ngOnDestroy(): void {
    this.password = '';
  }
}
