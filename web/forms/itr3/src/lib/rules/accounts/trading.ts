// The manufacturing and trading accounts: the cost of goods produced carried
// to item 11, the gross profit (a loss below 0), the two lists' totals and the
// intraday and futures-and-options pairs of turnover and income.
import { messagesOf, readers } from 'orvane-shared/lib/form-kit/check-kit';
import { num, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { DUTIES_PAID_IDS, DUTIES_RECEIVED_IDS } from '../../definition/sections/trading-account';
import { FUTURES_ABOVE_TURNOVER, INTRADAY_ABOVE_TURNOVER, TA } from './texts';
import { fieldsOf, under, type Total } from './totals';

const MA = 'ManufacturingAccount';
const OI = 'OpeningInventory';

const MANUFACTURING: Record<string, Total> = {
  [`${OI}.OpngInvntryTotal`]: { plus: fieldsOf(OI, ['OpngStckRawMat', 'OpngStckWrkinPrgrs']) },
  [`${OI}.DirectExpenses`]: { plus: fieldsOf(OI, ['CarriageInward', 'PowerAndFuel', 'OthDirectExpenses']) },
  [`${OI}.TotalFactoryOverheads`]: {
    plus: fieldsOf(OI, ['IndirectWages', 'FactoryRentAndRates', 'FactoryInsurance', 'FactoryFuelAndPower', 'FactoryGeneralExpenses', 'DeprctnOfFactoryMachinery']),
  },
  [`${OI}.TotalDebtsManfctrngAcc`]: { plus: fieldsOf(OI, ['OpngInvntryTotal', 'Purchases', 'DirectWages', 'DirectExpenses', 'TotalFactoryOverheads']) },
  'ClosingStock.ClsngStckTotal': { plus: fieldsOf('ClosingStock', ['ClsngStckRawMaterial', 'ClsngStckWrkInPrgrs']) },
  CostOfGoodsPrdcd: { plus: [`${OI}.TotalDebtsManfctrngAcc`], minus: ['ClosingStock.ClsngStckTotal'] },
};

const PAID = 'DutyTaxPay.ExciseCustomsVAT';
const TRADING: Record<string, Total> = {
  OperatingRevenueTotal: { plus: [{ rows: 'OtherOperatingRevenueDtls', col: 'OperatingRevenueAmt' }] },
  SalesGrossReceiptsTotal: { plus: ['SaleOfGoods', 'SaleOfServices', 'OperatingRevenueTotal'] },
  'ExciseCustomsVAT.TotExciseCustomsVAT': { plus: fieldsOf('ExciseCustomsVAT', DUTIES_RECEIVED_IDS) },
  TotRevenueFrmOperations: { plus: ['SalesGrossReceiptsTotal', 'GrossRcptFromProfession', 'ExciseCustomsVAT.TotExciseCustomsVAT'] },
  TardingAccTotCred: { plus: ['TotRevenueFrmOperations', 'ClsngStckOfFinishedStcks'] },
  DirectExpensesTotal: { plus: [{ rows: 'OtherIncDtls', col: 'Amount' }] },
  DirectExpenses: { plus: ['CarriageInward', 'PowerAndFuel', 'DirectExpensesTotal'] },
  [`${PAID}.TotExciseCustomsVAT`]: { plus: fieldsOf(PAID, DUTIES_PAID_IDS) },
  GrossProfitFrmBusProf: {
    plus: ['TardingAccTotCred'],
    minus: ['OpngStckOfFinishedStcks', 'Purchases', 'DirectExpenses', `${PAID}.TotExciseCustomsVAT`, 'GoodsCostPrdcdFrmMA'],
  },
};

export const ACCOUNT_TOTALS = {
  ...under(MA, MANUFACTURING),
  ...under(TA, TRADING),
  // Item 11 is the manufacturing account's item 3, copied.
  [`${TA}.GoodsCostPrdcdFrmMA`]: { plus: [`${MA}.CostOfGoodsPrdcd`] },
};

/** Each pair: turnover, income, the message of an income above the turnover. */
const PAIRS = [
  [`${TA}.TurnoverIntradayTrd`, `${TA}.IncomeIntradayTrd`, INTRADAY_ABOVE_TURNOVER],
  [`${TA}.TurnoverFutureTrd`, `${TA}.IncomeFutureTrd`, FUTURES_ABOVE_TURNOVER],
] as const;

export const PAIR_CHECK_READS = Object.fromEntries(PAIRS.flatMap(([turnover, income]) => [[turnover, [income]], [income, [turnover]]]));

export function tradingPairRules(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const m = messagesOf(ctx);
  const { n } = readers(ctx);
  return Object.fromEntries(
    PAIRS.flatMap(([turnover, income, above]) => [
      // A loss (an income below 0) asks for no turnover.
      [turnover, { isMandatory: () => n(income) > 0 }],
      [income, { isMandatory: () => n(turnover) > 0, checks: (e) => (num(e.value) > n(turnover) ? m.error(e.name, above) : undefined) }],
    ]),
  );
}
