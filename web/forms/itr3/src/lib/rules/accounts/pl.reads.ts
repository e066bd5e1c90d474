// What the profit and loss account's and the presumptive items' formulas and
// checks read.
import { addressReads } from 'orvane-shared/lib/form-kit/address-rules';
import { declareReads } from 'orvane-shared/lib/form-kit/reads';
import { BAD_PAN, EMP, NR_GROUP, NR_ROWS, NR_TOTAL, PL, RESIDENCE, STATUS } from './pl-ids';
import { BAD_DEBTOR_ADDRESS } from './pl-texts';
import { plTotals, ROW_SUMS } from './pl.rules';
import { AD, AD_GROUP, AD_ROWS, ADA, ADA_GROUP, ADA_ROWS, AE_ROWS, CARRIAGES, NB } from './presumptive-texts';

const plain = (p: string) => p.replace(/^-/, '');
const AD_LINES = ['GrsTrnOverBank', 'GrsTotalTrnOverInCash', 'GrsTrnOverAnyOthMode'].map((f) => `${AD}.${f}`);
const AD_INCOMES = ['PersumptiveInc44AD6Per', 'PersumptiveInc44AD8Per'].map((f) => `${AD}.${f}`);
const ADA_LINES = ['GrsTrnOverBank44ADA', 'GrsTotalTrnOverInCash44ADA', 'GrsTrnOverAnyOthMode44ADA'].map((f) => `${ADA}.${f}`);
const ADA_OPEN = [STATUS, RESIDENCE];
const CARRIAGE_INCOME = [CARRIAGES, `${CARRIAGES}.PresumptiveIncome`];

const formula: Record<string, string[]> = {
  ...Object.fromEntries(Object.entries(plTotals()).map(([id, parts]) => [id, parts.map(plain)])),
  ...Object.fromEntries(
    Object.entries(ROW_SUMS).map(([id, sum]) => [id, [sum.table, `${sum.table}.${sum.column}`, ...(sum.plus ?? [])]]),
  ),
  // 44AD: a non-resident's lines are 0.
  ...Object.fromEntries([AD_LINES[0], AD_LINES[2], ...AD_INCOMES].map((id) => [id, [RESIDENCE]])),
  [`${AD}.GrsTrnOverOrReceipt`]: AD_LINES,
  [`${AD}.TotPersumptiveInc44AD`]: AD_INCOMES,
  [`${ADA}.GrsReceipt`]: [...ADA_LINES, ...ADA_OPEN],
  [`${ADA}.TotPersumptiveInc44ADA`]: ADA_OPEN,
  [`${PL}.TotalNumOfMonths`]: [CARRIAGES, `${CARRIAGES}.HoldingPeriod`],
  [`${PL}.TotalPrsumptvIncUs44EGoods`]: CARRIAGE_INCOME,
  [`${PL}.TotalPrsumptvIncUs44E`]: CARRIAGE_INCOME,
  ...Object.fromEntries(
    ['', 'Prf'].flatMap((x) => [
      [`${NB}.GrossReceipt${x}`, [`${NB}.GrsRcptAccPayeeOrBankMode${x}`, `${NB}.GrsRcptOtherMode${x}`]],
      [`${NB}.NetProfit${x}`, [`${NB}.GrossProfit${x}`, `${NB}.Expenses${x}`]],
    ]),
  ),
  [`${NB}.TotBusinessProfession`]: [`${NB}.NetProfit`, `${NB}.NetProfitPrf`],
};

const checks: Record<string, string[]> = {
  [`${EMP}.AnyCompPaidToNonRes`]: [`${EMP}.TotEmployeeComp`],
  [`${EMP}.AmtPaidToNonRes`]: [`${EMP}.AnyCompPaidToNonRes`],
  [`${PL}.GrossProfit`]: [`${PL}.TurnverFrmSpecActivity`],
  [`${PL}.Expenditure`]: [`${PL}.TurnverFrmSpecActivity`],
  [NR_GROUP]: [RESIDENCE],
  [NR_ROWS]: [RESIDENCE],
  [`${NR_ROWS}.Section`]: [RESIDENCE],
  [`${NR_ROWS}.GrossReceipt`]: [`${NR_ROWS}.NetProfit`],
  [`${NR_ROWS}.NetProfit`]: [`${NR_ROWS}.GrossReceipt`, `${NR_ROWS}.Section`],
  [`${NR_TOTAL}.GrossReceipt`]: [NR_ROWS, `${NR_ROWS}.GrossReceipt`, `${NR_ROWS}.NetProfit`],
  [`${NR_TOTAL}.NetProfit`]: [NR_ROWS, `${NR_ROWS}.GrossReceipt`, `${NR_ROWS}.NetProfit`],
  [`${BAD_PAN}.PAN`]: [`${BAD_PAN}.Aadhaar`],
  [`${BAD_PAN}.Aadhaar`]: [`${BAD_PAN}.PAN`],
  [AD_GROUP]: [RESIDENCE],
  [AD_ROWS]: [RESIDENCE],
  [AD_LINES[0]]: [...AD_LINES, AD_INCOMES[0], RESIDENCE],
  [AD_LINES[1]]: [...AD_LINES, AD_INCOMES[1]],
  [AD_LINES[2]]: [...AD_LINES, AD_INCOMES[1], RESIDENCE],
  [`${AD}.GrsTrnOverOrReceipt`]: AD_LINES,
  [AD_INCOMES[0]]: [AD_LINES[0], RESIDENCE],
  [AD_INCOMES[1]]: [AD_LINES[1], AD_LINES[2], RESIDENCE],
  [AD]: [...AD_LINES, `${AD_ROWS}.CodeAD`],
  [ADA_GROUP]: ADA_OPEN,
  [ADA_ROWS]: ADA_OPEN,
  ...Object.fromEntries(ADA_LINES.map((id) => [id, ADA_LINES])),
  [`${ADA}.GrsReceipt`]: [...ADA_LINES, ...ADA_OPEN, `${ADA}.TotPersumptiveInc44ADA`],
  [`${ADA}.TotPersumptiveInc44ADA`]: [...ADA_LINES, ...ADA_OPEN],
  [ADA]: [...ADA_LINES, ...ADA_OPEN, `${ADA_ROWS}.CodeADA`],
  [`${CARRIAGES}.PresumptiveIncome`]: [`${CARRIAGES}.TonnageCapacity`, `${CARRIAGES}.HoldingPeriod`],
  [`${CARRIAGES}.RegNumberGoodsCarriage`]: [CARRIAGES],
  [`${PL}.TotalNumOfMonths`]: [`${CARRIAGES}.HoldingPeriod`],
  [CARRIAGES]: [`${AE_ROWS}.CodeAE`, `${CARRIAGES}.PresumptiveIncome`],
  [`${NB}.Expenses`]: [`${NB}.GrossProfit`],
  [`${NB}.ExpensesPrf`]: [`${NB}.GrossProfitPrf`],
  [`${NB}.NetProfit`]: [`${NB}.GrossReceipt`, `${NB}.GrossProfit`],
};

// A field's own check is run anyway: it does not re-check itself.
const others = (m: Record<string, string[]>) => Object.fromEntries(Object.entries(m).map(([id, r]) => [id, r.filter((x) => x !== id)]));

export const PL_READS = declareReads('ITR3', { formula: others(formula), checks: others(checks) });
export const BAD_DEBTOR_READS = declareReads('ITR3', addressReads(BAD_DEBTOR_ADDRESS));
