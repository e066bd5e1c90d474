import { paymentPageURL, payLaterRows, taxSummaryRoute } from './tax-payment';

describe('tax payment hand-off', () => {
  it.each([['https://p.example/qvz', 'https://p.example/qvz/foservices/#/e-pay-tax-prelogin/user-details'], ['http://127.0.0.1:1/qvz/', 'http://127.0.0.1:1/qvz/foservices/#/e-pay-tax-prelogin/user-details']])(
    'payment page under %s', (base, url) => expect(paymentPageURL(base)).toBe(url));
  it.each([
    ['ITR1', 'TaxSummaryDetails.Amount_Payable.BalTaxPayable', '/foreturns-ay26/fo-orvane-form1/taxsummarydetails'],
    ['ITR4', 'TaxSummaryDetails.Amount_Payable.BalTaxPayable', '/foreturns-ay26/fo-orvane-form4/taxsummarydetails'],
    ['ITR2', 'PartB_TTI.TaxPaid.BalTaxPayable', '/foreturns-ay26/fo-orvane-form2/fo-schedules-summary'],
    ['ITR3', 'PartB_TTI.TaxPaid.BalTaxPayable', '/foreturns-ay26/fo-orvane-form3/fo-schedules-summary'],
  ])('%s reads %s and goes back to %s', (formId, balance, route) => {
    expect(payLaterRows(formId).map((r) => r.field)[2]).toBe(balance);
    expect(taxSummaryRoute(formId, '26')).toBe(route);
  });
});
