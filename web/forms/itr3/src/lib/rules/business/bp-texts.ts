// The messages of Schedule BP, as the user reads them.
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';
import { L } from './bp-lines';

export const BP_TEXTS = {
  exemptIncome: "In schedule BP Amount of exempt income reduced from Profits and Gains of Business and Profession does not tally with income offered in schedule EI'",
  dividendChange: "Amount mentioned in this field plus 'A.5c - Dividend Income' cannot be more than the amount of Dividend income mentioned in the Sl. No. 14(iii) of Part A Profit & loss account",
  dividendTotal: 'Total amount mentioned in A.3d(i) - Dividend Income and A.5c(i) - Dividend Income cannot be more than the amount of Dividend income mentioned in the Sl. No. 14(iii) of Part A Profit & loss account',
  exemptDividend: "'Amount mentioned in this field plus A.3d- Dividend Income'' cannot be more than the amount of Dividend income mentioned in the Sl. No. 14(iii) of Part A Profit & loss account'",
  nature: 'Please specify the nature in schedule BP',
  amount: 'Please enter the amount in schedule BP',
  esrMinimum: 'Value at Sl. No. 24(e) of Schedule BP cannot be less than the sum of positive values of Col (2-3) from Sl. No. (i) to (ix) of Schedule ESR',
  businessAnswer: "Please select option as 'Yes' at Sl.no.A19(b) of Part A General as there is Business income / loss",
  clause: 'Please select the option from the drop down at Sl No 49 in schedule BP',
};

export const BP_MESSAGES: Record<string, FieldMessagesSpec> = {
  [L.l5d]: { v: [BP_TEXTS.exemptIncome] },
  [L.dividend3d]: { v: [BP_TEXTS.dividendChange, BP_TEXTS.dividendTotal] },
  [L.dividend5c]: { v: [BP_TEXTS.exemptDividend] },
  [`${L.rows5c}.OperatingRevenueName`]: { b: { 0: BP_TEXTS.nature }, v: [BP_TEXTS.nature] },
  [`${L.rows5c}.OperatingRevenueAmt`]: { b: { 0: BP_TEXTS.amount } },
  [L.l24e]: { v: [BP_TEXTS.esrMinimum] },
  [L.l48]: { v: [BP_TEXTS.businessAnswer] },
  [L.clause49]: { b: { 0: BP_TEXTS.clause, 4: BP_TEXTS.clause } },
};
