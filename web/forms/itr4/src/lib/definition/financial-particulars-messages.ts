// The texts of the financial particulars and the GST turnover rows.
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';
import { FPG, FP_REQUIRED } from '../rules/financial-particulars.ids';

const REQUIRED_TEXTS = [
  "Please enter amount in 'Sundry creditors'",
  "Please enter amount in 'Inventories '",
  "Please enter amount in 'Sundry debtors'",
  "Please enter amount in 'Balance with Banks'",
  "Please enter amount in 'Cash-in-hand'",
];
const OVER_3_CRORE = 'As per GST, your total turnover exceeds 3 Cr, please check if you are eligible for ITR-4';

export const FINANCIAL_PARTICULARS_MESSAGES: Record<string, FieldMessagesSpec> = {
  ...Object.fromEntries(FP_REQUIRED.map((id, i) => [id, { b: { 0: REQUIRED_TEXTS[i]! } }])),
  [FPG.gstin]: {
    b: { 3: "'Invalid GSTIN. GSTIN format should be First 2 numeric, 5 Alphabets, next 4 numeric , next 1 Alphabet, then next 3 alphanumeric" },
  },
  [FPG.gstAmount]: { b: { 0: "Please enter the Value of Outward Supplies as per the GST return filed'." }, v: [OVER_3_CRORE] },
  [FPG.gstTotal]: { v: [OVER_3_CRORE] },
};
