import { Component, EventEmitter, Input, OnDestroy, OnInit, Output, inject } from '@angular/core';
import { OrvaneUtilService } from 'orvane-util';
import { WizardRecord } from '../logic/handover';
import { METHOD_GROUPS, METHOD_LABELS, Verifier, VerifyMethod, computeVerifier, retryDays, signerRole } from '../logic/methods';
import { ACCOUNT_ENABLED, firstCode, hasMessages, validationKey } from '../logic/replies';
import {
  aadhaarBody,
  accountBody,
  evcValidationBody,
  expiryBody,
  loginModeBody,
  netBankingBody,
  otpValidationBody,
  registrationBody,
} from '../logic/requests';
import { OrvaneVerifyService } from '../orvane-verify.service';
import { VerifyFlowService } from '../ui/verify-flow.service';
import { VerifyUiService } from '../ui/verify-ui.service';
import type { MethodChoice } from './e-verification.component';
import { Countdown } from '../ui/countdown';

const EVC_CHARS = /[^A-Za-z0-9 ]/g;

// How the user verifies: the methods, their checks, and the Aadhaar OTP dialogs.
@Component({
  selector: 'lib-verification-options',
  standalone: false,
  templateUrl: './verification-options.component.html',
})
export class VerificationOptionsComponent implements OnInit, OnDestroy {
  @Input({ required: true }) record!: WizardRecord;
  @Input() methods: VerifyMethod[] = [];
  @Input() verifier: Verifier | null = null;
  @Output() verifierChange = new EventEmitter<Verifier>();
  @Output() netBankingFound = new EventEmitter<void>();
  @Output() continued = new EventEmitter<MethodChoice>();
  @Output() back = new EventEmitter<void>();

  private readonly verify = inject(OrvaneVerifyService);
  private readonly util = inject(OrvaneUtilService);
  private readonly ui = inject(VerifyUiService);
  private readonly flow = inject(VerifyFlowService);

  // Read when shown, not when built, so the tables' module order never matters.
  get labels() {
    return METHOD_LABELS;
  }
  chosen: VerifyMethod | '' = '';
  invalid = false;
  checking = false;
  aadhaarLinked = false;
  netBankingLogin = false;
  warningKey = '';
  warningParams: Record<string, unknown> = {};
  warningLink: { key: string; action: 'link' | 'profile' } | null = null;
  showAadhaarHelp = false;
  successKey = '';
  accNum = '';
  showNetBankingNote = false;
  showNetBankingSteps = false;
  aadhaarHelpOpen = false;

  existingEvc = '';
  existingOtp = '';
  newOtp = '';
  otpInputsEnabled = { newOtp: false, evc: false, otp: false };
  otpError = '';
  otpErrorParams: Record<string, unknown> = {};

  // Aadhaar OTP dialogs
  genDialog = false;
  consent = false;
  genError = '';
  otpDialog = false;
  aadhaarTxnId: string | null = null;
  otpGenerationSource = 'EFL';
  resendUsed = false;
  readonly countdown = new Countdown();

  get visibleGroups() {
    return METHOD_GROUPS
      .map((g) => ({ ...g, methods: g.methods.filter((m) => this.methods.includes(m)) }))
      .filter((g) => g.methods.length);
  }

  get formValid(): boolean {
    if (!this.chosen || this.invalid || this.checking) return false;
    if (this.chosen === 'alreadyEVCGenerated') return this.existingEvc.length === 10;
    if (this.chosen === 'alreadyOTPGenerated') return /^\d{6}$/.test(this.existingOtp);
    return true;
  }

  get newOtpComplete(): boolean {
    return /^\d{6}$/.test(this.newOtp);
  }

  ngOnInit(): void {
    if (this.util.getLoggedIn() && this.record.role === 'IND' && this.methods.includes('verifyUsingNetBanking')) {
      this.verify
        .portal('modeOfLoginCheck', loginModeBody())
        .then((r) => {
          if (r?.modeOfLogin === 'NETBANKING') {
            this.netBankingLogin = true;
            this.chosen = 'verifyUsingNetBanking';
            this.netBankingFound.emit();
          }
        })
        .catch(() => this.ui.serverError());
    }
  }

  ngOnDestroy(): void {
    this.countdown.stop();
  }

  private clearLines(): void {
    this.invalid = false;
    this.warningKey = '';
    this.warningParams = {};
    this.warningLink = null;
    this.successKey = '';
    this.accNum = '';
    this.showNetBankingNote = false;
    this.showAadhaarHelp = false;
  }

  private failCheck(): void {
    this.chosen = '';
    this.checking = false;
    this.ui.serverError();
  }

  choose(m: VerifyMethod): void {
    this.chosen = m;
    this.otpInputsEnabled = { newOtp: false, evc: false, otp: false };
    this.clearLines();
    switch (m) {
      case 'verifyUsingNewOTP':
        if (!this.aadhaarLinked) void this.checkAadhaar();
        break;
      case 'verifyUsingBankAccount':
      case 'verifyUsingDematAccount':
        this.checking = true;
        setTimeout(() => void this.checkAccount(m === 'verifyUsingBankAccount' ? 'bank' : 'demat'), 100);
        break;
      case 'verifyUsingDSC':
        this.checking = true;
        setTimeout(() => void this.checkDsc(), 100);
        break;
      case 'verifyUsingNetBanking':
        this.showNetBankingNote = !this.netBankingLogin;
        break;
      case 'alreadyEVCGenerated':
        this.otpInputsEnabled.evc = true;
        this.existingEvc = '';
        break;
      case 'alreadyOTPGenerated':
        this.otpInputsEnabled.otp = true;
        this.existingOtp = '';
        break;
    }
  }

  private knownVerifier(): Verifier {
    if (this.verifier && this.verifier.verifierPan.length === 10) return this.verifier;
    const v = computeVerifier(this.util.getLoggedIn(), this.record.role, this.record);
    this.verifier = v;
    this.verifierChange.emit(v);
    return v;
  }

  private async checkAadhaar(): Promise<void> {
    this.checking = true;
    try {
      const r = await this.ui.busy(() => this.verify.portal('linkingCheck', aadhaarBody(), this.record.loggedInPan));
      if (this.chosen !== 'verifyUsingNewOTP') return;
      const code = firstCode(r);
      this.checking = false;
      if (code === 'AADHAR_PAN_LINKAGE_CONSTANT') {
        this.aadhaarLinked = true;
        return;
      }
      this.invalid = true;
      const flag = this.knownVerifier().repFlag;
      if (flag === 'Y') {
        this.warningKey = 'orvaneVerify.validations.EF00100';
      } else {
        this.warningKey = 'orvaneVerify.messages.pan_and_aadhar_not_link';
        this.warningLink = { key: 'orvaneVerify.buttons.linkNow', action: 'link' };
      }
      this.showAadhaarHelp = true;
      this.ui.toast(validationKey(code));
    } catch {
      this.failCheck();
    }
  }

  private async checkAccount(kind: 'bank' | 'demat'): Promise<void> {
    const v = this.knownVerifier();
    const method = kind === 'bank' ? 'verifyUsingBankAccount' : 'verifyUsingDematAccount';
    try {
      const r = await this.ui.busy(() => this.verify.portal('linkingCheck', accountBody(kind, v.verifierPan, v.repFlag), this.record.loggedInPan));
      if (this.chosen !== method) return;
      this.checking = false;
      const code = firstCode(r);
      if (!hasMessages(r)) throw new Error('no messages');
      if (ACCOUNT_ENABLED[kind].includes(code)) {
        this.successKey = 'orvaneVerify.messages.' + code;
        this.accNum = String(r?.accNum ?? '');
      } else {
        this.invalid = true;
        this.warningKey = validationKey(code);
        if (v.repFlag === 'N') {
          this.warningLink = {
            key: kind === 'bank' ? 'orvaneVerify.labels.my_bank_account' : 'orvaneVerify.labels.my_demat_account',
            action: 'profile',
          };
        }
      }
    } catch {
      this.failCheck();
    }
  }

  private async checkDsc(): Promise<void> {
    const v = this.knownVerifier();
    try {
      const reg = await this.ui.busy(() =>
        this.verify.portal('checkIsDscRegistered', registrationBody(v.verifierPan, this.record.foreignEmailId), this.record.loggedInPan),
      );
      if (this.chosen !== 'verifyUsingDSC') return;
      let ok = reg?.registeredDataResponse === 'success';
      if (ok) {
        const exp = await this.verify.portal('checkIsDscRegistered', expiryBody(v.verifierPan, this.record.foreignEmailId), this.record.loggedInPan);
        if (this.chosen !== 'verifyUsingDSC') return;
        if (exp?.dscExpired) ok = false;
      }
      this.checking = false;
      if (!ok) {
        this.invalid = true;
        const who = signerRole(this.util.getLoggedIn(), this.record.role, v.repFlag).toLowerCase();
        this.warningKey = 'orvaneVerify.messages.dsc_not_attached_' + who;
      }
    } catch {
      this.failCheck();
    }
  }

  onEvcInput(e: Event): void {
    const input = e.target as HTMLInputElement;
    this.existingEvc = input.value.replace(EVC_CHARS, '').slice(0, 10);
    input.value = this.existingEvc;
  }

  async onContinue(): Promise<void> {
    if (!this.formValid) {
      this.ui.toast('orvaneVerify.errors.invalid_option');
      return;
    }
    const m = this.chosen as VerifyMethod;
    switch (m) {
      case 'verifyUsingNewOTP':
        this.consent = false;
        this.genError = '';
        this.genDialog = true;
        return;
      case 'verifyUsingNetBanking':
        if (this.netBankingLogin) await this.validateNetBanking();
        else this.showNetBankingSteps = true;
        return;
      case 'alreadyEVCGenerated':
        await this.validateEvc(this.existingEvc);
        return;
      case 'alreadyOTPGenerated':
        await this.validateOtp(this.existingOtp, null);
        return;
      default:
        this.continued.emit({ method: m, verifier: this.verifier });
    }
  }

  onBack(): void {
    this.chosen = '';
    this.existingEvc = '';
    this.existingOtp = '';
    this.newOtp = '';
    this.clearLines();
    this.back.emit();
  }

  private async validateNetBanking(): Promise<void> {
    try {
      const r = await this.ui.busy(() => this.verify.portal('validateNetBanking', netBankingBody(this.record), this.record.loggedInPan));
      const code = firstCode(r);
      if (code === 'DATA_INSERTION_SUCCESS_FLAG') {
        await this.flow.finish(this.record, r, 'NET');
        return;
      }
      this.invalid = true;
      this.warningKey = validationKey(code);
    } catch {
      this.ui.serverError();
    }
  }

  private async validateEvc(evc: string): Promise<void> {
    try {
      const r = await this.ui.busy(() =>
        this.verify.portal('validateOtp', evcValidationBody(this.record, evc, this.otpGenerationSource), this.record.loggedInPan),
      );
      if (!hasMessages(r)) throw new Error('no messages');
      const code = firstCode(r);
      if (code === 'EVC validated') {
        await this.flow.finish(this.record, r, 'EVC');
        return;
      }
      this.setInputError(code, 'EF00108', 'orvaneVerify.validations.everifLib_invalid_evc_msg');
    } catch {
      this.ui.serverError();
    }
  }

  private setInputError(code: string, retryCode: string, retryKey: string): void {
    if (code === retryCode && this.record.moduleCode === 'ITR' && this.record.selectionFlag === 'N') {
      this.otpError = retryKey;
      this.otpErrorParams = { days: retryDays(new Date()) };
    } else {
      this.otpError = validationKey(code);
      this.otpErrorParams = {};
    }
  }

  // --- Aadhaar OTP ---

  async generate(resend = false): Promise<void> {
    this.otpInputsEnabled.newOtp = true;
    this.newOtp = '';
    this.otpError = '';
    try {
      const r = await this.ui.busy(() => this.verify.portal('generateOtp', aadhaarBody(), this.record.loggedInPan));
      if (r?.status === 'SUCCESS' && r?.aadhaarTxnId) {
        this.aadhaarTxnId = String(r.aadhaarTxnId);
        this.otpGenerationSource = r.otpGenerationSource ? String(r.otpGenerationSource) : 'EFL';
        this.countdown.start(59);
        this.genDialog = false;
        this.otpDialog = true;
        if (resend) {
          this.resendUsed = true;
          this.ui.toast('orvaneVerify.labels.otp_resend_aadhar_mobNum', {}, 'info');
        }
        return;
      }
      const code = firstCode(r);
      if (resend) {
        this.otpError = validationKey(code);
      } else {
        this.consent = false;
        this.genError = validationKey(code);
      }
    } catch {
      this.ui.serverError();
    }
  }

  closeGenDialog(): void {
    this.genDialog = false;
  }

  cancelOtp(): void {
    this.otpDialog = false;
    this.otpInputsEnabled.newOtp = false;
    this.newOtp = '';
  }

  async validateNewOtp(): Promise<void> {
    if (!this.newOtpComplete) return;
    await this.validateOtp(this.newOtp, this.aadhaarTxnId);
  }

  private async validateOtp(otp: string, txnId: string | null): Promise<void> {
    try {
      const r = await this.ui.busy(() =>
        this.verify.portal('validateOtp', otpValidationBody(this.record, otp, this.otpGenerationSource, txnId), this.record.loggedInPan),
      );
      if (!hasMessages(r)) throw new Error('no messages');
      const code = firstCode(r);
      if (code === 'OTP VALIDATED') {
        this.countdown.stop();
        this.otpDialog = false;
        await this.flow.finish(this.record, r, 'OTP');
        return;
      }
      this.setInputError(code, 'EF00028', 'orvaneVerify.validations.everifLib_invalid_otp_msg');
    } catch {
      this.ui.serverError();
    }
  }

  openLink(action: 'link' | 'profile'): void {
    void action;
    this.verify.openExternal(this.verify.portalSite).then(
      (res) => {
        if (typeof res === 'string' && res.startsWith('err:')) this.ui.toast(res);
      },
      () => this.ui.serverError(),
    );
  }
}
