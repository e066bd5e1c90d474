// The pay-later figures of each form and the address of the portal's payment page.

import { recordModelOf } from '../engine/form-constants';

export const PAYMENT_PAGE_PATH = '/foservices/#/e-pay-tax-prelogin/user-details';

/** The payment page for users who are not logged in, under the portal base. */
export function paymentPageURL(masterApi: unknown): string {
  return String(masterApi ?? '').replace(/\/+$/, '') + PAYMENT_PAGE_PATH;
}

export interface PayLaterRow {
  label: string;
  field: string;
}

export function payLaterRows(formId: string): PayLaterRow[] {
  const section = recordModelOf(formId) === 'section';
  return [
    {
      label: 'common.labels.amount_payable_tottaxplusintrstpay_dummy2',
      field: section ? 'TaxSummaryDetails.Amount_Payable.TotTaxPlusIntrstPay_Dummy2' : 'PartB_TTI.ComputationOfTaxLiability.AggregateTaxInterestLiability',
    },
    {
      label: 'common.labels.amount_payable_totaltaxespaid_dummy2',
      field: section ? 'TaxSummaryDetails.Amount_Payable.TotalTaxesPaid_Dummy2' : 'PartB_TTI.TaxPaid.TaxesPaid.TotalTaxesPaid',
    },
    {
      label: 'common.labels.amount_payable_baltaxpayable',
      field: section ? 'TaxSummaryDetails.Amount_Payable.BalTaxPayable' : 'PartB_TTI.TaxPaid.BalTaxPayable',
    },
  ];
}

/** Where "Tax Summary" leads back to. */
export function taxSummaryRoute(formId: string, routingAy: string): string {
  const n = formId.replace(/^ITR/, '');
  const page = recordModelOf(formId) === 'section' ? 'taxsummarydetails' : 'fo-schedules-summary';
  return `/foreturns-ay${routingAy}/fo-orvane-form${n}/${page}`;
}
