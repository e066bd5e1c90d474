import { Component, EventEmitter, Input, OnInit, Output, inject } from '@angular/core';
import { Router } from '@angular/router';
import { OrvaneUtilService } from 'orvane-util';
import { DscVerificationData } from '../logic/handover';
import { ackNumberValid } from '../logic/methods';
import { signerTypeBody } from '../logic/requests';
import { OrvaneVerifyService } from '../orvane-verify.service';
import { VerifyUiService } from '../ui/verify-ui.service';

// Verification with a digital signature certificate: consent, then the signing form.
@Component({
  selector: 'lib-dsc-verification',
  standalone: false,
  templateUrl: './dsc-verification.component.html',
})
export class DscVerificationComponent implements OnInit {
  @Input() embedded = false;
  @Output() back = new EventEmitter<void>();

  private readonly verify = inject(OrvaneVerifyService);
  private readonly util = inject(OrvaneUtilService);
  private readonly ui = inject(VerifyUiService);
  private readonly router = inject(Router);

  data: DscVerificationData | null = null;
  ackValid = false;
  emailSigner = false;
  consent = false;
  signing = false;
  notice: '' | 'redirect' | 'offline' = '';

  get verifierPan(): string {
    return this.data?.verifierPan ?? '';
  }

  ngOnInit(): void {
    this.data = this.verify.getDscVerificationData();
    this.ackValid = !!this.data && ackNumberValid(this.data.ackNum);
    const d = this.data;
    if (!d) return;
    const body = signerTypeBody(d.pan, !this.util.getLoggedIn());
    this.ui
      .busy(() => this.verify.portal('checkDscUserType', body, d.pan))
      .then((r) => (this.emailSigner = !!r?.foreignDirector))
      .catch(() => this.ui.serverError());
  }

  continue(): void {
    if (this.consent && this.ackValid) this.signing = true;
  }

  // Cancel on the signing form: consent again, lists fetched anew on Continue.
  cancelSigning(): void {
    this.signing = false;
    this.consent = false;
  }

  goBack(): void {
    if (this.embedded) this.back.emit();
    else void this.router.navigate(['/eVerify']);
  }

  private open(url: string): void {
    this.verify.openExternal(url).then(
      (res) => {
        if (typeof res === 'string' && res.startsWith('err:')) this.ui.toast(res);
      },
      () => this.ui.serverError(),
    );
  }

  openHelp(): void {
    const lang = this.util.translationLang;
    const url = this.verify.dscHelpPage;
    this.open(lang && lang !== 'en' ? url.replace('/help', '/' + lang + '/help') : url);
  }

  openUtility(): void {
    this.open(this.verify.signingUtilityPage);
  }

  askRedirect(): void {
    this.notice = navigator.onLine ? 'redirect' : 'offline';
  }

  confirmRedirect(): void {
    this.notice = '';
    this.openUtility();
  }
}
