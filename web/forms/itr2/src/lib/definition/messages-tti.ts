// Texts of Part B-TTI's checks (rules/part-b-tti): the rebate, the reliefs,
// the amount payable and the refund bank accounts.
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';

const CTL = 'PartB_TTI.ComputationOfTaxLiability';
const BANK = 'PartB_TTI.Refund.BankAccountDtls.AddtnlBankDetails';

export const TTI_TEXTS = {
  rebateAboveTax: 'Rebate u/s 87A cannot exceed tax payable',
  rebateNormalOnly:
    'Rebate under Section 87A will be available only on the income taxable at normal rates i.e. after exclusion of the income taxable at special rates under New Tax Regime',
  relief89Above: "This field can be zero but it cannot be more than the gross tax liability.'",
  form10E: 'Please ensure to submit Form 10E',
  reliefAbove: 'This field can be zero but it cant be negative and more than the gross tax liability.',
  payBeforeFiling: 'Please ensure that the taxes are paid before the submission of the return, else return shall be treated as defective.',
  addAccount: 'Please add atleast one account',
  nominate: 'Please select atleast one account in which you prefer to get your refund',
  ifsc: 'Please enter a valid IFSC in Schedule Part B TTI in point 18',
  othersNoRefund: 'Bank account with type “Others” cannot be selected for refund credit as its not eligible for refund.',
} as const;
const T = TTI_TEXTS;

export const TTI_MESSAGES: Record<string, FieldMessagesSpec> = {
  [`${CTL}.Rebate87A`]: { v: [T.rebateAboveTax], w: [T.rebateNormalOnly] },
  [`${CTL}.TaxRelief.Section89`]: { v: [T.relief89Above], w: [T.form10E] },
  [`${CTL}.TaxRelief.Section90`]: { v: [T.reliefAbove] },
  [`${CTL}.TaxRelief.Section91`]: { v: [T.reliefAbove] },
  'PartB_TTI.TaxPaid.BalTaxPayable': { w: [T.payBeforeFiling] },
  [BANK]: { v: [T.addAccount, T.nominate] },
  [`${BANK}.IFSCCode`]: { v: [T.ifsc] },
  [`${BANK}.UseForRefund`]: { v: [T.nominate, T.othersNoRefund] },
};
