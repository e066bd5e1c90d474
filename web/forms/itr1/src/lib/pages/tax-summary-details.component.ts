// The tax summary: taxable income, tax payable and what is still to pay or
// to be refunded, and the way on (pay now or later, or preview and submit).
import { Component, Injector, OnInit, inject } from '@angular/core';
import { Router } from '@angular/router';
import { Title } from '@angular/platform-browser';
import { JSONService } from '../../../../../shared/src/lib/engine/services/json.service';
import { MapService, PaymentHandOff } from '../../../../../shared/src/lib/engine/services/map.service';
import { PortalPaymentService } from '../../../../../shared/src/lib/portal/tax-payment.component';
import { ScreenDialogsService } from '../../../../../shared/src/lib/screens/ui/screen-dialogs.service';
import { getMapKey } from '../../../../../shared/src/lib/engine/paths';
import { jTreeITR1, staticMapITR1 } from '../definition/itr1-definition';
import { PATTERNS } from '../definition/code-lists';
import { findNode, screenLayout, LayoutItem } from '../../../../../shared/src/lib/form-kit/screen-layout';
import { labelKey } from '../screens/itr1-screens';
import { Itr1RegistrationService } from '../registration/itr1-registration.service';

/** This page's id, under which it computes and hands payments on. */
const PAGE_ID = 'TaxSummaryDetails';
export const BALANCE_ID = 'TaxSummaryDetails.Amount_Payable.BalTaxPayable';
export const REFUND_ID = 'TaxSummaryDetails.Amount_Payable.Refund';
const CARDS = [
  { key: 'itr1.screens.calc_taxable_income', ids: ['TaxSummaryDetails.Calculation_Taxable_Income'] },
  { key: 'itr1.screens.calc_tax_payable', ids: ['TaxSummaryDetails.Calculation_Taxable_Payable'] },
  { key: 'itr1.screens.amount_payable_refund', ids: ['TaxSummaryDetails.Amount_Payable'] },
];

/** The heading's key and amount: a refund above 0, else the balance payable (also 0). */
export function summaryHeading(balance: number, refund: number): { key: string; amount: number } {
  return refund > 0 ? { key: 'itr1.screens.refund_heading', amount: refund } : { key: 'itr1.screens.payment_heading', amount: balance };
}

export const formatAmount = (n: number) => n.toLocaleString('en-IN', { maximumFractionDigits: 6 });

@Component({
  selector: 'app-taxsummarydetails',
  standalone: false,
  template: `
    <section id="tax-summary" class="container py-3">
      <h2 id="tax-summary-heading">{{ heading.key | translate: { amount: amountText } }}</h2>
      <p>{{ 'itr1.screens.view_tax_summary' | translate }}</p>
      @for (card of cards; track card.key) {
        <div class="card p-3 my-2 summary-card">
          <h3>{{ card.key | translate }}</h3>
          @for (item of card.items; track item.id) {
            @if (item.kind === 'heading') {
              <h4 class="mt-2">{{ labelKey(item.id) | translate }}</h4>
            } @else if (item.kind === 'field' && available(item.id)) {
              <div class="d-flex justify-content-between summary-row">
                <span>{{ labelKey(item.id) | translate }}</span>
                <output [id]="item.id" [attr.name]="item.id">{{ amount(item.id) }}</output>
              </div>
            }
          }
        </div>
      }
      <div class="d-flex gap-2 mt-3">
        <button type="button" id="back-to-summary" class="btn btn-outline-primary" (click)="backToSummary()">{{ 'itr1.screens.back_to_summary' | translate }}</button>
        @if (balance > 0) {
          <button type="button" id="pay-now" class="btn btn-primary" (click)="payNow()">{{ 'itr1.screens.pay_now' | translate }}</button>
          <button type="button" id="pay-later" class="btn btn-outline-primary" (click)="payLater()">{{ 'itr1.screens.pay_later' | translate }}</button>
        } @else {
          <button type="button" id="preview-and-submit" class="btn btn-primary" (click)="previewAndSubmit()">{{ 'itr1.screens.preview_submit' | translate }}</button>
        }
      </div>
    </section>`,
})
export class TaxSummaryDetailsComponent implements OnInit {
  private readonly router = inject(Router);
  private readonly title = inject(Title);
  private readonly registration = inject(Itr1RegistrationService);
  private readonly dialogs = inject(ScreenDialogsService, { optional: true });
  private readonly injector = inject(Injector);
  labelKey(id: string): string {
    return labelKey(id);
  }

  balance = 0;
  refund = 0;
  cards: Array<{ key: string; items: LayoutItem[] }> = [];

  ngOnInit(): void {
    this.title.setTitle(' ITR1 Tax Summary');
    this.engine.initFunction(PAGE_ID);
    this.balance = Number(this.engine.record.getJsonDataByKey(BALANCE_ID)) || 0;
    this.refund = Number(this.engine.record.getJsonDataByKey(REFUND_ID)) || 0;
    this.cards = CARDS.map((c) => ({
      key: c.key,
      items: c.ids.flatMap((id) => {
        const node = findNode(jTreeITR1, id);
        return node ? screenLayout(node, staticMapITR1, PATTERNS['DATE']) : [];
      }),
    }));
  }

  private get engine() {
    return JSONService.engine;
  }

  get heading() {
    return summaryHeading(this.balance, this.refund);
  }

  get amountText(): string {
    return formatAmount(this.heading.amount);
  }

  available(id: string): boolean {
    return this.engine.isAvailable(id, this.engine.record.getJsonDataByKey(id));
  }

  amount(id: string): string {
    const meta = staticMapITR1.get(getMapKey(id));
    const v = this.engine.record.getJsonDataByKey(id);
    return meta?.DataType === 'integer' || meta?.DataType === 'number' ? formatAmount(Number(v) || 0) : String(v ?? '');
  }

  private get base(): string {
    return `/foreturns-ay${this.registration.root.routingAy || '26'}`;
  }

  backToSummary(): void {
    const crumbs = MapService.breadCrumbs;
    if (crumbs.length > 1) crumbs.splice(1);
    void this.router.navigateByUrl(`${this.base}/fo-orvane-form1/fo-schedules-summary`);
  }

  /**
   * The engine's payment hand-off. The portal pages set it once loaded; a
   * return resumed straight into this page has not loaded them yet, so their
   * service is asked for here.
   */
  private get payment(): PaymentHandOff {
    return MapService.paymentHandOff ?? this.injector.get(PortalPaymentService);
  }

  payNow(): void {
    this.payment.goToEpayNow(PAGE_ID);
  }

  payLater(): void {
    this.payment.goToEPayLater(PAGE_ID);
  }

  previewAndSubmit(): void {
    void this.router.navigateByUrl(`${this.base}/fo-orvane-shared/fo-preview-submit-form`);
  }
}
