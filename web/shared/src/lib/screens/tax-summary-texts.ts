// English texts of the tax summary page, which each form writes under
// "<form>.screens".
export const TAX_SUMMARY_TEXTS: Record<string, string> = {
  payment_heading: "You need to make a payment of ₹ {{amount}}",
  refund_heading: "You are eligible for a refund of ₹ {{amount}}",
  view_tax_summary: "Please view your tax summary details and proceed further",
  calc_taxable_income: "Calculation of Your Taxable Income",
  calc_tax_payable: "Calculation of Tax Payable",
  amount_payable_refund: "Amount Payable/Refund",
  back_to_summary: "Back to Summary",
  pay_now: "Pay Now",
  pay_later: "Pay Later",
  preview_submit: "Preview and Submit Your Return",
};

/** The heading's key and amount: a refund above 0, else the balance payable (also 0). */
export function summaryHeading(balance: number, refund: number, screenTexts: string): { key: string; amount: number } {
  return refund > 0 ? { key: `${screenTexts}.refund_heading`, amount: refund } : { key: `${screenTexts}.payment_heading`, amount: balance };
}

/** An amount as the page shows it: Indian digit grouping, at most 6 fraction digits. */
export const formatAmount = (n: number) => n.toLocaleString('en-IN', { maximumFractionDigits: 6 });

/**
 * The line a tax page shows of what the record holds: the refund when one is due, else the amount payable,
 * else that nothing is owed (keys of the shared texts, the amount as the page shows amounts).
 */
export function taxDueLine(payable: number, refund: number): { key: string; amount: string } {
  if (refund > 0) return { key: 'common.labels.tax_refund_due', amount: formatAmount(refund) };
  if (payable > 0) return { key: 'common.labels.tax_amount_payable', amount: formatAmount(payable) };
  return { key: 'common.labels.tax_nothing_due', amount: '0' };
}
