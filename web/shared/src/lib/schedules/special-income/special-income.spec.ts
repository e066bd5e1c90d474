import { describe, expect, it } from 'vitest';
import { basicExemption } from '../../tax/slabs';
import {
  classWithinPool,
  exemptionShortfall,
  sharePool,
  specialRate,
  specialRateTaxes,
  SPECIAL_RATE_CODES,
  taxableAfterShortfall,
} from './index';

// Schedule SI of one return: the rows' incomes, TE9 and tax.
function schedule(opts: { normal: number; rows: { code: string; income: number }[]; nonResident?: boolean }) {
  const special = opts.rows.reduce((s, r) => s + r.income, 0);
  const short = exemptionShortfall(basicExemption('new', 'below60'), opts.normal + special, special);
  const te9 = taxableAfterShortfall(opts.rows, short, { nonResident: !!opts.nonResident });
  const tax = specialRateTaxes(opts.rows.map((r, i) => ({ code: r.code, te9: te9[i] })));
  return { short, te9, tax };
}

describe('special-rate code table', () => {
  it('holds 66 distinct codes; an unknown code has rate 0', () => {
    expect(SPECIAL_RATE_CODES.length).toBe(66);
    expect(new Set(SPECIAL_RATE_CODES.map((c) => c.code)).size).toBe(66);
    expect([specialRate('2A'), specialRate('5BBE'), specialRate('PTI_5A1aiiaaP'), specialRate('XYZ')]).toEqual([12.5, 60, 4, 0]);
    expect(specialRateTaxes([{ code: 'XYZ', te9: 100000 }])).toEqual([0]);
  });
});

describe('unused basic exemption and the 112A exemption', () => {
  const cases = [
    { name: 'resident, normal 100000, 112A 500000', normal: 100000, nonResident: false,
      rows: [{ code: '2A', income: 500000 }], short: 300000, te9: [200000], tax: [9375] },
    { name: 'non-resident, same income', normal: 100000, nonResident: true,
      rows: [{ code: '2A', income: 500000 }], short: 300000, te9: [500000], tax: [46875] },
    { name: 'direct and pass-through 112A, normal income above the exemption', normal: 500000, nonResident: false,
      rows: [{ code: '2A', income: 100000 }, { code: 'PTI_LTCG12_5P112A', income: 100000 }], short: 0,
      te9: [100000, 100000], tax: [0, 9375] },
    { name: 'direct and pass-through 112A, non-resident', normal: 0, nonResident: true,
      rows: [{ code: '2A', income: 100000 }, { code: 'PTI_LTCG12_5P112A', income: 100000 }], short: 400000,
      te9: [100000, 100000], tax: [0, 9375] },
    { name: 'shortfall absorbed by 111A before 112A', normal: 100000, nonResident: false,
      rows: [{ code: '1A', income: 200000 }, { code: '2A', income: 500000 }], short: 300000,
      te9: [0, 400000], tax: [0, 34375] },
  ];
  it.each(cases)('$name', (c) => {
    const got = schedule(c);
    expect({ short: got.short, te9: got.te9, tax: got.tax }).toEqual({ short: c.short, te9: c.te9, tax: c.tax });
  });
});

describe('tax per code', () => {
  it('takes the tax of the given-tax codes as supplied and subtracts the land excess from "21"', () => {
    const rows = [
      { code: '1', te9: 50000, givenTax: 1234 },
      { code: '5BBE', te9: 10000 },
      { code: 'DTAAOS', te9: 90000, givenTax: 4500 },
      { code: '21', te9: 100000 },
      { code: '5BB', te9: 10000 },
    ];
    expect(specialRateTaxes(rows, { landExcessTax: 2500 })).toEqual([1234, 6000, 4500, 10000, 3000]);
    expect(specialRateTaxes([{ code: '21', te9: 10000 }], { landExcessTax: 5000 })).toEqual([0]);
  });
});

describe('gain pools', () => {
  it('gives a pool below the first item all to it and nothing to the later ones', () => {
    expect(sharePool(30000, [{ code: '1A', amount: 50000 }, { code: 'PTI_STCG20P', amount: 10000 }, { code: '5AD1biip', amount: 5 }]))
      .toEqual([30000, 0, 0]);
  });
  it('skips a negative item and gives the remainder to the last', () => {
    expect(sharePool(100000, [{ code: 'PTI_STCG30P', amount: -5000 }, { code: '5ADii', amount: Infinity }])).toEqual([0, 100000]);
  });
  it('checks an edited class within 10 of its pool', () => {
    expect([classWithinPool([60000, 40010], 100000), classWithinPool([59990], 60000), classWithinPool([60011], 60000),
      classWithinPool([59989], 60000)]).toEqual([true, true, false, false]);
  });
});
