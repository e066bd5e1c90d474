import { Component, OnDestroy, OnInit, inject } from '@angular/core';
import { PortalLoginService } from './login/portal-login.service';
import { countdownParts, maskEmail, maskMobile } from 'orvane-shared/lib/portal/login-requests';

export const OTP_SECONDS = 600;

// The login: the one-time password, with the time it stays valid.
@Component({
  selector: 'lib-enter-otp-for-login',
  standalone: false,
  template: `
    <section id="enter-otp-for-login" class="container py-3">
      <p class="small"><span class="text-danger">*</span> {{ 'common.labels.indicate_mandatory' | translate }}</p>
      <h2>{{ 'common.labels.verify_its_you' | translate }}</h2>
      <p id="otp-sent-note">{{ 'common.labels.otp_sent_mobile_mail' | translate: { MobileNumber: mobile, EmailId: email } }}</p>
      <p>{{ 'common.labels.login_enter_otp' | translate }} *</p>
      <div class="d-flex align-items-center gap-2" id="otp-boxes">
        <ng-otp-input [config]="config" (onInputChange)="otp = $event"></ng-otp-input>
        <button type="button" id="otp-eye" class="btn btn-link" (click)="toggleShown()">
          <mat-icon>{{ shown ? 'visibility_off' : 'visibility' }}</mat-icon>
        </button>
      </div>
      <p id="otp-countdown">{{ 'common.labels.OTP_expires_in' | translate: time }}</p>
      @if (!resent) {
        <a href="" id="otp-resend" (click)="$event.preventDefault(); resend()">{{ 'common.labels.login_resend_otp' | translate }}</a>
        <span class="small ms-1">{{ 'common.labels.login_allowed_once' | translate }}</span>
      }
      @if (error) { <p class="text-danger" id="otp-error">{{ error | translate }}</p> }
      <div class="mt-3">
        <button type="button" id="otp-cancel" class="btn btn-outline-primary me-2" (click)="cancel()">{{ 'common.buttons.cancel' | translate }}</button>
        <button type="button" id="otp-verify" class="btn btn-primary" [disabled]="!complete || sending" (click)="verify()">{{ 'common.buttons.verify' | translate }}</button>
      </div>
    </section>`,
})
export class EnterOtpForLoginComponent implements OnInit, OnDestroy {
  private readonly login = inject(PortalLoginService);

  config = { length: 6, allowNumbersOnly: true, isPasswordInput: true };
  shown = false;
  otp = '';
  secondsLeft = OTP_SECONDS;
  time = countdownParts(OTP_SECONDS);
  resent = false;
  sending = false;
  error = '';
  private timer: ReturnType<typeof setInterval> | undefined;

  get mobile(): string {
    return maskMobile(this.login.lastReply['mobileNo']);
  }

  get email(): string {
    return maskEmail(this.login.lastReply['email']);
  }

  get complete(): boolean {
    return /^[0-9]{6}$/.test(this.otp);
  }

  ngOnInit(): void {
    this.startCountdown();
  }

  startCountdown(): void {
    this.stopCountdown();
    this.secondsLeft = OTP_SECONDS;
    this.time = countdownParts(this.secondsLeft);
    this.timer = setInterval(() => this.tick(), 1000);
  }

  private tick(): void {
    this.secondsLeft = Math.max(0, this.secondsLeft - 1);
    this.time = countdownParts(this.secondsLeft);
    if (this.secondsLeft === 0) this.stopCountdown();
  }

  private stopCountdown(): void {
    if (this.timer !== undefined) clearInterval(this.timer);
    this.timer = undefined;
  }

  toggleShown(): void {
    this.shown = !this.shown;
    this.config = { ...this.config, isPasswordInput: !this.shown };
  }

  async verify(): Promise<void> {
    if (!this.complete || this.sending) return;
    this.sending = true;
    this.error = '';
    try {
      const done = await this.login.submitOtp(this.otp);
      if (done === false) this.error = 'common.errors.otp_not_accepted';
      if (done) this.stopCountdown();
    } finally {
      this.sending = false;
    }
  }

  // Once per page: the channel request again, and a fresh countdown.
  async resend(): Promise<void> {
    if (this.resent) return;
    this.resent = true;
    if (await this.login.chooseOtpChannel()) this.startCountdown();
  }

  cancel(): void {
    this.login.navigate('fo-select-mode-for-otp');
  }

  ngOnDestroy(): void {
    this.stopCountdown();
    this.otp = '';
  }
}
