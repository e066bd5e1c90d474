// The tax summary page of a form: taxable income, tax payable and what is
// still to pay or to be refunded, and the way on: preview and submit always,
// with pay now or later beside it while the figures read when the page opens
// leave tax payable. Each
// form gives its tables and route (`form`, `registration`) and names
// `TAX_SUMMARY_TEMPLATE` as its component's template.
import { Directive, Injector, OnInit, inject } from '@angular/core';
import { Router } from '@angular/router';
import { Title } from '@angular/platform-browser';
import { JSONService } from '../../engine/services/json.service';
import { MapService, type PaymentHandOff } from '../../engine/services/map.service';
import { paymentHandOff } from './payment-hand-off';
import { getMapKey } from '../../engine/paths';
import { formLabelKey } from '../../engine/messages';
import type { FieldTable, JTreeNode } from '../../engine/types';
import type { RootService } from '../../root/root.service';
import { findNode, screenLayout, type LayoutItem } from '../../form-kit/screen-layout';
import { formatAmount, summaryHeading } from '../tax-summary-texts';

export { TAX_SUMMARY_TEMPLATE } from './tax-summary.template';

/** This page's id, under which it computes and hands payments on. */
export const TAX_SUMMARY_PAGE = 'TaxSummaryDetails';
export const BALANCE_ID = 'TaxSummaryDetails.Amount_Payable.BalTaxPayable';
export const REFUND_ID = 'TaxSummaryDetails.Amount_Payable.Refund';

export interface TaxSummaryForm {
  formId: string;
  tree: JTreeNode;
  fields: FieldTable;
  datePattern: string;
  /** The form library's route below the year ("fo-orvane-form1"). */
  route: string;
  /** Window title. */
  title: string;
  /** Fields the page leaves out. */
  hidden?: ReadonlySet<string>;
  /** Info notes by field: translation keys. */
  infoNotes?: Readonly<Record<string, string>>;
}

const CARDS = [
  { key: 'calc_taxable_income', id: 'TaxSummaryDetails.Calculation_Taxable_Income' },
  { key: 'calc_tax_payable', id: 'TaxSummaryDetails.Calculation_Taxable_Payable' },
  { key: 'amount_payable_refund', id: 'TaxSummaryDetails.Amount_Payable' },
];

@Directive()
export abstract class TaxSummaryBase implements OnInit {
  protected abstract readonly form: TaxSummaryForm;
  protected abstract readonly registration: { root: RootService };
  private readonly router = inject(Router);
  private readonly title = inject(Title);
  private readonly injector = inject(Injector);

  balance = 0;
  refund = 0;
  cards: Array<{ key: string; items: LayoutItem[] }> = [];

  ngOnInit(): void {
    this.title.setTitle(this.form.title);
    this.engine.initFunction(TAX_SUMMARY_PAGE);
    this.balance = Number(this.engine.record.getJsonDataByKey(BALANCE_ID)) || 0;
    this.refund = Number(this.engine.record.getJsonDataByKey(REFUND_ID)) || 0;
    this.cards = CARDS.map((c) => {
      const node = findNode(this.form.tree, c.id);
      return { key: this.sk(c.key), items: node ? screenLayout(node, this.form.fields, this.form.datePattern) : [] };
    });
  }

  private get engine() {
    return JSONService.engine;
  }

  /** A key of the form's screen texts. */
  sk(key: string): string {
    return `${this.form.formId.toLowerCase()}.screens.${key}`;
  }

  labelKey(id: string): string {
    return formLabelKey(this.form.formId, id);
  }

  get heading() {
    return summaryHeading(this.balance, this.refund, `${this.form.formId.toLowerCase()}.screens`);
  }

  get amountText(): string {
    return formatAmount(this.heading.amount);
  }

  shown(id: string): boolean {
    if (this.form.hidden?.has(getMapKey(id))) return false;
    return this.engine.isAvailable(id, this.engine.record.getJsonDataByKey(id));
  }

  infoNote(id: string): string | undefined {
    return this.form.infoNotes?.[getMapKey(id)];
  }

  amount(id: string): string {
    const meta = this.form.fields.get(getMapKey(id));
    const v = this.engine.record.getJsonDataByKey(id);
    return meta?.DataType === 'integer' || meta?.DataType === 'number' ? formatAmount(Number(v) || 0) : String(v ?? '');
  }

  private get base(): string {
    return `/foreturns-ay${this.registration.root.routingAy || '26'}`;
  }

  backToSummary(): void {
    const crumbs = MapService.breadCrumbs;
    if (crumbs.length > 1) crumbs.splice(1);
    void this.router.navigateByUrl(`${this.base}/${this.form.route}/fo-schedules-summary`);
  }

  private get payment(): PaymentHandOff {
    return paymentHandOff(this.injector);
  }

  payNow(): void {
    this.payment.goToEpayNow(TAX_SUMMARY_PAGE);
  }

  payLater(): void {
    this.payment.goToEPayLater(TAX_SUMMARY_PAGE);
  }

  previewAndSubmit(): void {
    void this.router.navigateByUrl(`${this.base}/fo-orvane-shared/fo-preview-submit-form`);
  }
}
