// The ids of the financial particulars (E11 to E25) and the GST turnover rows.
const FP = 'Disclosure_Exempt_Income.FinanclPartclrOfBusiness.';
const GST = 'Disclosure_Exempt_Income.TurnoverGrsRcptForGSTINObj.';

export const FP_LIABILITIES = ['PartnerMemberOwnCapital', 'SecuredLoans', 'UnSecuredLoans', 'Advances', 'SundryCreditors', 'OthrCurrLiab'].map((k) => FP + k);
export const FP_ASSETS = ['FixedAssets', 'Investments', 'Inventories', 'SundryDebtors', 'BalWithBanks', 'CashInHand', 'LoansAndAdvances', 'OtherAssets'].map(
  (k) => FP + k,
);
/** E15, E19, E20, E21 and E22: asked for whenever the business has bank, cash, 44ADA or 44AE figures. */
export const FP_REQUIRED = ['SundryCreditors', 'Inventories', 'SundryDebtors', 'BalWithBanks', 'CashInHand'].map((k) => FP + k);

export const FPG = {
  section: 'Disclosure_Exempt_Income',
  group: 'Disclosure_Exempt_Income.FinanclPartclrOfBusiness',
  totalLiabilities: FP + 'TotCapLiabilities',
  totalAssets: FP + 'TotalAssets',
  gstGroup: 'Disclosure_Exempt_Income.TurnoverGrsRcptForGSTINObj',
  gstRows: GST + 'TurnoverGrsRcptForGSTIN',
  gstin: GST + 'TurnoverGrsRcptForGSTIN.GSTINNo',
  gstAmount: GST + 'TurnoverGrsRcptForGSTIN.AmtTurnGrossRcptGSTIN',
  gstTotal: GST + 'TotalTurnoverGrsRcptGSTIN',
} as const;

/** Above this GST turnover a return of this form is questioned. */
export const GST_TURNOVER_LIMIT = 30000000;
