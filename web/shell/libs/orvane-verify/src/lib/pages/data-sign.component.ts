import { Component, ElementRef, EventEmitter, Input, OnDestroy, OnInit, Output, ViewChild, inject } from '@angular/core';
import { OrvaneUtilService } from 'orvane-util';
import { ChainOutcome, runChain } from '../logic/chain';
import { DscVerificationData } from '../logic/handover';
import { maskData } from '../logic/mask';
import { firstCode, firstDesc, hasMessages, validationKey } from '../logic/replies';
import {
  CertificateEntry,
  SigningLeg,
  certificateListFirst,
  certificateListLast,
  dscValidationBody,
  signFirst,
  signLast,
  tokenListFirst,
  tokenListLast,
} from '../logic/requests';
import { OrvaneVerifyService } from '../orvane-verify.service';
import { VerifyFlowService } from '../ui/verify-flow.service';
import { VerifyUiService } from '../ui/verify-ui.service';

// The signing form: token, certificate and token password. The password is
// read from its input when signing and is kept nowhere else.
@Component({
  selector: 'lib-data-sign',
  standalone: false,
  template: `
    <div id="data-sign">
      <h3>{{ 'orvaneVerify.headers.data_Sign' | translate }}</h3>
      @if (errorBar) {
        <div class="alert alert-danger" role="alert" id="dsc-error-bar">{{ errorBar | translate: errorParams }}</div>
      }
      <label for="dsc-token">{{ 'orvaneVerify.labels.provider' | translate }}</label>
      <select id="dsc-token" class="form-select" [value]="tokenName" (change)="chooseToken($any($event.target).value)">
        <option value="" [selected]="!tokenName"></option>
        @for (t of tokens; track t) { <option [value]="t" [selected]="t === tokenName">{{ t }}</option> }
      </select>
      <label for="dsc-certificate">{{ 'orvaneVerify.labels.certificate' | translate }}</label>
      <select id="dsc-certificate" class="form-select" (change)="chooseCertificate($any($event.target).value)">
        <option value="" [selected]="certIndex < 0"></option>
        @for (c of certificates; track $index) { <option [value]="$index" [selected]="$index === certIndex">{{ c.certificateName }}</option> }
      </select>
      <label for="dsc-password">{{ 'orvaneVerify.labels.providerPassword' | translate }}</label>
      <div class="input-group">
        <input #password id="dsc-password" class="form-control" [type]="showPassword ? 'text' : 'password'"
          autocomplete="off" (input)="passwordFilled = !!password.value" />
        <button type="button" class="btn btn-outline-secondary" (click)="showPassword = !showPassword"
          [attr.aria-label]="showPassword ? 'hide' : 'show'"><span class="material-icons" aria-hidden="true">{{ showPassword ? 'visibility_off' : 'visibility' }}</span></button>
      </div>
      <div class="mt-3">
        <button type="button" class="btn btn-outline-primary me-2" id="dsc-cancel" (click)="cancel()">{{ 'orvaneVerify.buttons.cancel' | translate }}</button>
        <button type="button" class="btn btn-primary" id="dsc-sign" [disabled]="!canSign" (click)="sign()">{{ 'orvaneVerify.buttons.sign' | translate }}</button>
      </div>
    </div>`,
})
export class DataSignComponent implements OnInit, OnDestroy {
  @Input({ required: true }) data!: DscVerificationData;
  @Output() cancelled = new EventEmitter<void>();
  @ViewChild('password') private passwordInput?: ElementRef<HTMLInputElement>;

  private readonly verify = inject(OrvaneVerifyService);
  private readonly util = inject(OrvaneUtilService);
  private readonly ui = inject(VerifyUiService);
  private readonly flow = inject(VerifyFlowService);

  tokens: string[] = [];
  tokenName = '';
  certificates: CertificateEntry[] = [];
  certIndex = -1;
  passwordFilled = false;
  showPassword = false;
  errorBar = '';
  errorParams: Record<string, unknown> = {};
  private working = false;

  get canSign(): boolean {
    return !!this.tokenName && this.certIndex >= 0 && this.passwordFilled && !this.working;
  }

  private get isPreLogin(): boolean {
    return !this.util.getLoggedIn();
  }

  ngOnInit(): void {
    this.tokenName = '';
    void this.fetchTokens();
  }

  ngOnDestroy(): void {
    this.clearPassword();
  }

  private clearPassword(): void {
    if (this.passwordInput) this.passwordInput.nativeElement.value = '';
    this.passwordFilled = false;
    this.showPassword = false;
  }

  private chain(first: object, leg: SigningLeg, last: (data: string) => object): Promise<ChainOutcome> {
    return runChain({
      first: () => this.verify.portal('dscSaveEntity', first as Record<string, unknown>, this.data.pan),
      middle: (reply) => this.verify.signing(leg, reply),
      last: (d) => this.verify.portal('dscSaveEntity', last(d) as Record<string, unknown>, this.data.pan),
    });
  }

  // Shows what stopped a chain; true when it finished.
  private settled(o: ChainOutcome): o is { kind: 'done'; reply: any } {
    if (o.kind === 'noPortalReply') this.ui.serverError();
    if (o.kind === 'signingError') this.showError(o.message);
    return o.kind === 'done';
  }

  private showError(text: string, params: Record<string, unknown> = {}): void {
    this.errorBar = text;
    this.errorParams = params;
  }

  private async fetchTokens(): Promise<void> {
    this.errorBar = '';
    try {
      const o = await this.ui.busy(() =>
        this.chain(tokenListFirst(this.isPreLogin), 'ListToken', (d) => tokenListLast(d, this.isPreLogin)),
      );
      if (!this.settled(o)) return;
      if (!Array.isArray(o.reply?.tokenList)) {
        this.ui.serverError();
        return;
      }
      this.tokens = o.reply.tokenList.map(String);
    } catch {
      this.ui.serverError();
    }
  }

  async chooseToken(name: string): Promise<void> {
    this.tokenName = name;
    this.certificates = [];
    this.certIndex = -1;
    if (!name) return;
    this.errorBar = '';
    try {
      const o = await this.ui.busy(() =>
        this.chain(certificateListFirst(name, this.isPreLogin), 'ListCertificate', (d) => certificateListLast(d, this.isPreLogin)),
      );
      if (!this.settled(o) || this.tokenName !== name) return;
      if (!Array.isArray(o.reply?.certificateList)) {
        this.ui.serverError();
        return;
      }
      this.certificates = o.reply.certificateList.map((c: any) => ({
        certificateName: String(c?.certificateName ?? ''),
        certificateId: String(c?.certificateId ?? ''),
        commonName: String(c?.commonName ?? ''),
        certClass: String(c?.certClass ?? ''),
      }));
    } catch {
      this.ui.serverError();
    }
  }

  chooseCertificate(index: string): void {
    this.certIndex = index === '' ? -1 : Number(index);
  }

  async sign(): Promise<void> {
    if (!this.canSign) return;
    const choice = { tokenName: this.tokenName, certificate: this.certificates[this.certIndex] };
    const password = this.passwordInput?.nativeElement.value ?? '';
    this.working = true;
    this.errorBar = '';
    let signed: any;
    try {
      const o = await this.ui.busy(() =>
        this.chain(signFirst(this.data, choice, password, this.isPreLogin), 'PKCSSign', (d) =>
          signLast(this.data, choice, d, this.isPreLogin),
        ),
      );
      if (!this.settled(o)) return;
      if (hasMessages(o.reply)) {
        this.showError(validationKey(firstCode(o.reply)), {
          contactPan: maskData(this.data.verifierPan, 'pan'),
          userInformation: this.data.foreignEmailId,
        });
        return;
      }
      signed = o.reply;
    } catch {
      this.ui.serverError();
      return;
    } finally {
      this.working = false;
      // Signed or not, the password goes; the user types it again to retry.
      this.clearPassword();
    }
    await this.validate(String(signed?.ackNum ?? ''));
  }

  private async validate(ackNum: string): Promise<void> {
    try {
      const r = await this.verify.portal('validateDsc', dscValidationBody(this.data, ackNum), this.data.pan);
      if (firstCode(r) === 'DATA_INSERTION_SUCCESS_FLAG') {
        await this.flow.finish(this.data, { ackNum, transactionNo: r?.transactionNo }, 'DSC');
        return;
      }
      this.showError(firstDesc(r));
    } catch {
      this.ui.serverError();
    }
  }

  cancel(): void {
    this.clearPassword();
    this.cancelled.emit();
  }
}
