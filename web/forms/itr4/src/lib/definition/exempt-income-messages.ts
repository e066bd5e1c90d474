// The texts of the exempt-income rows.
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';
import { EI } from '../rules/exempt-income.ids';

const AMOUNT = 'Please enter Amount of exempt income';
const ONE_QUARTER = 'Exemption allowed to the extent it does not exceed twenty-five per cent of the amount of contributions made by him;';

export const EXEMPT_INCOME_MESSAGES: Record<string, FieldMessagesSpec> = {
  [EI.category]: { b: { 0: 'Please select category from the drop down in Exempt Income' } },
  [EI.subCategory]: {
    b: { 0: 'Please select sub-category from the drop down in Exempt Income' },
    v: ["Since new tax regime is selected,exempt income u/s 10(32)-Minor child's income cannot be claimed"],
    w: [
      'Exemption is allowed to the extent such income does not exceed one thousand five hundred rupees in respect of each minor child whose income is so includible',
      'The exemption under 10(26) is available only to certain categories of tax payers in NER and Ladakh',
      'The exemption under 10(26AAA) is available only to certain categories of Sikkimese tax payers',
      'Exemption allowed to the extent it does not exceed sixty per cent of the total amount payable  at the time of such closure or opting out of the scheme',
      'Exemption allowed to the extent that it does not exceed sixty per cent. of the individual corpus',
      ONE_QUARTER,
      ONE_QUARTER,
    ],
  },
  [EI.amount]: { b: { 0: AMOUNT }, v: ['If sec 10(1) agricultural income is more than Rs 5000/- then use ITR 3 or 5', AMOUNT] },
  [EI.description]: {
    v: [
      'Please enter the relevant Circular for sub-category “Income exempt as per QMVX Circular” in Schedule EI',
      "Please enter the relevant Notification No. for other exempt income for sub-category 'Income exempt as per QMVX Notification' in Schedule EI",
      "Please enter the relevant Act/Section reference for other exempt income for sub-category 'Receipts not in the nature of income' in Schedule EI",
    ],
  },
};
