// Head B3 through the registered ITR-4 rules: a property's lines, the own
// share, the self-occupied interest limit over two rows, the regimes, the loss
// limit, the loan date, the address, and entering each input last.
import { describe, expect, it } from 'vitest';
import type { FormEngine } from 'orvane-shared/lib/engine/engine';
import { HOUSE_PROPERTY_MESSAGES as M } from '../definition/house-property-messages';
import { at, el, incomePass as pass, NEW, OLD, shown, type Inputs } from './income-testing';
import { B3, PROPERTY_ADDRESS } from './house-property.ids';
import { GTI } from './gross-total.ids';

const loans = (...interest: number[]) => ({
  ScheduleUs24B: { ScheduleUs24BDtls: interest.map((InterestUs24B) => ({ LoanTknFrom: 'B', BankOrInstnName: 'Bank', LoanAccNoOfBankOrInstnRefNo: 'L1', DateofLoan: '2020-01-01', TotalLoanAmt: 1, LoanOutstndngAmt: 1, InterestUs24B })) },
});
const letOut = (gross: number, unrealized: number, taxes: number, ...interest: number[]) => ({
  IfLetOut: 'L', PropCoOwnedFlg: 'NO', Rentdetails: { AnnualLetableValue: gross, RentNotRealized: unrealized, LocalTaxes: taxes, ...loans(...interest) },
});
const selfOccupied = (...interest: number[]) => ({ IfLetOut: 'S', PropCoOwnedFlg: 'NO', Rentdetails: loans(...interest) });
const cell = (i: number, rel: string) => `${B3.rows}.${i}.${rel}`;
const lines = (e: FormEngine, i: number) =>
  ['TotalUnrealizedAndTax', 'BalanceALV', 'AnnualOfPropOwned', 'ThirtyPercentOfBalance', 'IntOnBorwCap', 'TotalDeduct', 'IncomeOfHP']
    .map((k) => at(e, cell(i, `Rentdetails.${k}`)));
const rule = (e: FormEngine, id: string) => e.rules.get(id.replace(/\.\d+\./g, '.'))!;
const check = (e: FormEngine, id: string, value: unknown) => {
  const key = rule(e, id).changeValidation(el(id, value))[0];
  const m = /\.validation\.(\d+)$/.exec(key);
  return m ? M[id.replace(/\.\d+\./g, '.')]!.v![Number(m[1])] : key;
};

describe('income from house property', () => {
  it('a let-out property of 300,000 less 20,000 and 10,000 with interest 150,000 has k = 39,000', () => {
    const e = pass({ ...OLD, [B3.rows]: [letOut(300000, 20000, 10000, 150000)] });
    expect(lines(e, 0)).toEqual([30000, 270000, 270000, 81000, 150000, 231000, 39000]);
    expect(at(e, B3.total)).toBe(39000);
  });

  it('co-owners at 25 % and 25.5 % leave 49.5 %', () => {
    const row = { ...letOut(300000, 20000, 10000), PropCoOwnedFlg: 'YES', CoOwners: [{ NameCoOwner: 'A', PercentShareProperty: 25 }, { NameCoOwner: 'B', PercentShareProperty: 25.5 }] };
    const e = pass({ ...OLD, [B3.rows]: [row] });
    expect([at(e, cell(0, 'AsseseeShareProperty')), at(e, cell(0, 'Rentdetails.AnnualOfPropOwned'))]).toEqual([49.5, 133650]);
  });

  it.each([
    [150000, 120000, 150000, 50000],
    [250000, 50000, 200000, 0],
  ])('two self-occupied properties with %d and %d are allowed %d and %d', (a, b, first, second) => {
    const e = pass({ ...OLD, [B3.rows]: [selfOccupied(a), selfOccupied(b)] });
    expect([at(e, cell(0, 'Rentdetails.IntOnBorwCap')), at(e, cell(1, 'Rentdetails.IntOnBorwCap'))]).toEqual([first, second]);
    expect(at(e, B3.total)).toBe(-200000);
  });

  it('new regime: a self-occupied property hides its loans and is allowed nothing; a let-out one keeps its interest', () => {
    const e = pass({ ...NEW, [B3.rows]: [selfOccupied(150000), letOut(300000, 0, 0, 150000)] });
    expect(rule(e, B3.loans).isAvailable(el(cell(0, 'Rentdetails.ScheduleUs24B'), ''))).toBe(false);
    expect([at(e, cell(0, 'Rentdetails.IntOnBorwCap')), at(e, cell(1, 'Rentdetails.IntOnBorwCap'))]).toEqual([0, 150000]);
  });

  it('losses of 150,000 and 120,000 give a head total of -200,000', () => {
    const deemed = (interest: number) => ({ ...letOut(10000, 0, 0, interest), IfLetOut: 'D' });
    const e = pass({ ...OLD, [B3.rows]: [deemed(157000), deemed(127000)] });
    expect([at(e, cell(0, 'Rentdetails.IncomeOfHP')), at(e, cell(1, 'Rentdetails.IncomeOfHP')), at(e, B3.total)]).toEqual([-150000, -120000, -200000]);
  });

  it.each([
    ['gross rent 0 with interest', letOut(0, 0, 0), cell(0, 'Rentdetails.IntOnBorwCap'), 5000, M[B3.interest]!.v![2]],
    ['rent not realised above the gross rent', letOut(1000, 0, 0), cell(0, 'Rentdetails.RentNotRealized'), 1001, M[B3.unrealized]!.v![0]],
    ['local taxes without rent', letOut(0, 0, 0), cell(0, 'Rentdetails.LocalTaxes'), 1, M[B3.localTaxes]!.v![0]],
    ['a let-out gross rent of 0', letOut(0, 0, 0), cell(0, 'Rentdetails.AnnualLetableValue'), 0, M[B3.letable]!.v![0]],
    ['sanction on 2026-03-31', letOut(1000, 0, 0, 10), cell(0, 'Rentdetails.ScheduleUs24B.ScheduleUs24BDtls.0.DateofLoan'), '2026-03-31', ''],
    ['sanction on 2026-04-01', letOut(1000, 0, 0, 10), cell(0, 'Rentdetails.ScheduleUs24B.ScheduleUs24BDtls.0.DateofLoan'), '2026-04-01', M[B3.loanDate]!.v![0]],
  ])('%s', (_, row, id, value, expected) => {
    const e = pass({ ...OLD, [B3.rows]: [row] });
    expect(at(e, cell(0, 'Rentdetails.IntOnBorwCap'))).toBe(0 + (id.endsWith('DateofLoan') ? 10 : 0));
    expect(check(e, id, value)).toBe(expected);
  });

  it('a country other than India makes the state foreign and drops the PIN; India with a foreign state is refused on save', () => {
    const A = 'AddressDetailWithZipCode';
    const e = pass({ ...OLD, [B3.rows]: [{ ...letOut(1000, 0, 0), [A]: { AddrDetail: 'X', CityOrTownOrDistrict: 'Y', CountryCode: '2', PinCode: 560001 } }] });
    expect([at(e, cell(0, `${A}.StateCode`)), e.record.getRawDataByKey(cell(0, `${A}.PinCode`))]).toEqual(['99', null]);
    const india = pass({ ...OLD, [B3.rows]: [{ ...letOut(1000, 0, 0), [A]: { StateCode: '99', CountryCode: '91' } }] });
    const country = cell(0, `${A}.CountryCode`);
    const saved = rule(india, country).saveValidation(el(country, '91'));
    expect(M[B3.rows + `.${A}.CountryCode`]!.v![Number(saved.split('.').pop())]).toBe(PROPERTY_ADDRESS.texts.indiaWithForeignState);
  });

  it.each([
    ['old regime: a let-out and a self-occupied property', { ...OLD, [B3.rows]: [letOut(300000, 20000, 10000, 150000), selfOccupied(250000)] }],
    ['new regime: two let-out properties, one co-owned', { ...NEW, [B3.rows]: [letOut(200000, 0, 0, 50000), { ...letOut(100000, 0, 5000), PropCoOwnedFlg: 'YES', CoOwners: [{ NameCoOwner: 'A', PercentShareProperty: 50 }] }] }],
  ])('entering any input last gives the whole pass: %s', (_, inputs: Inputs) => {
    const whole = shown(pass(inputs));
    for (const [id, value] of Object.entries(inputs)) {
      const rest = { ...inputs };
      delete rest[id];
      const e = pass(rest);
      e.change(id, structuredClone(value));
      expect(shown(e), `entering ${id} last`).toEqual(whole);
    }
    expect(at(pass(inputs), GTI.houseProperty)).toBe(at(pass(inputs), B3.total));
  });
});
