import type { FormEngine } from 'orvane-shared/lib/engine/engine';
import { pairsOf } from 'orvane-shared/lib/engine/formulas';
import { wholePassITR3, elem, messageText, ruleOf, typedPassITR3 } from '../engine-testing';
import { NO_BOOKS_AMOUNTS } from './balance-sheet';
import { BALANCE_TEXT, FUTURES_ABOVE_TURNOVER, GSTIN_LAYOUT, INTRADAY_ABOVE_TURNOVER, QD_TOO_MANY_ROWS } from './texts';

type Inputs = Record<string, unknown>;
const SRC = 'PARTA_BS.FundSrc';
const APP = 'PARTA_BS.FundApply';
const CUR = `${APP}.CurrAssetLoanAdv`;
const MA = 'ManufacturingAccount';
const TA = 'TradingAccount';
const OI = 'PARTA_OI';
const ICDS = 'ScheduleICDS';
const GST = 'ScheduleGST.TurnoverGrsRcptForGSTIN';
const FS = 'PartA_GEN1.FilingStatus';
const KEYS = ['PARTA_BS', MA, TA, OI, 'PARTA_QD', ICDS, 'ScheduleGST'];

const read = (e: FormEngine, id: string) => e.record.getJsonDataByKey(id);
const figures = (e: FormEngine, want: Record<string, unknown>) => Object.fromEntries(Object.keys(want).map((id) => [id, read(e, id) ?? null]));
const change = (e: FormEngine, id: string, v: unknown) => messageText(String(ruleOf(e, id).changeValidation(elem(id, v))[0] ?? ''));
const save = (e: FormEngine, id: string, v: unknown = '') => messageText(String(ruleOf(e, id).saveValidation(elem(id, v)) ?? ''));
const mandatory = (e: FormEngine, id: string) => ruleOf(e, id).isMandatory(elem(id));
const mandatoryText = (id: string) => messageText(`form.errors.${id.replace(/\.\d+\./g, '.').toLowerCase().replace(/\./g, '_')}.basic.0`);

const stockRow = (closing: number) => ({ ItemName: 'Rice', UnitOfMeasure: '102', OpeningStock: 10, PurchaseQty: 5, SaleQty: 3, ClgStock: closing, AnyShortExces: 0 });
const icdsItem = (inc: number, dec: number) => ({ IncreaseInProfit: inc, DecreaseInProfit: dec });

// Each case: its inputs and the figures they must give.
const CASES: Array<[string, Inputs, Record<string, unknown>]> = [
  ['depreciation 1,20,000 on a gross block of 1,00,000', {
    [`${APP}.FixedAsset.GrossBlock`]: 100000, [`${APP}.FixedAsset.Depreciation`]: 120000, [`${APP}.FixedAsset.CapWrkProg`]: 30000,
  }, { [`${APP}.FixedAsset.NetBlock`]: 0, [`${APP}.FixedAsset.TotFixedAsset`]: 30000, [`${APP}.TotFundApply`]: 30000 }],
  ["capital -50,000 with reserves 20,000", {
    [`${SRC}.PropFund.PropCap`]: -50000, [`${SRC}.PropFund.ResrNSurp.CapResr`]: 20000, [`${SRC}.LoanFunds.UnsecrLoan.FrmBank`]: 10000,
  }, { [`${SRC}.PropFund.ResrNSurp.TotResrNSurp`]: 20000, [`${SRC}.PropFund.TotPropFund`]: -30000, [`${SRC}.LoanFunds.TotLoanFund`]: 10000, [`${SRC}.TotFundSrc`]: -20000 }],
  ['an overdraft of 25,000 against cash of 10,000', {
    [`${CUR}.CurrAsset.CashOrBankBal.CashinHand`]: 10000, [`${CUR}.CurrAsset.CashOrBankBal.BankBal`]: -25000, [`${CUR}.CurrAsset.SndryDebtors`]: 5000,
    [`${CUR}.CurrLiabilitiesProv.CurrLiabilities.SundryCred`]: 40000, [`${CUR}.CurrLiabilitiesProv.Provisions.ITProvision`]: 1000,
  }, {
    [`${CUR}.CurrAsset.CashOrBankBal.TotCashOrBankBal`]: -15000, [`${CUR}.CurrAsset.TotCurrAsset`]: -10000, [`${CUR}.TotCurrAssetLoanAdv`]: -10000,
    [`${CUR}.CurrLiabilitiesProv.TotCurrLiabilitiesProvision`]: 41000, [`${CUR}.NetCurrAsset`]: -51000, [`${APP}.TotFundApply`]: -51000,
  }],
  ['manufacturing debits 5,00,000 with closing stock 6,00,000', {
    [`${MA}.OpeningInventory.OpngStckRawMat`]: 100000, [`${MA}.OpeningInventory.Purchases`]: 300000, [`${MA}.OpeningInventory.PowerAndFuel`]: 50000,
    [`${MA}.OpeningInventory.DeprctnOfFactoryMachinery`]: 50000, [`${MA}.ClosingStock.ClsngStckRawMaterial`]: 600000,
  }, {
    [`${MA}.OpeningInventory.OpngInvntryTotal`]: 100000, [`${MA}.OpeningInventory.DirectExpenses`]: 50000, [`${MA}.OpeningInventory.TotalFactoryOverheads`]: 50000,
    [`${MA}.OpeningInventory.TotalDebtsManfctrngAcc`]: 500000, [`${MA}.ClosingStock.ClsngStckTotal`]: 600000, [`${MA}.CostOfGoodsPrdcd`]: -100000,
    [`${TA}.GoodsCostPrdcdFrmMA`]: -100000, [`${TA}.GrossProfitFrmBusProf`]: 100000,
  }],
  ['other operating revenues 100, 200 and 300, a trader with purchases and duties', {
    [`${TA}.SaleOfGoods`]: 900000, [`${TA}.OtherOperatingRevenueDtls`]: [100, 200, 300].map((a, i) => ({ OperatingRevenueName: `Scrap ${i}`, OperatingRevenueAmt: a })),
    [`${TA}.GrossRcptFromProfession`]: 400, [`${TA}.ExciseCustomsVAT.CentralGoodServiceTax`]: 1000, [`${TA}.ClsngStckOfFinishedStcks`]: 50000,
    [`${TA}.OpngStckOfFinishedStcks`]: 40000, [`${TA}.Purchases`]: 600000, [`${TA}.CarriageInward`]: 2000,
    [`${TA}.OtherIncDtls`]: [{ NatureOfIncome: 'Loading', Amount: 3000 }], [`${TA}.DutyTaxPay.ExciseCustomsVAT.CustomDuty`]: 5000,
  }, {
    [`${TA}.OperatingRevenueTotal`]: 600, [`${TA}.SalesGrossReceiptsTotal`]: 900600, [`${TA}.ExciseCustomsVAT.TotExciseCustomsVAT`]: 1000,
    [`${TA}.TotRevenueFrmOperations`]: 902000, [`${TA}.TardingAccTotCred`]: 952000, [`${TA}.DirectExpensesTotal`]: 3000, [`${TA}.DirectExpenses`]: 5000,
    [`${TA}.DutyTaxPay.ExciseCustomsVAT.TotExciseCustomsVAT`]: 5000, [`${TA}.GrossProfitFrmBusProf`]: 302000,
  }],
  ['ICDS: 10,000 up and 25,000 down under construction contracts, 5,000 up under revenue recognition', {
    [`${ICDS}.ConstContractsAmtDetl`]: icdsItem(10000, 25000), [`${ICDS}.RevenueRcgAmtDetl`]: icdsItem(5000, 0),
  }, {
    [`${ICDS}.ConstContractsAmtDetl.NetEffect`]: -15000, [`${ICDS}.RevenueRcgAmtDetl.NetEffect`]: 5000,
    [`${ICDS}.TotalNetAmtDetl.IncreaseInProfit`]: 15000, [`${ICDS}.TotalNetAmtDetl.DecreaseInProfit`]: 25000,
    [`${OI}.ProfDeviatDueAcctMeth`]: 15000, [`${OI}.DecProOrIncLossUs145_2`]: 25000,
  }],
  ['ICDS 25,000 in 3a', { [`${ICDS}.AccPolicyAmtDetl.IncreaseInProfit`]: 25000 }, { [`${OI}.ProfDeviatDueAcctMeth`]: 25000 }],
  ['the fresh defaults of Part A-OI', {}, {
    [`${OI}.MethodOfAcct`]: 'MERC', [`${OI}.MethodOfValClgStk.ValRawMaterial`]: '1', [`${OI}.MethodOfValClgStk.ValFinishedGoods`]: '1',
    [`${OI}.MethodOfValClgStk.ChngStockValMetFlg`]: 'N', [`${OI}.ScheduleTPSAFlg`]: 'N',
  }],
  ['"CASH" and a valuation at cost are kept', { [`${OI}.MethodOfAcct`]: 'CASH', [`${OI}.MethodOfValClgStk.ValRawMaterial`]: '2' }, {
    [`${OI}.MethodOfAcct`]: 'CASH', [`${OI}.MethodOfValClgStk.ValRawMaterial`]: '2', [`${OI}.MethodOfValClgStk.ValFinishedGoods`]: '1',
  }],
  ['Part A-OI section totals', {
    [`${OI}.NoCredToPLAmt.Section28Items`]: 100, [`${OI}.NoCredToPLAmt.CapReceipt`]: 50, [`${OI}.AmtDisallUs36.StkInsurPrem`]: 10,
    [`${OI}.AmtDisallUs36.OthDisallowances`]: 20, [`${OI}.AmtDisallUs37.PersonalExp`]: 7, [`${OI}.AmtDisallUs40.WTAmt`]: 3,
    [`${OI}.AmtDisallUs40.OthDisallow`]: 4, [`${OI}.AmtDisallUs40A.AmtGT20kCash`]: 30000, [`${OI}.AmtDisallUs43BPyNowAll.AmtUs43B.SumPayaleLoanBrToFinComp`]: 9,
    [`${OI}.AmtDisallUs43BPyNowAll.AmtUs43B.MSEPayable`]: 1, [`${OI}.AmtDisall43B.AmtUs43B.TaxDutyCesAmt`]: 8,
    [`${OI}.AmtExciseCustomsVATOutstanding.ExciseCustomsVAT.ServiceTax`]: 6, [`${OI}.AmtExciseCustomsVATOutstanding.ExciseCustomsVAT.OthDutyTaxCess`]: 5,
    [`${OI}.DeemedProfUs33AB`]: 11, [`${OI}.DeemedProfUs33ABA`]: 12,
  }, {
    [`${OI}.NoCredToPLAmt.TotNoCredToPLAmt`]: 150, [`${OI}.AmtDisallUs36.TotAmtDisallUs36`]: 30, [`${OI}.AmtDisallUs37.TotAmtDisallUs37`]: 7,
    [`${OI}.AmtDisallUs40.TotAmtDisallUs40`]: 7, [`${OI}.AmtDisallUs40A.TotAmtDisallUs40A`]: 30000,
    [`${OI}.AmtDisallUs43BPyNowAll.AmtUs43B.TotAmtUs43b`]: 10, [`${OI}.AmtDisall43B.AmtUs43B.TotAmtUs43b`]: 8,
    [`${OI}.AmtExciseCustomsVATOutstanding.ExciseCustomsVAT.TotExciseCustomsVAT`]: 11, [`${OI}.DeemedProfUs33ABs`]: 23,
  }],
  ['4c "Y" keeps the two effects', {
    [`${OI}.MethodOfValClgStk.ChngStockValMetFlg`]: 'Y', [`${OI}.MethodOfValClgStk.EffectOnPL`]: 500, [`${OI}.MethodOfValClgStk.DecProOrIncLossUs145_A`]: 300,
  }, { [`${OI}.MethodOfValClgStk.EffectOnPL`]: 500, [`${OI}.MethodOfValClgStk.DecProOrIncLossUs145_A`]: 300 }],
  ['QD rows that do not reconcile are kept as they are', { 'PARTA_QD.TradingConcern.QuantitDet': [stockRow(99)] }, { 'PARTA_QD.TradingConcern.QuantitDet.0.ClgStock': 99 }],
];

describe('ITR-3 balance sheet, accounts, Part A-OI and ICDS figures', () => {
  it.each(CASES)('%s', (_name, inputs, want) => {
    expect(figures(wholePassITR3(inputs), want)).toEqual(want);
  });

  it.each(CASES)('%s: typed one input at a time, then recomputed whole, gives the same schedules', (_name, inputs, want) => {
    const e = typedPassITR3(inputs);
    expect(figures(e, want)).toEqual(want);
    const live = Object.fromEntries(KEYS.map((k) => [k, structuredClone(read(e, k) ?? null)]));
    e.triggerAllFormulae();
    expect(Object.fromEntries(KEYS.map((k) => [k, read(e, k) ?? null]))).toEqual(live);
  });

  it('deleting an operating-revenue row recomputes item 4A(iii)c', () => {
    const list = `${TA}.OtherOperatingRevenueDtls`;
    const e = wholePassITR3({ [list]: [100, 200, 300].map((a, i) => ({ OperatingRevenueName: `R${i}`, OperatingRevenueAmt: a })) });
    e.record.deleteJSONDataBykey(`${list}.1`);
    e.recompute(pairsOf(e.fields, `${list}.0.OperatingRevenueAmt`));
    expect(read(e, `${TA}.OperatingRevenueTotal`)).toBe(400);
  });

  it('no range check on the cash and bank total; a computed total is not editable', () => {
    const e = wholePassITR3({});
    const id = `${CUR}.CurrAsset.CashOrBankBal.TotCashOrBankBal`;
    expect(change(e, id, -15000)).toBe('');
    expect(ruleOf(e, id).isEditable(elem(id))).toBe(false);
    expect(change(e, `${CUR}.CurrAsset.CashOrBankBal.BankBal`, -15000)).toBe('');
    expect(change(e, `${CUR}.CurrAsset.CashOrBankBal.CashinHand`, -1)).not.toBe('');
  });
});

describe('ITR-3 balance check and item 6', () => {
  const sides = (source: number, application: number): Inputs => ({
    [`${SRC}.PropFund.PropCap`]: source,
    ...(application >= 0 ? { [`${APP}.MiscAdjust.MiscExpndr`]: application } : { [`${CUR}.CurrLiabilitiesProv.CurrLiabilities.SundryCred`]: -application }),
  });
  it.each([
    ['sources 1,00,000 against application 99,999', 100000, 99999, BALANCE_TEXT],
    ['equal totals', 100000, 100000, ''],
    ['both negative and equal', -40000, -40000, ''],
    ['both zero', 0, 0, ''],
  ])('%s', (_name, source, application, refusal) => {
    const e = wholePassITR3(sides(source, application));
    expect(read(e, `${APP}.TotFundApply`)).toBe(application);
    expect(save(e, APP)).toBe(refusal);
  });

  // The receipts the P&L adds up from what the taxpayer enters.
  it.each([
    ['a 44AD turnover by bank of 10,00,000', 'PARTA_PL.PersumptiveInc44AD.GrsTrnOverBank', 1000000, true],
    ['no-books professional receipts of 1', 'PARTA_PL.NoBooksOfAccPL.GrsRcptAccPayeeOrBankModePrf', 1, true],
    ['a 44AD turnover of 0', 'PARTA_PL.PersumptiveInc44AD.GrsTrnOverBank', 0, false],
  ])('%s (%s at %i): item 6 mandatory %s', (_name, id, amount, wanted) => {
    const e = wholePassITR3({ [id as string]: amount });
    for (const f of ['PARTA_BS.PARTA_BS_Gr179', 'PARTA_BS.NoBooksOfAccBS', ...NO_BOOKS_AMOUNTS]) expect(mandatory(e, f), f).toBe(wanted);
    expect(ruleOf(e, NO_BOOKS_AMOUNTS[0]!).isEditable(elem(NO_BOOKS_AMOUNTS[0]!))).toBe(true);
  });
});

describe('ITR-3 trading account pairs', () => {
  it.each([
    ['intraday 5,000 on a turnover of 4,000', `${TA}.TurnoverIntradayTrd`, `${TA}.IncomeIntradayTrd`, 5000, INTRADAY_ABOVE_TURNOVER],
    ['an intraday loss of 5,000 on a turnover of 4,000', `${TA}.TurnoverIntradayTrd`, `${TA}.IncomeIntradayTrd`, -5000, ''],
    ['intraday 4,000 on a turnover of 4,000', `${TA}.TurnoverIntradayTrd`, `${TA}.IncomeIntradayTrd`, 4000, ''],
    ['F&O 4,001 on a turnover of 4,000', `${TA}.TurnoverFutureTrd`, `${TA}.IncomeFutureTrd`, 4001, FUTURES_ABOVE_TURNOVER],
  ])('%s', (_name, turnover, income, amount, refusal) => {
    const e = wholePassITR3({ [turnover]: 4000 });
    expect(change(e, income, amount)).toBe(refusal);
  });

  it('an F&O turnover asks for the income with its message; a loss asks for no turnover', () => {
    const e = wholePassITR3({ [`${TA}.TurnoverFutureTrd`]: 4000, [`${TA}.IncomeIntradayTrd`]: -5000 });
    expect(mandatory(e, `${TA}.IncomeFutureTrd`)).toBe(true);
    expect(mandatoryText(`${TA}.IncomeFutureTrd`)).toBe('Please enter profit/loss from Futures & Options Trading in Schedule Trading Account');
    expect(mandatory(e, `${TA}.TurnoverIntradayTrd`)).toBe(false);
    const gain = wholePassITR3({ [`${TA}.IncomeIntradayTrd`]: 5000 });
    expect(mandatory(gain, `${TA}.TurnoverIntradayTrd`)).toBe(true);
  });
});

describe('ITR-3 Part A-OI item 4 and the QD lists', () => {
  it('4c "Y" opens 4d and 4e as mandatory; back to "N" clears both to 0', () => {
    const S = `${OI}.MethodOfValClgStk`;
    const e = typedPassITR3({ [`${S}.ChngStockValMetFlg`]: 'Y', [`${S}.EffectOnPL`]: 500, [`${S}.DecProOrIncLossUs145_A`]: 300 });
    for (const id of [`${S}.EffectOnPL`, `${S}.DecProOrIncLossUs145_A`]) {
      expect(ruleOf(e, id).isEditable(elem(id))).toBe(true);
      expect(mandatory(e, id)).toBe(true);
    }
    expect(mandatoryText(`${S}.EffectOnPL`)).toBe('Please enter the effect for Point 4 in schedule Part A Other Information');
    e.change(`${S}.ChngStockValMetFlg`, 'N');
    expect(figures(e, { [`${S}.EffectOnPL`]: 0, [`${S}.DecProOrIncLossUs145_A`]: 0 })).toEqual({ [`${S}.EffectOnPL`]: 0, [`${S}.DecProOrIncLossUs145_A`]: 0 });
    expect(ruleOf(e, `${S}.EffectOnPL`).isEditable(elem(`${S}.EffectOnPL`))).toBe(false);
  });

  it.each([
    ['PARTA_QD.TradingConcern.QuantitDet', 20, ''],
    ['PARTA_QD.TradingConcern.QuantitDet', 21, QD_TOO_MANY_ROWS],
    ['PARTA_QD.ManfactrConcern.RawMaterial.QuantitDet', 21, QD_TOO_MANY_ROWS],
    ['PARTA_QD.ManfactrConcern.FinishrByProd.QuantitDet', 1, ''],
  ])('%s with %i rows', (list, n, refusal) => {
    const e = wholePassITR3({ [list]: Array.from({ length: n }, () => stockRow(12)) });
    expect(save(e, list)).toBe(refusal);
  });

  it('an empty QD cell has its own message', () => {
    expect(mandatoryText('PARTA_QD.ManfactrConcern.RawMaterial.QuantitDet.0.PrevYrConsum')).toBe('Please enter Consumption in schedule Quantitative Details');
    expect(mandatoryText('PARTA_QD.TradingConcern.QuantitDet.0.UnitOfMeasure')).toBe('Please select Unit of measure in schedule Quantitative Details');
  });
});

describe('ITR-3 Schedule GST', () => {
  it.each([
    ['RES', '27ABCDE1234F1Z5', ''],
    ['RES', 'ABCDE1234512345', GSTIN_LAYOUT],
    ['NRI', 'ABCDE1234512345', ''],
    ['RES', '27ABCDE1234F1Z', 'Invalid GSTIN. GSTIN should be in alphanumeric digits'],
    ['NRI', '27ABCDE1234F1Z', 'Invalid GSTIN. GSTIN should be in alphanumeric digits'],
  ])('%s: %s', (status, gstin, refusal) => {
    const e = wholePassITR3({ [`${FS}.ResidentialStatus`]: status, [GST]: [{ GSTINNo: gstin }] });
    expect(change(e, `${GST}.0.GSTINNo`, gstin)).toBe(refusal);
  });

  it('a row with a GSTIN asks for its outward supplies; a row without GSTIN is refused', () => {
    const e = wholePassITR3({ [GST]: [{ GSTINNo: '27ABCDE1234F1Z5' }, { AmtTurnGrossRcptGSTIN: 5000 }] });
    expect(mandatory(e, `${GST}.0.AmtTurnGrossRcptGSTIN`)).toBe(true);
    expect(mandatoryText(`${GST}.0.AmtTurnGrossRcptGSTIN`)).toBe('Please enter the Value of Outward Supplies as per the GST return filed in schedule GST');
    expect(mandatory(e, `${GST}.1.GSTINNo`)).toBe(true);
    expect(mandatoryText(`${GST}.1.GSTINNo`)).toBe('Please enter the GSTIN No. in schedule GST');
    expect(mandatory(e, `${GST}.1.AmtTurnGrossRcptGSTIN`)).toBe(false);
  });
});
