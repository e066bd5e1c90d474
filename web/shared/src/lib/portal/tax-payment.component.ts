import { Component, Injectable, OnInit, inject } from '@angular/core';
import { Router } from '@angular/router';
import { MAT_DIALOG_DATA, MatDialog, MatDialogRef } from '@angular/material/dialog';
import { PaymentHandOff } from '../engine/services/map.service';
import { ScreenDialogsService } from '../screens/ui/screen-dialogs.service';
import { DialogResult } from '../screens/dialogs';
import { PortalFilingService } from './portal-filing.service';
import { paymentPageURL, PayLaterRow, payLaterRows, taxSummaryRoute } from './tax-payment';
import { sharedRoute } from '../flow/flow-nav';

export interface PayNowData {
  scheduleID: string;
}

// The notice before the portal's payment page opens in the default browser.
@Component({
  selector: 'lib-e-pay-now-redirect-dialog',
  standalone: false,
  template: `
    <div id="e-pay-now-redirect" class="p-3">
      <span tabindex="0" class="visually-hidden"></span>
      <button type="button" id="pay-now-close" class="btn-close float-end" aria-label="Close" (click)="cancel()"></button>
      <h3>{{ 'labels.e_pay_redirect' | translate }}</h3>
      <p>{{ 'labels.e_pay_content' | translate }}</p>
      <div class="d-flex gap-2 justify-content-end">
        <button type="button" id="pay-now-cancel" class="btn btn-outline-primary" (click)="cancel()">{{ 'buttons.cancel' | translate }}</button>
        <button type="button" id="pay-now-continue" class="btn btn-primary" (click)="continue()">{{ 'buttons.continue' | translate }}</button>
      </div>
    </div>
  `,
})
export class EPayNowRedirectDialogComponent {
  private readonly ref = inject<MatDialogRef<EPayNowRedirectDialogComponent, DialogResult>>(MatDialogRef);
  readonly data = inject<PayNowData>(MAT_DIALOG_DATA, { optional: true });
  private readonly portal = inject(PortalFilingService);
  private readonly dialogs = inject(ScreenDialogsService);

  // The notice stays open either way, so the user can try again or cancel.
  async continue(): Promise<void> {
    const result = await this.portal.openExternal(paymentPageURL(this.portal.environment.masterApi));
    if (String(result).includes('err:')) this.dialogs.toast(String(result), 'error');
  }

  cancel(): void {
    this.ref.close({ event: 'false' });
  }
}

/** Opens the pay-now notice for the page with the given id. */
export function openPayNow(dialog: MatDialog, scheduleID: string) {
  return dialog.open<EPayNowRedirectDialogComponent, PayNowData, DialogResult>(EPayNowRedirectDialogComponent, {
    width: '30%',
    data: { scheduleID },
  });
}

// Pay later and pay now as the forms' tax summary pages reach them.
@Injectable({ providedIn: 'root' })
export class PortalPaymentService implements PaymentHandOff {
  private readonly dialog = inject(MatDialog);
  private readonly router = inject(Router);
  private readonly portal = inject(PortalFilingService);

  goToEPayLater(_pageId: string): void {
    this.router.navigateByUrl(sharedRoute(this.portal.routingAy, 'fo-e-pay-later'));
  }

  goToEpayNow(pageId: string): void {
    openPayNow(this.dialog, pageId);
  }
}

// The amounts still payable when the user chose to pay later.
@Component({
  selector: 'lib-e-pay-later',
  standalone: false,
  template: `
    <section id="e-pay-later" class="container py-3">
      <!-- Announced in the page's words only: no machine text such as the browser's identification. -->
      <span class="visually-hidden" aria-live="polite" id="pay-later-announce">{{ formId }} {{ 'common.headers.e_pay_later' | translate }}</span>
      <h2>{{ 'common.headers.e_pay_later' | translate }}</h2>
      <div class="card p-3 my-2">
        <h4>{{ 'common.labels.amount_payable' | translate }}</h4>
        @for (r of rows; track r.field) {
          <div class="d-flex justify-content-between pay-later-row">
            <span>{{ r.label | translate }}</span><output [attr.data-field]="r.field">{{ amount(r) }}</output>
          </div>
        }
      </div>
      <div class="card p-3 my-2">
        <p>{{ 'common.addn_text.epay_later_desc1' | translate }}</p>
        <p>{{ 'common.addn_text.epay_later_desc2' | translate }}</p>
        <p>{{ 'common.addn_text.epay_later_desc3' | translate }}</p>
      </div>
      <div class="alert alert-warning d-flex justify-content-between align-items-center">
        <span>{{ 'common.addn_text.epay_later_warn' | translate }}</span>
        <button type="button" id="pay-now" class="btn btn-primary" (click)="payNow()">{{ 'common.buttons.pay_now' | translate }}</button>
      </div>
      <div class="d-flex gap-2">
        <button type="button" id="to-tax-summary" class="btn btn-outline-primary" (click)="taxSummary()">{{ 'common.buttons.tax_summary' | translate }}</button>
        <button type="button" id="pay-later-proceed" class="btn btn-primary" (click)="proceed()">{{ 'common.buttons.proceed' | translate }}</button>
      </div>
    </section>
  `,
})
export class EPayLaterComponent implements OnInit {
  private readonly portal = inject(PortalFilingService);
  private readonly dialog = inject(MatDialog);
  private readonly router = inject(Router);
  rows: PayLaterRow[] = [];
  private values = new Map<string, unknown>();

  get formId(): string {
    return this.portal.formId;
  }

  // The figures as they stand when the page is entered.
  ngOnInit(): void {
    this.rows = payLaterRows(this.formId);
    for (const r of this.rows) this.values.set(r.field, this.portal.read(r.field));
  }

  amount(r: PayLaterRow): string {
    const v = this.values.get(r.field);
    const n = Number(v);
    return v === undefined || v === null || v === '' || !Number.isFinite(n) ? '' : n.toLocaleString('en-IN');
  }

  payNow(): void {
    openPayNow(this.dialog, 'TaxSummaryDetails');
  }

  taxSummary(): void {
    this.router.navigateByUrl(taxSummaryRoute(this.formId, this.portal.routingAy));
  }

  proceed(): void {
    this.router.navigateByUrl(sharedRoute(this.portal.routingAy, 'fo-preview-submit-form'));
  }
}
