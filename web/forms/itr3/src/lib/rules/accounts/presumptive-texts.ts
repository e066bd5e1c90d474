// Message texts of the presumptive items 61 to 63 and the no-books item 64.
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';
import { PL } from './pl-ids';

export const AD = `${PL}.PersumptiveInc44AD`;
export const ADA = `${PL}.PersumptiveInc44ADA`;
export const AD_ROWS = `${PL}.NatOfBus44AD`;
export const ADA_ROWS = `${PL}.NatOfBus44ADA`;
export const AE_ROWS = `${PL}.NatOfBus44AE`;
export const CARRIAGES = `${PL}.GoodsDtlsUs44AE`;
export const NB = `${PL}.NoBooksOfAccPL`;
export const AD_GROUP = `${PL}.PARTA_PL_Gr269`;
export const ADA_GROUP = `${PL}.PARTA_PL_Gr293`;

const SCH = 'in schedule Profit and Loss A/c';
const OFFER = 'Please offer income through Schedules Manufacturing A/c, Trading A/c, Profit & Loss and Balance Sheet';
const OFFER_PL = 'Please offer income through Schedules Profit & Loss and Balance Sheet.';
const AUDIT_ADA = 'It is mandatory to have a tax audit under section 44AB since your turnover is exceeding specified limits. Presumptive section u/s 44ADA is not applicable to you.';

export const PT = {
  // 44AD
  bank3Crore: `Since gross turnover or gross receipts exceeds  3 crore, you are not eligible to avail the provisions of Section 44AD. ${OFFER}.`,
  bankBelowIncome: `Invalid presumptive income under 44AD, as 61(iA) is less than 61(iiA) ${SCH}.`,
  bank2Crore: `Since gross turnover or gross receipts exceeds 2 crore, you are not eligible to avail the provisions of Section 44AD. ${OFFER}`,
  cash3Crore: `Since gross turnover or gross receipts exceeds 3  crore, you are not eligible to avail the provisions of Section 44AD. ${OFFER}`,
  cashBelowIncome: 'Invalid presumptive income under 44AD, as sum of 61(iB)+61(iC) is less than 61(iiB)',
  cashShare: 'Presumptive Taxation u/s 44AD is not applicable to you since receipts in cash and any other mode [61(iB)+61(iC)] is more than 5%.',
  otherShare: `Presumptive Taxation u/s 44AD is not applicable to you since receipts in cash and any other mode [61(iB)+61(iC)] is more than 5%. ${OFFER}.`,
  turnover: 'Presumptive section u/s 44AD is not applicable to you.',
  bankIncomeAbove: `61(ii)(a) can not be greater than 61(i)(a) ${SCH}`,
  bankIncomeBelow: "'Since the income is less than 6% of 61(i)(a),you are not entitled to avail the benefit of section 44AD",
  bankIncomeEmpty: "'Since the income is less than 6% of 61(i)(a),you are not entitled to avail the benefit of section 44AD'",
  otherIncomeAbove: `61(iiB) can not be greater than 61(iB) & 61(iC) ${SCH}`,
  otherIncomeBelow: 'Since the income is less than 8% of 61(iB) & 61(iC) you are not entitled to avail the benefit of section 44AD',
  adCode: `Please select Business code from the drop down ${SCH}`,
  // 44ADA
  adaBank: AUDIT_ADA,
  adaCash: `${AUDIT_ADA} ${OFFER_PL}`,
  adaCashShare: 'Presumptive Taxation u/s 44ADA is not applicable to you since receipts in cash and any other mode [62(iB)+ 62(iC)] is more than 5%.',
  adaOtherShare: 'Presumptive Taxation u/s 44ADA is not applicable to you since receipts in cash and any other mode [62(iB)+62(iC)] is more than 5%.',
  adaIncomeAbove: `62(ii) should not be greater than 62(i) ${SCH} in 44ADA`,
  adaIncomeBelow: 'If the income is less than 50% of 62(i), you are not eligible to avail the provisions of Section 44ADA',
  adaReceiptsBelowIncome: `Invalid presumptive income under 44ADA, as 62(i) is less than 62(ii) ${SCH} in 44ADA`,
  adaAuditCash: `If Gross Receipts are more than Rs.5000000 and cash receipts are more than 5% of total receipts, it is mandatory to have a tax audit under 44AB. Presumptive section u/s 44ADA is not applicable to you. ${OFFER_PL}`,
  adaAudit75: `If Gross Receipts are more than Rs.7500000, it is mandatory to have a tax audit under 44AB. Presumptive section u/s 44ADA is not applicable to you. ${OFFER_PL}`,
  adaCode: `Please select Business code from the drop down ${SCH} in 44ADA`,
  // 44AE
  heavy: `It is mandatory to maintain books of accounts and have a tax audit under 44AB ${SCH} in 44AE`,
  light: 'It is mandatory to maintain books of accounts and have a tax audit under 44AB',
  registration: 'Same registration no. cannot be entered more than one time.',
  tonnage: 'Tonnage capacity of goods carriage cannot exceed  100 MT in point 63 of schedule P&L',
  months: `Total of no. of months cannot exceed 120 ${SCH} in 44AE`,
  aeCode: `Please select Business code from the drop down ${SCH} in 44AE`,
  // 64
  expenses: `In order to claim Expenses, Gross Profit must be greater than zero ${SCH}`,
  grossProfit: `Gross Profit cannot exceed the Gross Receipts ${SCH}`,
} as const;

const listTexts = (table: string, code: string, end: string): Record<string, FieldMessagesSpec> => ({
  [`${table}.${code}`]: { b: { 0: `Please select  Business code from the drop down ${SCH}${end}` } },
  [`${table}.NameOfBusiness`]: { b: { 0: `Please enter Name of Business ${SCH}${end}`, 2: `Name of the business cannot be more than 75 characters ${SCH}${end}` } },
  [`${table}.Description`]: { b: { 2: `Description cannot be more than 75 characters ${SCH}${end}` } },
});

export const PRESUMPTIVE_MESSAGES: Record<string, FieldMessagesSpec> = {
  ...listTexts(AD_ROWS, 'CodeAD', ''),
  ...listTexts(ADA_ROWS, 'CodeADA', ' in 44ADA'),
  ...listTexts(AE_ROWS, 'CodeAE', ' in 44AE'),
  [`${AD}.GrsTrnOverBank`]: { v: [PT.bank3Crore, PT.bankBelowIncome, PT.bank2Crore] },
  [`${AD}.GrsTotalTrnOverInCash`]: { v: [PT.cash3Crore, PT.cashBelowIncome, PT.cashShare] },
  [`${AD}.GrsTrnOverAnyOthMode`]: { v: [PT.cash3Crore, PT.cashBelowIncome, PT.otherShare] },
  [`${AD}.GrsTrnOverOrReceipt`]: { v: [PT.turnover] },
  [`${AD}.PersumptiveInc44AD6Per`]: { b: { 0: PT.bankIncomeEmpty }, v: [PT.bankIncomeAbove, PT.bankIncomeBelow] },
  [`${AD}.PersumptiveInc44AD8Per`]: { b: { 0: PT.otherIncomeBelow }, v: [PT.otherIncomeAbove, PT.otherIncomeBelow] },
  [AD]: { v: [PT.adCode] },
  [`${ADA}.GrsTrnOverBank44ADA`]: { v: [PT.adaBank] },
  [`${ADA}.GrsTotalTrnOverInCash44ADA`]: { v: [PT.adaCash, PT.adaCashShare] },
  [`${ADA}.GrsTrnOverAnyOthMode44ADA`]: { v: [PT.adaCash, PT.adaOtherShare] },
  [`${ADA}.TotPersumptiveInc44ADA`]: { b: { 0: PT.adaIncomeBelow }, v: [PT.adaIncomeAbove, PT.adaIncomeBelow] },
  [`${ADA}.GrsReceipt`]: { v: [PT.adaReceiptsBelowIncome, PT.adaAuditCash, PT.adaAudit75] },
  [ADA]: { v: [PT.adaCode] },
  [`${CARRIAGES}.PresumptiveIncome`]: { v: [PT.heavy, PT.light] },
  [`${CARRIAGES}.RegNumberGoodsCarriage`]: { v: [PT.registration] },
  [`${CARRIAGES}.TonnageCapacity`]: {
    b: { 0: 'Please enter the tonnage capacity of goods carriage(in MT) in Point 63 of schedule P&L', 2: PT.tonnage },
    v: [PT.tonnage],
    w: [PT.tonnage],
  },
  [`${CARRIAGES}.HoldingPeriod`]: { b: { 0: 'Please enter Period of Holding in Point 63 of schedule P&L' } },
  [`${CARRIAGES}.OwnedLeasedHiredFlag`]: { b: { 0: `Please Select an option from the drop down whether goods carriage is owned/leased/hired ${SCH} in 44AE` } },
  [`${PL}.TotalNumOfMonths`]: { b: { 2: PT.months }, v: [PT.months] },
  [CARRIAGES]: { v: [PT.aeCode] },
  [`${NB}.Expenses`]: { v: [PT.expenses] },
  [`${NB}.ExpensesPrf`]: { v: [PT.expenses] },
  [`${NB}.NetProfit`]: { v: [PT.grossProfit] },
};
