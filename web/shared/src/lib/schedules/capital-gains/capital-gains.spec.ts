import {
  considerationSec50C, financialYearOf, fullConsiderationUnquoted, gainAfterExemption, gainWithAddBack, indexOfDate, indexOfYear,
  INDEX_YEARS, itemListTotal, longTermProperty, longTermTreatyItems, scripAvailability, scripRow, scripTotals, shortTermProperty,
  shortTermTreatyItems, treatyRowRate, treatyTotals, vdaHead, vdaTotal, type LongTermPropertyInput, type ScripInput,
} from './index';

const property = (over: Partial<LongTermPropertyInput>): LongTermPropertyInput => ({
  consideration: 4000000, stampValue: 0, cost: 1000000, improvements: [], expenses: 0, exemptions: 0,
  purchase: '2001-05-10', sale: '2025-06-01', resident: true, ...over,
});

describe('the cost inflation index', () => {
  it('holds the financial years 2001-02 (100) to 2025-26 (376)', () => {
    expect(INDEX_YEARS.length).toBe(25);
    expect([indexOfYear('2001-02'), indexOfYear('2017-18'), indexOfYear('2025-26')]).toEqual([100, 272, 376]);
  });
  it.each([
    ['2001-04-01', '2001-02', 100],
    ['2002-03-31', '2001-02', 100],
    ['2025-06-01', '2025-26', 376],
    ['2026-03-31', '2025-26', 376],
    ['2001-03-31', '2000-01', undefined],
    ['2026-04-01', '2026-27', undefined],
  ])('%s falls in %s with index %s', (d, fy, index) => {
    expect(financialYearOf(d)).toBe(fy);
    expect(indexOfDate(d)).toBe(index);
  });
  it.each(['', '31/03/2026', '2025-02-30', 'x', undefined])('an empty or unreadable date %j has no index', (d) => {
    expect(indexOfDate(d)).toBeUndefined();
  });
});

describe('item formulas', () => {
  it.each([
    [1000000, 1100000, 1000000],
    [1000000, 1100001, 1100001],
    [1000000, 0, 1000000],
    [0, 500000, 500000],
  ])('consideration %d with stamp value %d counts %d', (c, v, expected) => {
    expect(considerationSec50C(c, v)).toBe(expected);
  });
  it('takes the higher of received and fair value of unquoted shares, plus the other consideration', () => {
    expect(fullConsiderationUnquoted(100, 250, 10)).toBe(260);
    expect(fullConsiderationUnquoted(300, 250, 10)).toBe(310);
  });
  it('adds the disregarded loss back and passes a loss whole past an exemption', () => {
    expect(gainWithAddBack(-5000, 2000)).toBe(-3000);
    expect(gainAfterExemption(-5000, 3000)).toBe(-5000);
    expect(gainAfterExemption(5000, 8000)).toBe(0);
    expect(gainAfterExemption(5000, 3000)).toBe(2000);
  });
  it('keeps the short-term property balance and deduction u/s 54B', () => {
    const r = shortTermProperty({ consideration: 900000, stampValue: 1000000, cost: 500000, improvement: 50000, expenses: 10000, deduction54B: 100000 });
    expect(r).toEqual({ consideration50C: 1000000, totalDeductions: 560000, balance: 440000, gain: 340000 });
  });
});

describe('land and buildings bought before 2024-07-23', () => {
  it('compares the taxes with and without indexation', () => {
    const r = longTermProperty(property({}));
    expect([r.indexedCost, r.gain, r.gainIndexed, r.taxWithIndex, r.taxWithoutIndex, r.excessTax])
      .toEqual([3760000, 3000000, 240000, 48000, 375000, 327000]);
  });
  it.each([
    ['bought 2024-07-22', { purchase: '2024-07-22' }, true],
    ['bought 2024-07-23', { purchase: '2024-07-23' }, false],
    ['a non-resident', { resident: false }, false],
    ['no date of purchase', { purchase: '' }, false],
    ['a date of purchase in another form', { purchase: '10/05/2001' }, false],
    ['bought before 2001-04-01', { purchase: '2000-05-10' }, false],
    ['no date of sale', { sale: '' }, false],
    ['sold after 2026-03-31', { sale: '2026-04-02' }, false],
  ])('%s: indexed %s', (_n, over, indexed) => {
    const r = longTermProperty(property(over as Partial<LongTermPropertyInput>));
    expect(r.indexed).toBe(indexed);
    if (!indexed) {
      expect([r.indexedCost, r.gainIndexed, r.taxWithIndex, r.excessTax]).toEqual([0, 0, 0, 0]);
      // The tax without indexation is not the lower one then: nothing is subtracted.
      expect(r.gain).toBe(3000000);
    } else {
      expect(r.indexedCost).toBe(Math.round((1000000 * 376) / 363));
    }
  });
  it('passes a loss to B1e whole and leaves the indexed balance at 0', () => {
    const r = longTermProperty(property({ consideration: 800000, exemptions: 50000 }));
    expect([r.balance, r.gain, r.balanceIndexed, r.gainIndexed, r.excessTax]).toEqual([-200000, -200000, 0, 0, 0]);
  });
  it('indexes improvements by their year, and one without a valid year to 0', () => {
    const r = longTermProperty(property({ improvements: [{ cost: 100000, year: '2010-11' }, { cost: 50000, year: '' }] }));
    expect(r.indexedImprovements).toEqual([Math.round((100000 * 376) / 167), 0]);
    expect(r.totalImprovement).toBe(150000);
    expect(r.totalDeductions).toBe(1150000);
  });
  it('uses a typed indexed cost that stands', () => {
    const r = longTermProperty(property({ typedIndexedCost: 3900000 }));
    expect([r.computedIndexedCost, r.indexedCost, r.gainIndexed]).toEqual([3760000, 3900000, 100000]);
  });
});

describe('treaty rows', () => {
  it.each([
    ['NRI', 'N', 10, 20, 0, { notChargeable: 0, chargeable: 0 }],
    ['NRI', 'Y', 10, 20, 10, { notChargeable: 0, chargeable: 1000 }],
    ['NRI', 'Y', 0, 20, 0, { notChargeable: 1000, chargeable: 0 }],
    ['RES', '', 15, 20, 15, { notChargeable: 0, chargeable: 1000 }],
  ])('%s with certificate %j: rate %d / %d gives %d', (status, trc, treaty, act, rate, totals) => {
    const row = { amount: 1000, trc, rateTreaty: treaty, rateAct: act };
    expect(treatyRowRate(row, status)).toBe(rate);
    expect(treatyTotals([row], status)).toEqual(totals);
  });
  it('offers the non-resident side its own items and never "B5ciii_12.5%"', () => {
    expect(shortTermTreatyItems('RES', 'N')).not.toContain('A3a');
    expect(shortTermTreatyItems('NRI', 'N')).toContain('A4e');
    expect(longTermTreatyItems('NRI', 'N')).not.toContain('B2e_115ACA');
    for (const [s, f] of [['NRI', 'N'], ['RES', 'Y'], ['RES', 'N']]) expect(longTermTreatyItems(s, f)).not.toContain('B5ciii_12.5%');
    expect(longTermTreatyItems('NRI', 'N').length).toBe(13);
    expect(longTermTreatyItems('RES', 'Y').length).toBe(14);
  });
  it('takes the amounts not chargeable out of the item total', () => {
    expect(itemListTotal([3000000, -20000, 5000], 1000)).toBe(2984000);
  });
});

const scrip = (over: Partial<ScripInput>): ScripInput => ({
  category: 'BE', units: 100, salePrice: 250.5, saleValue: 0, cost: 15000, fairValuePerUnit: 200, expenses: 100, ...over,
});

describe('scrip rows', () => {
  it.each([
    ['a "BE" row', {}, [25050, 20000, 20000, 20000, 20100, 4950]],
    ['a sale below fair value', { salePrice: 150 }, [15000, 20000, 15000, 15000, 15100, -100]],
    ['a cost above both', { cost: 30000 }, [25050, 20000, 20000, 30000, 30100, -5050]],
    ['an "AE" row', { category: 'AE', units: 0, salePrice: 0, fairValuePerUnit: 0, saleValue: 40000 }, [40000, 0, 0, 15000, 15100, 24900]],
  ])('%s: columns 6, 11, 9, 7, 13, 14', (_n, over, cols) => {
    const r = scripRow(scrip(over), { roundBalance: false });
    expect([r.saleValue, r.totalFairValue, r.lowerOfSaleAndFairValue, r.costWithoutIndexation, r.totalDeductions, r.balance]).toEqual(cols);
  });
  it('keeps fractional units and prices exact, and rounds the 115AD balance only', () => {
    const row = scrip({ units: 3.3333, salePrice: 10.1, fairValuePerUnit: 5.05, cost: 0, expenses: 0.5 });
    expect(scripRow(row, { roundBalance: false }).saleValue).toBe(33.66633);
    expect(scripRow(row, { roundBalance: false }).balance).toBe(16.333165);
    expect(scripRow(row, { roundBalance: true }).balance).toBe(16);
    expect(scripTotals([row, row], { roundBalance: false }).balance).toBe(32.66633);
    // A form holding whole rupees rounds the products first: 34 - (17 + 0.5).
    expect(scripRow(row, { roundBalance: false, roundProducts: true })).toMatchObject({ saleValue: 34, totalFairValue: 17, balance: 16.5 });
  });
  it.each([
    ['a resident', { fiiFpi: 'N', status: 'RES', benefit115H: 'N' }, false, false, [true, false, false]],
    ['an FII resident without 115H', { fiiFpi: 'Y', status: 'RES', benefit115H: 'N' }, false, false, [false, false, false]],
    ['an FII non-resident', { fiiFpi: 'Y', status: 'NRI', benefit115H: 'N' }, false, false, [false, true, false]],
    ['115H with rows in 112A', { fiiFpi: 'N', status: 'RES', benefit115H: 'Y' }, true, false, [true, false, false]],
    ['rows with a category in both', { fiiFpi: 'N', status: 'RES', benefit115H: 'Y' }, true, true, [false, false, true]],
  ])('%s: 112A, 115AD totals and conflict', (_n, who, c112, c115, expected) => {
    const a = scripAvailability({ ...who, categorised112A: c112, categorised115AD: c115 });
    expect([a.totals112A, a.totals115AD, a.conflict]).toEqual(expected);
  });
});

describe('virtual digital assets', () => {
  it('counts a loss as nil and leaves the total unchanged', () => {
    const gain = { acquired: '2024-01-01', transferred: '2025-05-01', cost: 1000, consideration: 5000 };
    const loss = { ...gain, cost: 9000 };
    expect(vdaTotal([gain])).toBe(4000);
    expect(vdaTotal([gain, loss])).toBe(4000);
    expect(vdaHead({ acquired: '', transferred: '', cost: 0, consideration: 0 })).toBe('');
  });
});
