import { describe, expect, it } from 'vitest';
import { KEY_FIELD_TABLES, staticMapITR3 } from '../../definition/itr3-definition';
import { messageText } from '../engine-testing';
import { available, bothFigures, caseTable, changeText, editable, mandatory, read, saveText, typed, whole } from './accounts-testing';
import { BAD_NO_PAN, BAD_PAN, CR, DR, EMP, NR_ROWS, OI, PL, RESIDENCE, TRADING } from './pl-ids';
import { PLT } from './pl-texts';

type Inputs = Record<string, unknown>;
const NRI = { [RESIDENCE]: 'NRI' };
const RES = { [RESIDENCE]: 'RES' };
const tradingBuilt = staticMapITR3.has(TRADING.grossProfit);

// Each case: its inputs and the figures they must give.
const CASES: Array<[string, Inputs, Record<string, unknown>]> = [
  ['other income, expenses and appropriations carried through items 14 to 60', {
    [`${OI}.RentInc`]: 300000, [`${OI}.ProfitOnOthInv`]: -20000, [`${OI}.OtherIncDtls`]: [{ NatureOfIncome: 'Scrap', Amount: 5000 }],
    [`${OI}.AmtofInterest`]: 1000, [`${DR}.Freight`]: 10000, [`${EMP}.SalsWages`]: 50000, [`${EMP}.Bonus`]: 5000,
    [`${DR}.CommissionExpdrDtls.Others`]: 2000, [`${DR}.RatesTaxesPays.ExciseCustomsVAT.Cess`]: 300,
    [`${DR}.OtherExpensesDtls`]: [{ ExpenseNature: 'Misc', Amount: 700 }], [`${BAD_PAN}`]: [{ PAN: 'ABCPE1234F', Amount: 100000 }],
    [`${DR}.BadDebtDtls.OthersAmtLt1Lakh`]: 9000, [`${DR}.InterestExpdrtDtls.NonResOtherCompany`]: 4000, [`${DR}.DepreciationAmort`]: 6000,
    [`${PL}.TaxProvAppr.ProvForCurrTax`]: 1000, [`${PL}.TaxProvAppr.BalBFPrevYr`]: 500, [`${PL}.TaxProvAppr.TrfToReserves`]: 200,
  }, {
    [`${OI}.MiscOthIncome`]: 6000, [`${OI}.TotOthIncome`]: 286000, [`${CR}.TotCreditsToPL`]: 286000, [`${EMP}.TotEmployeeComp`]: 55000,
    [`${DR}.CommissionExpdrDtls.Total`]: 2000, [`${DR}.OtherExpenses`]: 700, [`${DR}.BadDebtDtls.BadDebt`]: 109000,
    [`${DR}.PBIDTA`]: 286000 - (10000 + 55000 + 2000 + 300 + 700 + 109000), [`${DR}.InterestExpdrtDtls.InterestExpdr`]: 4000,
    [`${DR}.PBT`]: 109000 - 10000, [`${PL}.TaxProvAppr.ProfitAfterTax`]: 98000, [`${PL}.TaxProvAppr.AmtAvlAppr`]: 98500,
    [`${PL}.TaxProvAppr.ProprietorAccBalTrf`]: 98300,
  }],
  ['depreciation equal to the profit before interest, depreciation and taxes', {
    [`${OI}.InterestInc`]: 250000, [`${DR}.RentExpdr`]: 50000, [`${DR}.DepreciationAmort`]: 200000,
  }, { [`${DR}.PBIDTA`]: 200000, [`${DR}.PBT`]: 0 }],
  ['speculative gross profit 10,000 less expenditure 15,000', {
    [`${PL}.TurnverFrmSpecActivity`]: 100000, [`${PL}.GrossProfit`]: 10000, [`${PL}.Expenditure`]: 15000,
  }, { [`${PL}.NetIncomeFrmSpecActivity`]: -5000 }],
  ['non-resident rows add up', {
    ...NRI, [NR_ROWS]: [{ Section: '44BB', GrossReceipt: 1000000, NetProfit: 100000 }, { Section: '44B', GrossReceipt: 200000, NetProfit: 15000 }],
  }, { [`${PL}.NonResidentPL.GrossReceipt`]: 1200000, [`${PL}.NonResidentPL.NetProfit`]: 115000 }],
  ['bad debts without PAN add up', {
    [BAD_NO_PAN]: [{ Name: 'A', StateCode: '09', Amount: 150000 }, { Name: 'B', StateCode: '27', Amount: 120000 }],
  }, { [`${DR}.BadDebtDtls.OthersPANNotAvlblDtlTotal`]: 270000, [`${DR}.BadDebtDtls.BadDebt`]: 270000 }],
  ['a bad debtor with PIN 110001', { [BAD_NO_PAN]: [{ Name: 'Debtor', PinCode: 110001, Amount: 150000 }] }, {
    [`${BAD_NO_PAN}.0.StateCode`]: '09', [`${BAD_NO_PAN}.0.CountryCode`]: '91',
  }],
  ['a foreign bad debtor', { [BAD_NO_PAN]: [{ Name: 'Debtor', StateCode: '99', CountryCode: '1', ZipCode: 'N1 9GU', Amount: 150000 }] }, {
    [`${BAD_NO_PAN}.0.CountryCode`]: '1', [`${BAD_NO_PAN}.0.ZipCode`]: 'N1 9GU',
  }],
];

describe('ITR-3 Part A - P & L, items 13 to 60, 65 and 66', () => {
  it('has the fields and lists of the schedule', () => {
    const table = KEY_FIELD_TABLES.PARTA_PL;
    expect(table.size).toBe(203);
    expect([...table.values()].filter((m) => m.DataType === 'array')).toHaveLength(9);
  });

  caseTable(CASES, typed);

  it.runIf(tradingBuilt)('a gross loss of 2,00,000 with intraday income of 50,000 gives item 13 = -1,50,000', () => {
    // Purchases of 2,00,000 with no sales: a gross loss of 2,00,000 in item 12.
    const inputs = { 'TradingAccount.Purchases': 200000, 'TradingAccount.TurnoverIntradayTrd': 400000, [TRADING.intraday]: 50000 };
    const e = whole(inputs);
    expect(read(e, TRADING.grossProfit)).toBe(-200000);
    expect(read(e, `${CR}.GrossProfitTrnsfFrmTrdAcc`)).toBe(-150000);
    expect(read(e, `${CR}.TotCreditsToPL`)).toBe(-150000);
    expect(read(e, `${DR}.PBT`)).toBe(-150000);
    const [live, all] = bothFigures(typed(inputs), e, PL);
    expect(live).toEqual(all);
  });

  it('22xii: optional without compensation, the amount shown and asked for with "Y", hidden with "N"', () => {
    const none = whole({});
    expect(mandatory(none, `${EMP}.AnyCompPaidToNonRes`)).toBe(false);
    const paid = whole({ [`${EMP}.SalsWages`]: 100000, [`${EMP}.AnyCompPaidToNonRes`]: 'Y' });
    expect(mandatory(paid, `${EMP}.AnyCompPaidToNonRes`)).toBe(true);
    expect([available(paid, `${EMP}.AmtPaidToNonRes`), mandatory(paid, `${EMP}.AmtPaidToNonRes`)]).toEqual([true, true]);
    expect(messageText(staticMapITR3.get(`${EMP}.AmtPaidToNonRes`)!.ErrorMessages.basic[0])).toContain("selected 'Yes' in point 22xiia");
    const no = whole({ [`${EMP}.SalsWages`]: 100000, [`${EMP}.AnyCompPaidToNonRes`]: 'N' });
    expect([available(no, `${EMP}.AmtPaidToNonRes`), mandatory(no, `${EMP}.AmtPaidToNonRes`)]).toEqual([false, false]);
  });

  it('65: speculative turnover makes the gross profit and the expenditure mandatory', () => {
    expect(mandatory(whole({}), `${PL}.GrossProfit`)).toBe(false);
    const e = whole({ [`${PL}.TurnverFrmSpecActivity`]: 100000 });
    expect([mandatory(e, `${PL}.GrossProfit`), mandatory(e, `${PL}.Expenditure`)]).toEqual([true, true]);
  });

  it('66: closed to a resident; a 44BB row of 10,00,000 refuses 99,999 and takes 1,00,000; at most five rows', () => {
    const res = whole(RES);
    expect([editable(res, NR_ROWS), available(res, NR_ROWS), editable(res, `${NR_ROWS}.Section`)]).toEqual([false, false, false]);
    const nri = whole({ ...NRI, [NR_ROWS]: [{ Section: '44BB', GrossReceipt: 1000000 }] });
    expect([editable(nri, NR_ROWS), available(nri, NR_ROWS)]).toEqual([true, true]);
    const np = `${NR_ROWS}.0.NetProfit`;
    expect(mandatory(nri, np)).toBe(true);
    expect(changeText(nri, np, 99999)).toBe('Income offered u/s 44BB cannot be less than 10% of Gross Receipts/ Turnover.');
    expect(changeText(nri, np, 100000)).toBe('');
    expect(staticMapITR3.get(NR_ROWS)!.Max).toBe(5);
  });

  it.each([
    ['44B', 74999, 75000], ['44BBA', 49999, 50000], ['44BBC', 199999, 200000], ['44BBD', 249999, 250000],
  ] as const)('66: section %s on 10,00,000 refuses %i and takes %i', (section, below, at) => {
    const e = whole({ ...NRI, [NR_ROWS]: [{ Section: section, GrossReceipt: 1000000 }] });
    expect(changeText(e, `${NR_ROWS}.0.NetProfit`, below)).toContain(`u/s ${section} cannot be less than`);
    expect(changeText(e, `${NR_ROWS}.0.NetProfit`, at)).toBe('');
  });

  it('66: gross receipts below the net profit are refused; a net profit asks for gross receipts', () => {
    const e = whole({ ...NRI, [NR_ROWS]: [{ Section: '44BBA', NetProfit: 80000 }] });
    expect(mandatory(e, `${NR_ROWS}.0.GrossReceipt`)).toBe(true);
    expect(changeText(e, `${NR_ROWS}.0.GrossReceipt`, 50000)).toBe(PLT.nrReceiptBelowProfit);
    expect(changeText(e, `${NR_ROWS}.0.GrossReceipt`, 800000)).toBe('');
  });

  it('47ii: PIN 110001 sets the state and the country India; state "99" asks for a ZIP code and refuses India', () => {
    const row = `${BAD_NO_PAN}.0`;
    const e = typed({ [BAD_NO_PAN]: [{ Name: 'Debtor', PinCode: 110001 }] });
    expect([read(e, `${row}.StateCode`), read(e, `${row}.CountryCode`)]).toEqual(['09', '91']);
    expect(mandatory(e, `${row}.PinCode`)).toBe(true);
    expect(available(e, `${row}.ZipCode`)).toBe(false);
    e.change(`${row}.StateCode`, '99');
    expect([mandatory(e, `${row}.PinCode`), editable(e, `${row}.PinCode`)]).toEqual([false, false]);
    expect([available(e, `${row}.ZipCode`), mandatory(e, `${row}.ZipCode`)]).toEqual([true, true]);
    expect(changeText(e, `${row}.CountryCode`, '91')).toBe('Country cannot be India since state is Foreign');
    expect(changeText(e, `${row}.StateCode`, '99')).toBe('State cannot be outside India, as you have selected country – India');
    expect(changeText(e, `${row}.CountryCode`, '1')).toBe('');
    e.change(`${row}.CountryCode`, '1');
    e.change(`${row}.ZipCode`, 'N1 9GU');
    // Back to an Indian state: the country follows, the ZIP code goes.
    e.change(`${row}.StateCode`, '27');
    expect([read(e, `${row}.CountryCode`), e.record.getRawDataByKey(`${row}.ZipCode`)]).toEqual(['91', null]);
    expect(changeText(e, `${row}.CountryCode`, '1')).toBe('Country cannot be other than India as you have selected an Indian state');
  });

  it('47ii: a foreign country with an Indian state fails on save; an empty state and country have their own texts', () => {
    const e = whole({ [BAD_NO_PAN]: [{ Name: 'Debtor', StateCode: '99', CountryCode: '1' }] });
    expect(saveText(e, `${BAD_NO_PAN}.0.StateCode`, '27')).toBe("Please select state as 'Foreign' if country is selected other than India.");
    expect(saveText(e, `${BAD_NO_PAN}.0.StateCode`, '99')).toBe('');
    expect(messageText(staticMapITR3.get(`${BAD_NO_PAN}.StateCode`)!.ErrorMessages.basic[0])).toBe('State in Sheet: Profit & Loss is mandatory.');
    expect(changeText(e, `${BAD_NO_PAN}.0.PinCode`, 11000)).toBe('Pin Code must be exactly 6 digits and should not start with zero in schedule Profit and Loss A/c');
    expect(changeText(e, `${BAD_NO_PAN}.0.RoadStreetPostOffice`, 'x'.repeat(51))).toBe(
      'Road/ Street/Post office cannot be more than 50 characters in schedule Profit and Loss A/c',
    );
  });

  it('47i: the all-zeros Aadhaar is refused; an Aadhaar alone passes; neither PAN nor Aadhaar is refused', () => {
    const e = whole({ [BAD_PAN]: [{ Aadhaar: '234567890124', Amount: 100000 }, { Amount: 200000 }] });
    expect(changeText(e, `${BAD_PAN}.0.Aadhaar`, '000000000000')).toBe(PLT.aadhaarZeros);
    expect(changeText(e, `${BAD_PAN}.0.Aadhaar`, '111111111111')).toBe(PLT.aadhaarZeros);
    expect([mandatory(e, `${BAD_PAN}.0.PAN`), changeText(e, `${BAD_PAN}.0.Aadhaar`, '234567890124')]).toEqual([false, '']);
    expect([mandatory(e, `${BAD_PAN}.1.PAN`), mandatory(e, `${BAD_PAN}.1.Aadhaar`)]).toEqual([true, true]);
    expect(messageText(staticMapITR3.get(`${BAD_PAN}.PAN`)!.ErrorMessages.basic[0])).toBe(PLT.pan);
    expect(changeText(e, `${BAD_PAN}.1.PAN`, 'ABC')).toBe('Please enter a valid 10 character PAN in schedule Profit and Loss A/c');
  });

  it('a refused value stays with its message and leaves the other schedules as they were', () => {
    const e = typed({ ...NRI, 'ScheduleHP.PassThroghIncome': 7000, [NR_ROWS]: [{ Section: '44BB', GrossReceipt: 1000000 }] });
    const before = structuredClone(e.record.getRawDataByKey('ScheduleHP'));
    e.change(`${NR_ROWS}.0.NetProfit`, 99999);
    expect(changeText(e, `${NR_ROWS}.0.NetProfit`, read(e, `${NR_ROWS}.0.NetProfit`))).not.toBe('');
    expect(read(e, `${PL}.NonResidentPL.NetProfit`)).toBe(99999);
    expect(e.record.getRawDataByKey('ScheduleHP')).toEqual(before);
  });
});
