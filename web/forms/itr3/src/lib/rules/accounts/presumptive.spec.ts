import { readFileSync } from 'node:fs';
import { describe, expect, it } from 'vitest';
import { PRESUMPTIVE_2026_27 } from 'orvane-shared/lib/schedules/presumptive';
import { available, bothFigures, caseTable, changeText, editable, mandatory, read, saveText, typedAsUser as typed, warningText, whole } from './accounts-testing';
import { PL, RESIDENCE, STATUS } from './pl-ids';
import { AD, AD_GROUP, AD_ROWS, ADA, ADA_ROWS, AE_ROWS, CARRIAGES, NB, PT } from './presumptive-texts';

type Inputs = Record<string, unknown>;
const bank = `${AD}.GrsTrnOverBank`;
const cash = `${AD}.GrsTotalTrnOverInCash`;
const other = `${AD}.GrsTrnOverAnyOthMode`;
const onBank = `${AD}.PersumptiveInc44AD6Per`;
const onOther = `${AD}.PersumptiveInc44AD8Per`;
const adaBank = `${ADA}.GrsTrnOverBank44ADA`;
const adaCash = `${ADA}.GrsTotalTrnOverInCash44ADA`;
const adaOther = `${ADA}.GrsTrnOverAnyOthMode44ADA`;
const adaIncome = `${ADA}.TotPersumptiveInc44ADA`;
const carriage = (tons: number, months: number, income: number, reg = 'MH12AB1234') => ({
  RegNumberGoodsCarriage: reg, OwnedLeasedHiredFlag: 'OWN', TonnageCapacity: tons, HoldingPeriod: months, PresumptiveIncome: income,
});
const INDIVIDUAL = { [STATUS]: 'I', [RESIDENCE]: 'RES' };

// Figures of whole returns: inputs and what they give.
const CASES: Array<[string, Inputs, Record<string, unknown>]> = [
  ['44AD: 2,50,00,000 by bank with 10,00,000 in cash', {
    ...INDIVIDUAL, [bank]: 25000000, [cash]: 1000000, [onBank]: 1500000, [onOther]: 80000, [AD_ROWS]: [{ CodeAD: '01001', NameOfBusiness: 'Shop' }],
  }, { [`${AD}.GrsTrnOverOrReceipt`]: 26000000, [`${AD}.TotPersumptiveInc44AD`]: 1580000 }],
  ['44ADA: 60,00,000 all by bank', { ...INDIVIDUAL, [adaBank]: 6000000, [adaIncome]: 3000000 }, { [`${ADA}.GrsReceipt`]: 6000000 }],
  ['44ADA of an HUF: nothing counts', { [STATUS]: 'H', [adaBank]: 1000000, [adaIncome]: 600000 }, { [`${ADA}.GrsReceipt`]: 0, [adaIncome]: 0 }],
  ['44ADA of a non-resident individual: nothing counts', { [STATUS]: 'I', [RESIDENCE]: 'NRI', [adaBank]: 1000000, [adaIncome]: 600000 }, {
    [`${ADA}.GrsReceipt`]: 0, [adaIncome]: 0,
  }],
  ['44AD of a non-resident: only the cash receipts stay', { [RESIDENCE]: 'NRI', [bank]: 500000, [cash]: 100000, [other]: 5000, [onBank]: 30000 }, {
    [bank]: 0, [other]: 0, [onBank]: 0, [`${AD}.GrsTrnOverOrReceipt`]: 100000,
  }],
  ['44AE: two carriages', { [CARRIAGES]: [carriage(15, 12, 180000), carriage(10, 6, 45000, 'KA01X1')] }, {
    [`${PL}.TotalNumOfMonths`]: 18, [`${PL}.TotalPrsumptvIncUs44EGoods`]: 225000, [`${PL}.TotalPrsumptvIncUs44E`]: 225000,
  }],
  ['no books: gross profit 1,00,000 less expenses 1,50,000 gives 0', {
    [`${NB}.GrsRcptAccPayeeOrBankMode`]: 400000, [`${NB}.GrsRcptOtherMode`]: 100000, [`${NB}.GrossProfit`]: 100000, [`${NB}.Expenses`]: 150000,
    [`${NB}.GrsRcptAccPayeeOrBankModePrf`]: 300000, [`${NB}.GrossProfitPrf`]: 200000, [`${NB}.ExpensesPrf`]: 50000,
  }, {
    [`${NB}.GrossReceipt`]: 500000, [`${NB}.NetProfit`]: 0, [`${NB}.GrossReceiptPrf`]: 300000, [`${NB}.NetProfitPrf`]: 150000,
    [`${NB}.TotBusinessProfession`]: 150000,
  }],
];

describe('ITR-3 presumptive income (items 61 to 63) and no books of account (item 64)', () => {
  caseTable(CASES, typed);

  // 44AD on change: the entered line, the others stored; the last check that holds gives the text.
  it.each([
    ['2,50,00,000 by bank with 10,00,000 cash passes', { [cash]: 1000000 }, bank, 25000000, ''],
    ['10,00,000 cash beside 2,50,00,000 by bank passes', { [bank]: 25000000 }, cash, 1000000, ''],
    ['20,00,000 cash beside 2,00,00,000 by bank: more than 5 %', { [bank]: 20000000 }, cash, 2000000, PT.cashShare],
    ['2,00,00,000 by bank beside 20,00,000 cash: above 2 crore', { [cash]: 2000000 }, bank, 20000000, PT.bank2Crore],
    ['20,00,000 by other modes beside 2 crore by bank', { [bank]: 20000000 }, other, 2000000, PT.otherShare],
    ['3,00,00,001 by bank', {}, bank, 30000001, PT.bank3Crore],
    ['2,95,00,000 by bank beside 10,00,000 cash: above 3 crore', { [cash]: 1000000 }, bank, 29500000, PT.bank3Crore],
    ['2,90,00,000 by bank beside 20,00,000 other: above 3 crore and 5 %, the 2-crore text last', { [other]: 2000000 }, bank, 29000000, PT.bank2Crore],
    ['10,00,000 cash beside 2,95,00,000 by bank: above 3 crore', { [bank]: 29500000 }, cash, 1000000, PT.cash3Crore],
    ['bank receipts below their deemed income', { [onBank]: 70000 }, bank, 60000, PT.bankBelowIncome],
    ['no cash beside an 8 % income', { [onOther]: 8000 }, cash, 0, PT.cashBelowIncome],
  ])('44AD: %s', (_, stored, id, value, text) => {
    expect(changeText(whole({ ...INDIVIDUAL, ...stored }), id, value)).toBe(text);
  });

  it('44AD: above 3 crore or above 2 crore at more than 5 % the turnover itself is refused', () => {
    expect(changeText(whole({ [bank]: 20000000, [cash]: 2000000 }), `${AD}.GrsTrnOverOrReceipt`, 22000000)).toBe(PT.turnover);
    expect(changeText(whole({ [bank]: 25000000, [cash]: 1000000 }), `${AD}.GrsTrnOverOrReceipt`, 26000000)).toBe('');
  });

  it('44AD: bank receipts of 10,00,000 need a deemed income from 60,000 to 10,00,000', () => {
    const e = whole({ [bank]: 1000000 });
    expect(mandatory(e, onBank)).toBe(true);
    expect([59999, 60000, 1000000, 1000001].map((v) => changeText(e, onBank, v))).toEqual([PT.bankIncomeBelow, '', '', PT.bankIncomeAbove]);
  });

  it('44AD: the 8 % income is asked for with cash receipts and checked against them', () => {
    const e = whole({ [cash]: 100000, [other]: 50000 });
    expect(mandatory(e, onOther)).toBe(true);
    expect([11999, 12000, 150001].map((v) => changeText(e, onOther, v))).toEqual([PT.otherIncomeBelow, '', PT.otherIncomeAbove]);
  });

  it('44AD: an 8 % income with no cash and no other-mode receipts fails on save', () => {
    const e = whole({ [onOther]: 10000 });
    expect(changeText(e, onOther, 10000)).toBe(PT.otherIncomeAbove);
    expect(saveText(e, cash, 0)).toBe(PT.cashBelowIncome);
    expect(saveText(e, other, 0)).toBe(PT.cashBelowIncome);
  });

  it('44AD: receipts without a business code fail on save; a non-resident has no 44AD page', () => {
    expect(saveText(whole({ [bank]: 100000, [onBank]: 6000 }), AD, '')).toBe(PT.adCode);
    expect(saveText(whole({ [bank]: 100000, [onBank]: 6000, [AD_ROWS]: [{ CodeAD: '01001', NameOfBusiness: 'Farm' }] }), AD, '')).toBe('');
    const nri = whole({ [RESIDENCE]: 'NRI' });
    expect([available(nri, AD_GROUP), available(nri, AD_ROWS), editable(nri, bank), editable(nri, cash)]).toEqual([false, false, false, true]);
  });

  it.each([
    ['60,00,000 all by bank passes', {}, adaBank, 6000000, ''],
    ['4,00,000 cash beside 56,00,000 by bank: more than 5 %', { [adaBank]: 5600000 }, adaCash, 400000, PT.adaCashShare],
    ['4,00,000 other beside 56,00,000 by bank: more than 5 %', { [adaBank]: 5600000 }, adaOther, 400000, PT.adaOtherShare],
    ['80,00,000 by bank', {}, adaBank, 8000000, PT.adaBank],
    ['30,00,000 cash beside 50,00,000 by bank: above 75 lakh', { [adaBank]: 5000000 }, adaCash, 3000000, PT.adaCashShare],
  ])('44ADA: %s', (_, stored, id, value, text) => {
    expect(changeText(whole({ ...INDIVIDUAL, ...stored }), id, value)).toBe(text);
  });

  it('44ADA: receipts of 60,00,000 refuse an income of 29,99,999 with the 50 % text', () => {
    const e = whole({ ...INDIVIDUAL, [adaBank]: 6000000 });
    expect(mandatory(e, adaIncome)).toBe(true);
    expect([2999999, 3000000, 6000000, 6000001].map((v) => changeText(e, adaIncome, v))).toEqual([PT.adaIncomeBelow, '', '', PT.adaIncomeAbove]);
  });

  it('44ADA on save: receipts below the income, cash above 5 % over 50 lakh, above 75 lakh; no profession code', () => {
    const gross = `${ADA}.GrsReceipt`;
    expect(saveText(whole({ ...INDIVIDUAL, [adaBank]: 100000, [adaIncome]: 200000 }), gross)).toBe(PT.adaReceiptsBelowIncome);
    expect(saveText(whole({ ...INDIVIDUAL, [adaBank]: 5600000, [adaCash]: 400000, [adaIncome]: 3000000 }), gross)).toBe(PT.adaAuditCash);
    expect(saveText(whole({ ...INDIVIDUAL, [adaBank]: 6000000, [adaIncome]: 3000000 }), gross)).toBe('');
    expect(saveText(whole({ ...INDIVIDUAL, [adaBank]: 6000000, [adaIncome]: 3000000 }), ADA, '')).toBe(PT.adaCode);
    expect(saveText(whole({ ...INDIVIDUAL, [adaBank]: 6000000, [ADA_ROWS]: [{ CodeADA: '16001', NameOfBusiness: 'Law' }] }), ADA, '')).toBe('');
  });

  it('44ADA of an HUF: 62(i) and 62(ii) stay 0 and read-only whatever is entered', () => {
    const e = typed({ [STATUS]: 'H', [adaBank]: 1000000, [adaCash]: 10000, [adaIncome]: 600000 });
    expect([read(e, `${ADA}.GrsReceipt`), read(e, adaIncome), editable(e, adaIncome), editable(e, `${PL}.PARTA_PL_Gr293`)]).toEqual([0, 0, false, false]);
    expect(mandatory(e, adaIncome)).toBe(false);
  });

  it.each([
    [15, 12, 179999, PT.heavy], [15, 12, 180000, ''], [10, 12, 89999, PT.light], [10, 12, 90000, ''],
  ])('44AE: %i tonnes held %i months, income %i', (tons, months, income, text) => {
    const e = whole({ [CARRIAGES]: [carriage(tons, months, 0)] });
    expect(changeText(e, `${CARRIAGES}.0.PresumptiveIncome`, income)).toBe(text);
  });

  it('44AE: eleven carriages of 12 months fail on save (132 months); ten pass', () => {
    const fleet = (n: number) => Array.from({ length: n }, (_, i) => carriage(10, 12, 90000, `KA01C${i}`));
    const eleven = whole({ [CARRIAGES]: fleet(11), [AE_ROWS]: [{ CodeAE: '11008', NameOfBusiness: 'Haulage' }] });
    expect(read(eleven, `${PL}.TotalNumOfMonths`)).toBe(132);
    expect(saveText(eleven, `${PL}.TotalNumOfMonths`)).toBe(PT.months);
    expect(changeText(eleven, `${PL}.TotalNumOfMonths`, 132)).toBe(PT.months);
    expect(saveText(whole({ [CARRIAGES]: fleet(10) }), `${PL}.TotalNumOfMonths`)).toBe('');
  });

  it('44AE: a registration repeated, a tonnage above 100, a fleet without business code', () => {
    const e = whole({ [CARRIAGES]: [carriage(10, 12, 90000, 'MH12AB1234'), carriage(10, 12, 90000, 'KA01X1')] });
    expect(changeText(e, `${CARRIAGES}.1.RegNumberGoodsCarriage`, 'MH12AB1234')).toBe(PT.registration);
    expect(changeText(e, `${CARRIAGES}.1.RegNumberGoodsCarriage`, 'mh12ab1234')).toBe('');
    expect([changeText(e, `${CARRIAGES}.0.TonnageCapacity`, 101), warningText(e, `${CARRIAGES}.0.TonnageCapacity`, 101)]).toEqual([PT.tonnage, PT.tonnage]);
    expect(changeText(e, `${CARRIAGES}.0.HoldingPeriod`, 13)).not.toBe('');
    expect(saveText(e, CARRIAGES, '')).toBe(PT.aeCode);
  });

  it('no books: expenses need a gross profit; a business gross profit above its receipts fails on save, a profession passes', () => {
    const e = whole({ [`${NB}.GrossProfit`]: 0, [`${NB}.GrossProfitPrf`]: 0 });
    expect(changeText(e, `${NB}.Expenses`, 5000)).toBe(PT.expenses);
    expect(changeText(e, `${NB}.ExpensesPrf`, 5000)).toBe(PT.expenses);
    const above = whole({
      [`${NB}.GrsRcptAccPayeeOrBankMode`]: 100000, [`${NB}.GrossProfit`]: 150000,
      [`${NB}.GrsRcptAccPayeeOrBankModePrf`]: 100000, [`${NB}.GrossProfitPrf`]: 150000,
    });
    expect(saveText(above, `${NB}.NetProfit`)).toBe(PT.grossProfit);
    expect(saveText(above, `${NB}.NetProfitPrf`)).toBe('');
  });

  it('the limits exist once: no copy of them in the P&L table or rules (texts and labels quote them)', () => {
    const { ad, ada, ae } = PRESUMPTIVE_2026_27;
    const limits = [ad.turnover, ad.turnoverLowCash, ada.receipts, ada.receiptsLowCash, ae.perMonth, ae.maxMonths].map(String);
    const dir = 'forms/itr3/src/lib/';
    const sources = ['definition/sections/parta-pl.ts', ...['pl-ids', 'pl.rules', 'pl.reads', 'presumptive.rules', 'index'].map((f) => `rules/accounts/${f}.ts`)];
    const hits = sources.filter((f) => limits.some((l) => new RegExp(`(?<!Rs\\.)\\b${l}\\b`).test(readFileSync(dir + f, 'utf8'))));
    expect(hits).toEqual([]);
  });
});
