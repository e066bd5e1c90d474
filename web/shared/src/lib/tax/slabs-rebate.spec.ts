import { ageClassOf, AgeClass, Regime } from './age';
import { healthEducationCess, taxAfterRelief } from './cess';
import { REBATE_87A, sectionRebate87A } from './rebate';
import { roundDownTo, roundHalfUp, roundToRupee, roundToTens } from './rounding';
import { basicExemption, flatRateTax, slabScheduleFor, slabTax } from './slabs';

describe('rounding', () => {
  it.each([
    [12500.5, 0, 12501],
    [0.05 * 250010, 0, 12501],
    [12500.49, 0, 12500],
    [-2.5, 0, -2],
    [512345, -1, 512350],
    [12344, -1, 12340],
    [1234565, -1, 1234570],
    [1234564, -1, 1234560],
    [15, -1, 20],
    [0, -1, 0],
  ])('roundHalfUp(%s, %s) = %s', (x, d, want) => {
    expect(roundHalfUp(x, d)).toBe(want);
  });
  it('rupee and tens helpers', () => {
    expect(roundToRupee(1.04 * 1012.5)).toBe(1053);
    expect(roundToTens(5)).toBe(10);
    expect(roundToTens(4)).toBe(0);
  });
  it.each([
    [12399, 100, 12300],
    [-150, 100, -100],
    [99, 100, 0],
    [12399, 1, 12399],
  ])('roundDownTo(%s, %s) = %s', (x, s, want) => {
    expect(roundDownTo(x, s)).toBe(want);
  });
});

describe('age class', () => {
  it.each([
    ['1966-04-02', 'below60'],
    ['1966-04-01', 'senior'],
    ['1946-04-02', 'senior'],
    ['1946-04-01', 'superSenior'],
    ['', 'superSenior'],
    ['1990-02-30', 'superSenior'],
  ])('born %s is %s', (dob, want) => {
    expect(ageClassOf(dob)).toBe(want);
  });
});

describe('slab tax', () => {
  const cases: Array<[Regime, AgeClass, number, number, Array<[string, number]>]> = [
    ['new', 'below60', 400000, 0, []],
    ['new', 'below60', 800000, 20000, [['4_Y', 20000]]],
    ['new', 'below60', 1200000, 60000, [['4_Y', 20000], ['8_Y', 40000]]],
    ['new', 'below60', 1210000, 61500, [['4_Y', 20000], ['8_Y', 40000], ['12_Y_1', 1500]]],
    ['new', 'superSenior', 1275000, 71250, [['4_Y', 20000], ['8_Y', 40000], ['12_Y_1', 11250]]],
    ['new', 'below60', 2500000, 330000,
      [['4_Y', 20000], ['8_Y', 40000], ['12_Y_1', 60000], ['16_Y', 80000], ['20_Y', 100000], ['24_Y', 30000]]],
    ['old', 'below60', 250000, 0, []],
    ['old', 'below60', 500000, 12500, [['2.5', 12500]]],
    ['old', 'below60', 500010, 12502, [['2.5', 12500], ['5', 2]]],
    ['old', 'below60', 1100000, 142500, [['2.5', 12500], ['5', 100000], ['10', 30000]]],
    ['old', 'senior', 300000, 0, []],
    ['old', 'senior', 500000, 10000, [['3', 10000]]],
    ['old', 'superSenior', 500000, 0, []],
    ['old', 'superSenior', 600000, 20000, [['5', 20000]]],
    ['old', 'superSenior', 1000001, 100000.3, [['5', 100000], ['10', 0.3]]],
  ];
  it.each(cases)('%s regime, %s, income %s: tax %s', (regime, age, income, tax, rows) => {
    const r = slabTax(income, slabScheduleFor(regime, age));
    expect(r.tax).toBeCloseTo(tax, 6);
    expect(r.rows.map((x) => x.slab)).toEqual(rows.map((x) => x[0]));
    r.rows.forEach((row, i) => expect(row.value).toBeCloseTo(rows[i][1], 6));
  });
  it('basic exemption by regime and age', () => {
    expect(basicExemption('new', 'superSenior')).toBe(400000);
    expect(basicExemption('old', 'below60')).toBe(250000);
    expect(basicExemption('old', 'senior')).toBe(300000);
    expect(basicExemption('old', 'superSenior')).toBe(500000);
  });
});

describe('rebate 87A, cess and relief', () => {
  it.each([
    ['new', 1200000, 60000, 60000],
    ['new', 1210000, 61500, 51500],
    ['new', 1275000, 71250, 0],
    ['new', 300000, 0, 0],
    ['old', 500000, 12500, 12500],
    ['old', 500010, 12502, 0],
    ['old', 490000, 7500, 7500],
  ] as Array<[Regime, number, number, number]>)('%s regime, income %s, tax %s: rebate %s', (regime, income, tax, want) => {
    expect(sectionRebate87A(REBATE_87A[regime], { totalIncome: income, slabTax: tax })).toBe(want);
  });
  it('marginal relief compares the whole tax, the rebate reduces only the slab tax', () => {
    // Tax of 61500 of which 5000 is at special rates.
    expect(sectionRebate87A(REBATE_87A.new, { totalIncome: 1210000, slabTax: 56500, specialRateTax: 5000 })).toBe(51500);
    // Within the limit the special-rate tax stays payable.
    expect(sectionRebate87A(REBATE_87A.new, { totalIncome: 1100000, slabTax: 40000, specialRateTax: 7500 })).toBe(40000);
    // Relief never eats into the special-rate tax.
    expect(sectionRebate87A(REBATE_87A.new, { totalIncome: 1201000, slabTax: 30000, specialRateTax: 31000 })).toBe(30000);
  });
  // Slab income plus a 112A gain (untaxed within its exempt limit): the limit is tested on the total.
  it.each([
    ['new', 1150000, 100000, 5000, 52000],
    ['new', 1200000, 100000, 0, 62400],
    ['new', 1200000, 0, 60000, 0],
    ['new', 1210000, 0, 51500, 10400],
    ['old', 400000, 90000, 7500, 0],
    ['old', 500000, 10000, 0, 13000],
  ] as Array<[Regime, number, number, number, number]>)(
    '%s regime, slab income %s + 112A %s: rebate %s, net %s',
    (regime, slabIncome, gain, rebate, net) => {
      const tax = slabTax(slabIncome, slabScheduleFor(regime, 'below60')).tax;
      const r = sectionRebate87A(REBATE_87A[regime], { totalIncome: slabIncome + gain, slabTax: tax });
      expect(r).toBe(rebate);
      expect(tax - r + healthEducationCess(tax - r)).toBe(net);
    },
  );
  it.each([
    [10000, 400],
    [12502, 500],
    [13, 1],
    [12, 0],
    [-5, 0],
  ])('cess on %s is %s', (tax, want) => {
    expect(healthEducationCess(tax)).toBe(want);
  });
  it('relief under section 89', () => {
    expect(taxAfterRelief(10400, 400)).toBe(10000);
    expect(taxAfterRelief(10400, 20000)).toBe(0);
    expect(taxAfterRelief(10400, -5)).toBe(10400);
  });
});

describe('a firm\'s flat rate', () => {
  it.each([
    [100000, 30000],
    [0, 0],
    [-5000, 0],
  ])('income %d: tax %d with the one row', (income, tax) => {
    expect(flatRateTax(income)).toEqual({ tax, rows: [{ slab: '30_Firm', value: tax }] });
  });
});
