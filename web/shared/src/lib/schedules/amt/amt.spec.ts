import { headingCAddBack, minimumTaxBase, minimumTaxWithAddBacks, sezAddBack } from './add-backs';
import { creditChecks, creditSchedule, repeatedCreditYears } from './credit';
import { deemedIncomeTax, minimumTaxSchedule, minimumTaxSurcharge } from './minimum-tax';

const schedule = (ti: number, qqb: number, regime: 'old' | 'new' = 'old', viaOthers = 0) =>
  minimumTaxSchedule({ regime, totalIncome: ti, grossTotalIncome: ti + qqb + viaOthers, viaTotal: qqb + viaOthers, s80QQB: qqb, s80RRB: 0 });

describe('alternative minimum tax', () => {
  it.each([
    // total income, 80QQB, adjusted total income, tax
    [1900000, 100000, 2000000, 0],
    [1900010, 100000, 2000010, Math.round(0.185 * 2000010)],
    [3000000, 0, 3000000, 0],
  ])('total income %s with 80QQB %s: adjusted %s, tax %s', (ti, qqb, adjusted, tax) => {
    expect(schedule(ti, qqb)).toMatchObject({ adjusted, tax });
  });

  it('the new regime has no minimum tax and no credit to use or carry', () => {
    expect(schedule(5000000, 300000, 'new')).toEqual({ totalIncome: 0, headingC: 0, adjusted: 0, tax: 0 });
    const c = creditSchedule({ regime: 'new', rows: [{ year: '2020-21', gross: 50000, setOffEarlier: 0, utilised: 20000 }], minimumTax: 0, normalTax: 100000, relief90: 0, relief91: 0 });
    expect([c.rows[0].utilised, c.rows[0].carriedForward, c.totalUtilised]).toEqual([0, 0, 0]);
  });

  it.each([
    // adjusted, tax, surcharge: 5100000 may pay no more than 925000 at the threshold plus the 100000 above it
    [5100000, 943500, 81500],
    [5000000, 925000, 0],
    [6000000, 1110000, 111000],
    // 2148775 against 1850000 at 10 % plus 100000: the 15 % band is cut by 13775
    [10100000, 1868500, 266500],
  ])('adjusted total income %s, tax %s: surcharge %s', (adjusted, tax, surcharge) => {
    expect(minimumTaxSurcharge(tax, adjusted)).toBe(surcharge);
  });

  it('lines 1a to 1d add up with the cess on tax and surcharge', () => {
    expect(deemedIncomeTax({ totalIncome: 0, headingC: 1, adjusted: 5100000, tax: 943500 })).toEqual({
      tax: 943500, surcharge: 81500, cess: 41000, total: 1066000,
    });
  });
});

describe('credit of minimum tax', () => {
  const rows = [
    { year: '2019-20', gross: 100000, setOffEarlier: 30000, utilised: 50000 },
    { year: '2025-26', gross: 40000, setOffEarlier: 10000, utilised: 0 },
  ];

  it('balances by year, the last year never set off before, and totals with the current year credit', () => {
    const c = creditSchedule({ regime: 'old', rows, minimumTax: 300000, normalTax: 250000, relief90: 0, relief91: 0 });
    expect(c.rows.map((r) => [r.setOffEarlier, r.broughtForward, r.carriedForward])).toEqual([[30000, 70000, 20000], [0, 40000, 40000]]);
    expect([c.currentYearCredit, c.totalGross, c.totalCarriedForward, c.creditAvailableAgainst]).toEqual([50000, 190000, 110000, 0]);
  });

  it('reliefs under 90 and 91 above the normal tax reduce the current credit by the excess', () => {
    const c = creditSchedule({ regime: 'old', rows: [], minimumTax: 300000, normalTax: 250000, relief90: 200000, relief91: 70000 });
    expect(c.currentYearCredit).toBe(30000);
  });

  it('refuses a set-off above gross, a use above the balance, a total use above the tax it may be set against, and a repeated year', () => {
    const c = creditSchedule({ regime: 'old', rows: [{ year: '2018-19', gross: 10, setOffEarlier: 20, utilised: 5 }, rows[0]], minimumTax: 0, normalTax: 40000, relief90: 0, relief91: 0 });
    expect(c.rows.map(creditChecks.setOffAboveGross)).toEqual([true, false]);
    expect(c.rows.map(creditChecks.utilisedAboveBalance)).toEqual([true, false]);
    expect(creditChecks.totalUtilisedAboveAvailable(c)).toBe(true);
    expect(repeatedCreditYears(['2019-20', '', '2020-21', '2019-20'])).toEqual([3]);
  });
});

describe('alternative minimum tax with add-backs and an IFSC part', () => {
  const base = { addBacks: [100000], ifscPart: 0, ifscAllowed: false };
  it.each([
    // adjusted total income, IFSC part, add-back, tax
    ['20,00,000 pays nothing', 2000000, 0, 100000, 0],
    ['20,00,001 pays 18.5 %', 2000001, 0, 100000, 370000],
    ['nothing added back pays nothing', 3000000, 0, 0, 0],
    ['IFSC 25,00,000, other part -1,00,000: 9 % of the net', 2400000, 2500000, 100000, 216000],
    ['IFSC -1,00,000, other part 25,00,000: 18.5 % of the net', 2400000, -100000, 100000, 444000],
    ['both parts positive: each its rate', 3000000, 1000000, 100000, 90000 + 370000],
  ])('%s', (_, adjusted, ifscPart, addBack, tax) => {
    const r = minimumTaxWithAddBacks('old', { ...base, base: adjusted - addBack, addBacks: [addBack], ifscPart, ifscAllowed: true });
    expect([r.adjusted, r.ifsc + r.other, r.tax]).toEqual([adjusted, adjusted, tax]);
  });

  it('the new regime has none of it; the IFSC part needs a unit there and income above 0', () => {
    expect(minimumTaxWithAddBacks('new', { ...base, base: 5000000 }).tax).toBe(0);
    expect(minimumTaxWithAddBacks('old', { ...base, base: 5000000, ifscPart: 100000 })).toMatchObject({ ifsc: 0, other: 5100000 });
    expect(minimumTaxWithAddBacks('old', { ...base, base: -500000, ifscPart: 100000, ifscAllowed: true })).toMatchObject({ adjusted: 0, ifsc: 0 });
  });

  it('line 1 is the specified business loss only where that loss alone makes the return nil', () => {
    const facts = {
      totalIncome: 0, headTotal: 0, currentYearLoss: 0, broughtForwardSetOff: 0, profitBeforeTax: 500000, specifiedInProfit: 500000,
      specifiedIncome: -200000, deduction35AD: 700000, specifiedBeforeDeduction: -700000,
    };
    expect(minimumTaxBase(facts)).toBe(-700000);
    expect(minimumTaxBase({ ...facts, currentYearLoss: 1 })).toBe(0);
    expect(minimumTaxBase({ ...facts, deduction35AD: 0 })).toBe(0);
    expect(headingCAddBack(1000000, 150000, 0, 900000)).toBe(850000);
    expect(sezAddBack(300000, 200000)).toBe(200000);
    expect(sezAddBack(300000, -5000)).toBe(0);
  });
});
