// TradingAccount: items 4 to 12d, revenue and closing stock less the direct
// costs and the cost of goods produced, with the intraday and F&O results.
const DUTIES_RECEIVED = [
  ['UnionExciseDuty', 'I. Union Excise duties'],
  ['ServiceTax', 'II. Service Tax'],
  ['VATorSaleTax', 'III. VAT/ Sales tax'],
  ['CentralGoodServiceTax', 'IV. Central Goods & Service Tax (CGST)'],
  ['StateGoodServiceTax', 'V. State Goods & Services Tax (SGST)'],
  ['IntegratedGoodServiceTax', 'VI. Integrated Goods & Services Tax (IGST)'],
  ['UnionTerrGoodServiceTax', 'VII. Union Territory Goods & Services Tax  (UTGST)'],
  ['OthDutyTaxCess', 'VIII. Any other duty, tax and cess'],
];
const DUTIES_PAID = [
  ['CustomDuty', 'i. Custom duty'],
  ['CounterVailDuty', 'ii. Counter veiling duty'],
  ['SplAddDuty', 'iii. Special additional duty'],
  ['UnionExciseDuty', 'iv. Union excise duty'],
  ['ServiceTax', 'v. Service Tax'],
  ['VATorSaleTax', 'vi. VAT/ Sales tax'],
  ['CentralGoodServiceTax', 'vii. Central Goods & Service Tax (CGST)'],
  ['StateGoodServiceTax', 'viii. State Goods & Services Tax (SGST)'],
  ['IntegratedGoodServiceTax', 'ix. Integrated Goods & Services Tax (IGST)'],
  ['UnionTerrGoodServiceTax', 'x. Union Territory Goods & Services Tax  (UTGST)'],
  ['OthDutyTaxCess', 'xi. Any other tax, paid or payable'],
];
/** The duty fields of items 4C and 10, below their `ExciseCustomsVAT` group. */
export const DUTIES_RECEIVED_IDS = DUTIES_RECEIVED.map(([id]) => id);
export const DUTIES_PAID_IDS = DUTIES_PAID.map(([id]) => id);

const lines = (rows: string[][], indent: string) => rows.map(([id, label]) => `${indent}${id} |  | i | amt |  |  |  |  | ${label}`).join('\n');

export const TABLE_TradingAccount = `
TradingAccount |  | o |  |  |  |  | tradingaccount | Part A - Trading Account
  TradingAccount_Gr3 | GROUP | o |  |  |  |  |  | Credits to Trading Account
    TradingAccount_Gr5 | GROUP | o |  |  |  |  | tradingaccount-tradingaccount_gr5 | 4. Revenue from operations
      TradingAccount_Gr7 | GROUP | o |  |  |  |  |  | A. Sales/ Gross receipts of business (net of returns and refunds and duty or tax, if any)
        SaleOfGoods |  | i | amt |  |  |  |  | i. Sale of goods
        SaleOfServices |  | i | amt |  |  |  |  | ii. Sale of services
        OtherOperatingRevenueDtls |  | a |  |  |  |  |  | iii. Other operating revenues (specify nature and amount)
          OperatingRevenueName |  | s! | 1..125 | @TEXT |  |  |  | Nature of other operating revenue
          OperatingRevenueAmt |  | i! | amt |  |  |  |  | Amount
        OperatingRevenueTotal |  | i! | amt |  |  |  |  | c.Total (iiia+iiib)
        SalesGrossReceiptsTotal |  | i! | amt |  |  |  |  | iv. Total(i+ii+iiic)
      GrossRcptFromProfession |  | i | amt |  |  |  |  | B. Gross receipts from Profession
      ExciseCustomsVAT |  | o |  |  |  |  |  | C. Duties, Taxes and cess received or receivable in respect of goods and services sold or supplied
${lines(DUTIES_RECEIVED, '        ')}
        TotExciseCustomsVAT |  | i! | amt |  |  |  |  | IX. Total (I + II + III + IV + V + VI + VII + VIII)
      TotRevenueFrmOperations |  | i! | amt |  |  |  |  | D. Total Revenue from operations (Aiv + B +Cix)
    ClsngStckOfFinishedStcks |  | i | amt |  |  |  |  | 5.Closing Stock of Finished Goods
    TardingAccTotCred |  | i! | amt |  |  |  |  | 6. Total of credits to Trading Account (4D + 5)
  OpngStckOfFinishedStcks |  | i | amt |  |  |  |  | 7. Opening Stock of Finished Goods
  Purchases |  | i | amt |  |  |  |  | 8. Purchases (net of refunds and duty or tax, if any)
  TradingAccount_Gr57 | GROUP | o |  |  |  |  |  | 9.Direct Expenses (9i + 9ii + 9iii)
    CarriageInward |  | i | amt |  |  |  |  | i. Carriage inward
    PowerAndFuel |  | i | amt |  |  |  |  | ii. Power and fuel
    OtherIncDtls |  | a |  |  |  |  |  | iii. Other direct expenses
      NatureOfIncome |  | s! | 1..125 | @TEXT |  |  |  | Nature of direct expenses
      Amount |  | i! | amt |  |  |  |  | Amount
    DirectExpensesTotal |  | i | amt |  |  |  |  | Total
    DirectExpenses |  | i! | amt |  |  |  |  | Direct Expenses (9i + 9ii + 9iii)
  DutyTaxPay |  | o |  |  |  |  |  | 10. Duties and taxes, paid or payable, in respect of goods and services purchased
    ExciseCustomsVAT |  | o |  |  |  |  |  | Duties and taxes paid or payable
${lines(DUTIES_PAID, '      ')}
      TotExciseCustomsVAT |  | i! | amt |  |  |  |  | xii. Total (10i + 10ii + 10iii + 10iv + 10v + 10vi + 10vii + 10viii + 10ix + 10x+10xi)
  GoodsCostPrdcdFrmMA |  | i | samt |  |  |  |  | 11. Cost of goods produced – Transferred from Manufacturing Account
  GrossProfitFrmBusProf |  | i | samt |  |  |  |  | 12. Gross Profit from Business/Profession - transferred to Profit and Loss account (6 − 7 − 8 − 9 − 10xii − 11)
  TurnoverIntradayTrd |  | i | amt |  |  |  |  | 12a. Turnover from Intraday Trading
  IncomeIntradayTrd |  | i | samt |  |  |  |  | 12b. Income from Intraday Trading - transferred to Profit and Loss account
  TurnoverFutureTrd |  | i | amt |  |  |  |  | 12c. Turnover from Futures & Options Trading
  IncomeFutureTrd |  | i | samt |  |  |  |  | 12d. Income from Futures & Options Trading - transferred to Profit and Loss account
`;
