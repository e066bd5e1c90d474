import { Component, EventEmitter, Input, OnDestroy, OnInit, Output, inject } from '@angular/core';
import { WizardRecord } from '../logic/handover';
import { Verifier, computeVerifier, retryDays } from '../logic/methods';
import { EVC_SENT, firstCode, firstDesc, hasMessages, validationKey } from '../logic/replies';
import { AccountKind, accountBody, evcValidationBody } from '../logic/requests';
import { OrvaneUtilService } from 'orvane-util';
import { OrvaneVerifyService } from '../orvane-verify.service';
import { Countdown } from '../ui/countdown';
import { VerifyFlowService } from '../ui/verify-flow.service';
import { VerifyUiService } from '../ui/verify-ui.service';

const EVC_CHARS = /[^A-Za-z0-9 ]/g;

// An EVC sent through a pre-validated bank or demat account, and its check.
@Component({
  selector: 'lib-evc-verification',
  standalone: false,
  template: `
    <div id="evc-verification">
      @if (sentKey) {
        <div class="text-success" id="evc-sent">
          <strong>{{ 'orvaneVerify.messages.evc_has_been_generated_successfully' | translate }}</strong>
          <div>{{ sentKey | translate: { mobNo: mobNo, emailId: emailId } }}</div>
        </div>
      }
      <label for="evc-input">{{ 'orvaneVerify.labels.enter_evc' | translate }}</label>
      <input id="evc-input" type="password" class="form-control w-auto" maxlength="10" autocomplete="off"
        [value]="evc" (input)="onInput($event)" />
      @if (error) { <div class="text-danger ev-input-error" id="evc-error">{{ error | translate: errorParams }}</div> }
      <div class="my-2">
        @if (countdown.running) {
          @if (!resendUsed) {
            <button type="button" class="btn btn-link p-0" disabled>{{ 'orvaneVerify.buttons.resend_evc' | translate }}</button>
            {{ 'orvaneVerify.labels.available_in' | translate }} {{ countdown.label }}
          }
        } @else if (!resendUsed && sentKey) {
          <button type="button" class="btn btn-link p-0" id="evc-resend" (click)="generate(true)">{{ 'orvaneVerify.buttons.resend_evc' | translate }}</button>
          <small>{{ 'orvaneVerify.labels.allowed_only_once' | translate }}</small>
        }
      </div>
      <button type="button" class="btn btn-outline-primary me-2" id="evc-back" (click)="back.emit()">{{ 'orvaneVerify.buttons.back' | translate }}</button>
      <button type="button" class="btn btn-primary" id="evc-verify" [disabled]="evc.length !== 10" (click)="validate()">{{ 'orvaneVerify.buttons.e_verify' | translate }}</button>
    </div>`,
})
export class EvcVerificationComponent implements OnInit, OnDestroy {
  @Input({ required: true }) record!: WizardRecord;
  @Input() kind: AccountKind = 'bank';
  @Input() verifier: Verifier | null = null;
  @Output() back = new EventEmitter<void>();

  private readonly verify = inject(OrvaneVerifyService);
  private readonly util = inject(OrvaneUtilService);
  private readonly ui = inject(VerifyUiService);
  private readonly flow = inject(VerifyFlowService);
  readonly countdown = new Countdown();
  evc = '';
  sentKey = '';
  mobNo = '';
  emailId = '';
  error = '';
  errorParams: Record<string, unknown> = {};
  resendUsed = false;

  ngOnInit(): void {
    void this.generate(false);
  }

  ngOnDestroy(): void {
    this.countdown.stop();
  }

  private get who(): Verifier {
    return this.verifier ?? computeVerifier(this.util.getLoggedIn(), this.record.role, this.record);
  }

  onInput(e: Event): void {
    const input = e.target as HTMLInputElement;
    this.evc = input.value.replace(EVC_CHARS, '').slice(0, 10);
    input.value = this.evc;
  }

  async generate(resend: boolean): Promise<void> {
    this.evc = '';
    try {
      const r = await this.ui.busy(() =>
        this.verify.portal('generateOtp', accountBody(this.kind, this.who.verifierPan, this.who.repFlag), this.record.loggedInPan),
      );
      if (!hasMessages(r)) throw new Error('no messages');
      const code = firstCode(r);
      if (EVC_SENT.includes(code)) {
        this.mobNo = String(r.mobNo ?? '');
        this.emailId = String(r.emailId ?? '');
        this.sentKey = 'orvaneVerify.messages.' + code;
        this.error = '';
        this.countdown.start(10);
        if (resend) {
          this.resendUsed = true;
          const desc = firstDesc(r);
          if (desc) this.ui.toast(desc, {}, 'info');
        }
      } else {
        this.error = validationKey(code);
        this.errorParams = {};
      }
    } catch {
      this.error = 'orvaneVerify.messages.server_error';
      this.ui.serverError();
    }
  }

  async validate(): Promise<void> {
    if (this.evc.length !== 10) return;
    try {
      const r = await this.ui.busy(() => this.verify.portal('validateOtp', evcValidationBody(this.record, this.evc), this.record.loggedInPan));
      if (!hasMessages(r)) throw new Error('no messages');
      const code = firstCode(r);
      if (code === 'EVC validated') {
        this.countdown.stop();
        await this.flow.finish(this.record, r, 'EVC');
        return;
      }
      if (code === 'EF00108' && this.record.moduleCode === 'ITR' && this.record.selectionFlag === 'N') {
        this.error = 'orvaneVerify.validations.everifLib_invalid_evc_msg';
        this.errorParams = { days: retryDays(new Date()) };
      } else {
        this.error = validationKey(code);
        this.errorParams = {};
      }
    } catch {
      this.ui.serverError();
    }
  }
}
