import { Component, inject } from '@angular/core';
import { Router } from '@angular/router';
import { Title } from '@angular/platform-browser';
import { maskEmail, maskMobnum } from '../engine/pipes';
import { RootService } from '../root/root.service';
import { ScreenDialogsService } from '../screens/ui/screen-dialogs.service';
import { documentResultToast } from '../screens/dialogs';
import { PortalFilingService } from './portal-filing.service';
import { ackPdfRequest, itrvPdfRequest } from './payloads';
import { nowSuccessNoticeKey } from './verify-options';

// What the three closing pages share: the home button and the portal's PDFs.
abstract class ClosingPage {
  protected readonly root = inject(RootService);
  protected readonly portal = inject(PortalFilingService);
  private readonly dialogs = inject(ScreenDialogsService);
  private readonly router = inject(Router);
  busy = false;

  get profile(): Record<string, any> {
    return this.portal.profile ?? {};
  }

  goToDashboard(): void {
    this.router.navigateByUrl(`/foreturns-ay${this.portal.routingAy}/fo-file-itr-return-home`);
  }

  protected async download(kind: 'AckPDF' | 'VerificationPDF'): Promise<void> {
    const loader = this.dialogs.loader();
    this.busy = true;
    try {
      const f = this.portal.facts();
      const ack = String(this.root.ackNum ?? '');
      const result = await this.portal.document(kind, kind === 'AckPDF' ? ackPdfRequest(f, ack) : itrvPdfRequest(f, ack));
      const t = documentResultToast(result);
      this.dialogs.toast(t.message, t.icon, t.translateOptions);
    } finally {
      this.busy = false;
      loader.close();
    }
  }

  downloadItrv(): Promise<void> {
    return this.download('VerificationPDF');
  }
}

@Component({
  selector: 'lib-e-verify-now-success',
  standalone: false,
  template: `
    <section id="e-verify-now-success" class="container py-3">
      <div class="card p-3">
        <h3>{{ 'common.labels.successfully_submitted_now' | translate }}</h3>
        <p class="notice">{{ noticeKey | translate: contacts }}</p>
      </div>
      <div class="d-flex gap-2 mt-3">
        <button type="button" id="go-to-dashboard" class="btn btn-outline-primary" (click)="goToDashboard()">{{ 'common.buttons.go_to_dashboard' | translate }}</button>
        <button type="button" id="download-receipt" class="btn btn-primary" [disabled]="busy" (click)="downloadReceipt()">
          {{ 'common.buttons.download_reciept' | translate }}
        </button>
      </div>
    </section>
  `,
})
export class EVerifyNowSuccessComponent extends ClosingPage {
  get noticeKey(): string {
    return nowSuccessNoticeKey(this.profile);
  }
  get contacts(): Record<string, string> {
    const p = this.profile;
    const d = p['userDetails'] ?? {};
    return {
      mobNo: maskMobnum(p['mobNo']) ?? '',
      email: maskEmail(p['email']) ?? '',
      secMobNo: maskMobnum(d['secMobileNum']) ?? '',
      secEmail: maskEmail(d['secEmailId']) ?? '',
    };
  }
  downloadReceipt(): Promise<void> {
    return this.download('AckPDF');
  }
}

@Component({
  selector: 'lib-e-verify-later',
  standalone: false,
  template: `
    <section id="e-verify-later" class="container py-3">
      <div class="card p-3">
        <h3>{{ 'common.labels.successfully_submitted' | translate }}</h3>
        <p>{{ 'common.labels.verify_return_120days' | translate }}</p>
      </div>
      <div class="d-flex gap-2 mt-3">
        <button type="button" id="go-to-dashboard" class="btn btn-outline-primary" (click)="goToDashboard()">{{ 'common.buttons.go_to_dashboard' | translate }}</button>
        <button type="button" id="download-itrv" class="btn btn-primary" [disabled]="busy" (click)="downloadItrv()">{{ 'common.buttons.download_itrv' | translate }}</button>
      </div>
    </section>
  `,
})
export class EVerifyLaterComponent extends ClosingPage {}

@Component({
  selector: 'app-verify-via-itrv',
  standalone: false,
  template: `
    <section id="verify-via-itrv" class="container py-3">
      <h2>{{ 'common.headers.verify_ITRV' | translate }}</h2>
      <div class="card p-3 my-2">
        <h3>{{ 'common.labels.successfully_submitted_return_verify_via_itrV' | translate }}</h3>
        <p>{{ confirmationKey | translate: emails }}</p>
      </div>
      <div class="card p-3 my-2">
        <p>{{ 'common.labels.send_signed_itrV_to_WQK' | translate }}</p>
        <address>
          {{ 'common.labels.attachAddress' | translate }}<br />
          {{ 'common.labels.wqk_blr_address_line1' | translate }}<br />
          {{ 'common.labels.wqk_blr_address_line2' | translate }}<br />
          {{ 'common.labels.wqk_blr_address_line3' | translate }}
        </address>
        <p>{{ 'common.labels.itrv_return_processing_condition' | translate }}</p>
      </div>
      <div class="d-flex gap-2 mt-3">
        <button type="button" id="go-to-dashboard" class="btn btn-outline-primary" (click)="goToDashboard()">{{ 'common.buttons.go_to_dashboard' | translate }}</button>
        <button type="button" id="download-itrv" class="btn btn-primary" [disabled]="busy" (click)="downloadItrv()">{{ 'common.buttons.download_itrv' | translate }}</button>
      </div>
    </section>
  `,
})
export class VerifyViaITRVComponent extends ClosingPage {
  constructor() {
    super();
    inject(Title, { optional: true })?.setTitle(`${this.portal.formId} Verify Via ITR-V Success`);
  }
  get confirmationKey(): string {
    return this.profile['secEmailId'] ? 'common.labels.confirming_the_successful_submission2' : 'common.labels.confirming_the_successful_submission';
  }
  get emails(): Record<string, string> {
    return { priEmail: maskEmail(this.profile['priEmailId']) ?? '', secEmail: maskEmail(this.profile['secEmailId']) ?? '' };
  }
}
