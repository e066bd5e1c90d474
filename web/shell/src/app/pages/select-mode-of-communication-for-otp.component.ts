import { Component, inject } from '@angular/core';
import { PortalLoginService } from './login/portal-login.service';
import { maskEmail, maskMobile } from 'orvane-shared/lib/portal/login-requests';

// The login: channel of the one-time password.
@Component({
  selector: 'lib-select-mode-of-comm-for-otp',
  standalone: false,
  template: `
    <section id="select-mode-of-communication-for-otp" class="container py-3">
      <p class="small"><span class="text-danger">*</span> {{ 'common.labels.indicate_mandatory' | translate }}</p>
      <h2>{{ 'common.labels.verify_its_you' | translate }}</h2>
      <p id="otp-channel-note">{{ 'common.labels.login_otp_tarvix_no1' | translate: { userPhoneNumber: userPhoneNumber, userEmail: userEmail } }}</p>
      <p>{{ 'common.labels.login_select_option' | translate }} *</p>
      <mat-radio-group [(ngModel)]="channel">
        <mat-radio-button id="otp-channel-text" value="E">{{ 'common.labels.login_text_message' | translate }}</mat-radio-button>
      </mat-radio-group>
      <div class="mt-3">
        <button type="button" id="otp-channel-back" class="btn btn-outline-primary me-2" (click)="back()">{{ 'common.buttons.back' | translate }}</button>
        <button type="button" id="otp-channel-continue" class="btn btn-primary" [disabled]="!channel || sending" (click)="continue()">{{ 'common.buttons.continue' | translate }}</button>
      </div>
    </section>`,
})
export class SelectModeOfCommunicationForOtpComponent {
  private readonly login = inject(PortalLoginService);
  channel = 'E';
  sending = false;

  get userPhoneNumber(): string {
    return maskMobile(this.login.lastReply['mobileNo']);
  }

  get userEmail(): string {
    return maskEmail(this.login.lastReply['email']);
  }

  async continue(): Promise<void> {
    if (this.sending) return;
    this.sending = true;
    try {
      if (await this.login.chooseOtpChannel()) await this.login.navigate('fo-login-otp');
    } finally {
      this.sending = false;
    }
  }

  back(): void {
    this.login.navigate('fo-login-password');
  }
}
