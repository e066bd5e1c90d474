// The messages of the balance sheet, the accounts, Part A-OI and QD, and
// Schedules ICDS and GST, by field id.
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';
import { QD_LISTS } from '../../definition/sections/parta-qd';

export const BALANCE_TEXT = 'Sources of funds must be equal to Application of Funds in Schedule Balance Sheet';
export const TA = 'TradingAccount';
export const INTRADAY_ABOVE_TURNOVER = 'Income from Intraday Trading can not be more than Turnover from Intraday Trading in Schedule Trading Account';
export const FUTURES_ABOVE_TURNOVER =
  'Income from Futures & Options Trading  can not be more than Turnover from Futures & Options Trading in Schedule Trading Account';
export const QD_TOO_MANY_ROWS = 'Not more than 20 rows can be entered in this table of schedule Quantitative Details';
export const GSTIN_LAYOUT =
  'Invalid GSTIN. GSTIN format should be First 2 numeric, 5 Alphabets, next 4 numeric , next 1 Alphabet, then next 3 alphanumeric in schedule GST';

const empty = (text: string): FieldMessagesSpec => ({ b: { 0: text } });

const QD_CELLS: Record<string, string> = {
  ItemName: 'Please enter Item name in schedule Quantitative Details',
  UnitOfMeasure: 'Please select Unit of measure in schedule Quantitative Details',
  OpeningStock: 'Please enter Opening stock in schedule Quantitative Details',
  PurchaseQty: 'Please enter Purchase in schedule Quantitative Details',
  SaleQty: 'Please enter Sales in schedule Quantitative Details',
  PrevYrConsum: 'Please enter Consumption in schedule Quantitative Details',
  ClgStock: 'Please enter Closing stock in schedule Quantitative Details',
  AnyShortExces: 'Please enter Shortage/ excess in schedule Quantitative Details',
};
const RAW_ONLY = new Set(['PrevYrConsum']);

const GST = 'ScheduleGST.TurnoverGrsRcptForGSTIN';
const OI4 = 'PARTA_OI.MethodOfValClgStk';

export const ACCOUNTS_MESSAGES: Record<string, FieldMessagesSpec> = {
  'PARTA_BS.FundApply': { v: [BALANCE_TEXT] },
  [`${TA}.OtherOperatingRevenueDtls.OperatingRevenueName`]: empty('Please specify the nature in other operating revenue in Trading Account'),
  [`${TA}.OtherOperatingRevenueDtls.OperatingRevenueAmt`]: empty('Please enter the amount in other operating revenue in Trading Account'),
  [`${TA}.OtherIncDtls.NatureOfIncome`]: empty('Please enter nature of direct expenses in Trading Account'),
  [`${TA}.OtherIncDtls.Amount`]: empty('Please enter amount of other direct expenses in Trading Account'),
  [`${TA}.IncomeIntradayTrd`]: { b: { 0: 'Please enter profit/loss from Income from Intraday Trading in Schedule Trading Account' }, v: [INTRADAY_ABOVE_TURNOVER] },
  [`${TA}.IncomeFutureTrd`]: { b: { 0: 'Please enter profit/loss from Futures & Options Trading in Schedule Trading Account' }, v: [FUTURES_ABOVE_TURNOVER] },
  [`${OI4}.EffectOnPL`]: empty('Please enter the effect for Point 4 in schedule Part A Other Information'),
  [`${OI4}.DecProOrIncLossUs145_A`]: empty('Please enter the effect for Point 4 in schedule Part A Other Information'),
  ...Object.fromEntries(QD_LISTS.map((l) => [l, { v: [QD_TOO_MANY_ROWS] }])),
  ...Object.fromEntries(
    QD_LISTS.flatMap((l) =>
      Object.entries(QD_CELLS)
        .filter(([cell]) => !RAW_ONLY.has(cell) || l.includes('RawMaterial'))
        .map(([cell, text]) => [`${l}.${cell}`, empty(text)]),
    ),
  ),
  [`${GST}.GSTINNo`]: { b: { 0: 'Please enter the GSTIN No. in schedule GST', 3: 'Invalid GSTIN. GSTIN should be in alphanumeric digits' }, v: [GSTIN_LAYOUT] },
  [`${GST}.AmtTurnGrossRcptGSTIN`]: empty('Please enter the Value of Outward Supplies as per the GST return filed in schedule GST'),
};
