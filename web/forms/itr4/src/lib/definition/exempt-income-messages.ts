// The texts of the exempt-income rows.
import type { FieldMessagesSpec } from '../../../../../shared/src/lib/form-kit/table-format';
import { EI } from '../rules/exempt-income.ids';

const AMOUNT = 'Please enter Amount of exempt income';

export const EXEMPT_INCOME_MESSAGES: Record<string, FieldMessagesSpec> = {
  [EI.category]: { b: { 0: 'Please select category from the drop down in Exempt Income' } },
  [EI.subCategory]: {
    b: { 0: 'Please select sub-category from the drop down in Exempt Income' },
    v: ["Since new tax regime is selected,exempt income u/s 10(32)-Minor child's income cannot be claimed"],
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
