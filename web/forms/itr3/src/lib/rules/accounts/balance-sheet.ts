// Part A-BS: every total the sum its label names, the net block floored at 0,
// the balance of the two sides on saving the application of funds, and item 6
// mandatory once the P&L holds presumptive or no-books receipts.
import { messagesOf, readers } from 'orvane-shared/lib/form-kit/check-kit';
import type { FormRuleContext, RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { BALANCE_TEXT } from './texts';
import { fieldsOf, under, type Total } from './totals';

const SRC = 'PARTA_BS.FundSrc';
const APP = 'PARTA_BS.FundApply';
export const NO_BOOKS_BS = 'PARTA_BS.NoBooksOfAccBS';
export const NO_BOOKS_AMOUNTS = fieldsOf(NO_BOOKS_BS, ['TotSundryDbtAmt', 'TotSundryCrdAmt', 'TotStkInTradAmt', 'CashBalAmt']);
export const NO_BOOKS_GROUP = ['PARTA_BS.PARTA_BS_Gr179', NO_BOOKS_BS, ...NO_BOOKS_AMOUNTS];

/** The P&L figures of a taxpayer without regular books: any of them above 0 asks for item 6. */
export const NO_BOOKS_TRIGGERS = [
  'PARTA_PL.PersumptiveInc44AD.GrsTrnOverOrReceipt',
  'PARTA_PL.PersumptiveInc44ADA.GrsReceipt',
  'PARTA_PL.TotalPrsumptvIncUs44EGoods',
  'PARTA_PL.NoBooksOfAccPL.GrossReceipt',
  'PARTA_PL.NoBooksOfAccPL.GrossReceiptPrf',
];

const RL = 'LoanFunds.SecrLoan.RupeeLoan';
const UL = 'LoanFunds.UnsecrLoan';
const INV = 'CurrAssetLoanAdv.CurrAsset.Inventories';
const CASH = 'CurrAssetLoanAdv.CurrAsset.CashOrBankBal';
const CL = 'CurrAssetLoanAdv.CurrLiabilitiesProv.CurrLiabilities';
const PR = 'CurrAssetLoanAdv.CurrLiabilitiesProv.Provisions';

const SOURCES: Record<string, Total> = {
  'PropFund.ResrNSurp.TotResrNSurp': { plus: fieldsOf('PropFund.ResrNSurp', ['RevResr', 'CapResr', 'StatResr', 'OthResr']) },
  'PropFund.TotPropFund': { plus: ['PropFund.PropCap', 'PropFund.ResrNSurp.TotResrNSurp'] },
  [`${RL}.TotRupeeLoan`]: { plus: fieldsOf(RL, ['FrmBank', 'FrmOthrs']) },
  'LoanFunds.SecrLoan.TotSecrLoan': { plus: ['LoanFunds.SecrLoan.ForeignCurrLoan', `${RL}.TotRupeeLoan`] },
  [`${UL}.TotUnSecrLoan`]: { plus: fieldsOf(UL, ['FrmBank', 'FrmOthrs']) },
  'LoanFunds.TotLoanFund': { plus: ['LoanFunds.SecrLoan.TotSecrLoan', `${UL}.TotUnSecrLoan`] },
  'Advances.TotalAdvances': { plus: fieldsOf('Advances', ['FromPrsn', 'FromOthers']) },
  TotFundSrc: { plus: ['PropFund.TotPropFund', 'DeferredTax', 'LoanFunds.TotLoanFund', 'Advances.TotalAdvances'] },
};

const APPLICATION: Record<string, Total> = {
  'FixedAsset.NetBlock': { plus: ['FixedAsset.GrossBlock'], minus: ['FixedAsset.Depreciation'], floorAtZero: true },
  'FixedAsset.TotFixedAsset': { plus: fieldsOf('FixedAsset', ['NetBlock', 'CapWrkProg']) },
  'Investments.LongTermInv.TotLongTermInv': { plus: fieldsOf('Investments.LongTermInv', ['GovtOthSecQuoted', 'GovOthSecUnQoted']) },
  'Investments.TradeInv.TotTradeInv': { plus: fieldsOf('Investments.TradeInv', ['EquityShares', 'PreferShares', 'Debenture']) },
  'Investments.TotInvestments': { plus: ['Investments.LongTermInv.TotLongTermInv', 'Investments.TradeInv.TotTradeInv'] },
  [`${INV}.TotInventries`]: { plus: fieldsOf(INV, ['StoresConsumables', 'RawMatl', 'StkInProcess', 'FinOrTradGood']) },
  [`${CASH}.TotCashOrBankBal`]: { plus: fieldsOf(CASH, ['CashinHand', 'BankBal']) },
  'CurrAssetLoanAdv.CurrAsset.TotCurrAsset': {
    plus: [`${INV}.TotInventries`, 'CurrAssetLoanAdv.CurrAsset.SndryDebtors', `${CASH}.TotCashOrBankBal`, 'CurrAssetLoanAdv.CurrAsset.OthCurrAsset'],
  },
  'CurrAssetLoanAdv.LoanAdv.TotLoanAdv': { plus: fieldsOf('CurrAssetLoanAdv.LoanAdv', ['AdvRecoverable', 'Deposits', 'BalWithRevAuth']) },
  'CurrAssetLoanAdv.TotCurrAssetLoanAdv': { plus: ['CurrAssetLoanAdv.CurrAsset.TotCurrAsset', 'CurrAssetLoanAdv.LoanAdv.TotLoanAdv'] },
  [`${CL}.TotCurrLiabilities`]: { plus: fieldsOf(CL, ['SundryCred', 'LiabForLeasedAsset', 'AccrIntonLeasedAsset', 'AccrIntNotDue']) },
  [`${PR}.TotProvisions`]: { plus: fieldsOf(PR, ['ITProvision', 'ELSuperAnnGratProvision', 'OthProvision']) },
  'CurrAssetLoanAdv.CurrLiabilitiesProv.TotCurrLiabilitiesProvision': { plus: [`${CL}.TotCurrLiabilities`, `${PR}.TotProvisions`] },
  'CurrAssetLoanAdv.NetCurrAsset': {
    plus: ['CurrAssetLoanAdv.TotCurrAssetLoanAdv'],
    minus: ['CurrAssetLoanAdv.CurrLiabilitiesProv.TotCurrLiabilitiesProvision'],
  },
  'MiscAdjust.TotMiscAdjust': { plus: fieldsOf('MiscAdjust', ['MiscExpndr', 'DefTaxAsset', 'AccumaltedLosses']) },
  TotFundApply: { plus: ['FixedAsset.TotFixedAsset', 'Investments.TotInvestments', 'CurrAssetLoanAdv.NetCurrAsset', 'MiscAdjust.TotMiscAdjust'] },
};

export const BS_TOTALS = { ...under(SRC, SOURCES), ...under(APP, APPLICATION) };

/** What the balance check and the item-6 rule read beyond their own field. */
export const BS_CHECK_READS = {
  [APP]: [`${APP}.TotFundApply`, `${SRC}.TotFundSrc`],
  ...Object.fromEntries(NO_BOOKS_GROUP.map((id) => [id, NO_BOOKS_TRIGGERS])),
};

export function balanceSheetChecks(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const m = messagesOf(ctx);
  const { n } = readers(ctx);
  const withoutBooks = () => NO_BOOKS_TRIGGERS.some((id) => n(id) > 0);
  return {
    // Exact, in whole rupees: a rupee's difference blocks the page.
    [APP]: { saveValidation: (e) => (n(`${APP}.TotFundApply`) !== n(`${SRC}.TotFundSrc`) ? m.saveError(e.name, BALANCE_TEXT) : '') },
    ...Object.fromEntries(NO_BOOKS_GROUP.map((id) => [id, { isMandatory: withoutBooks }])),
  };
}
