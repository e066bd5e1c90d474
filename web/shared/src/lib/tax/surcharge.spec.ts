import { slabScheduleFor, slabTax } from './slabs';
import { roundToRupee } from './rounding';
import { marginalRelief, slabSurchargeAfterRelief, surchargeRates, surchargeThreshold } from './surcharge';

describe('surcharge', () => {
  it.each([
    [5000000, 5000000, 'new', 0, 0],
    [5000001, 5000001, 'new', 0.1, 0.1],
    [10000000, 10000000, 'old', 0.1, 0.1],
    [10000001, 10000001, 'old', 0.15, 0.15],
    [30000000, 15000000, 'old', 0.15, 0.15],
    [30000000, 25000000, 'old', 0.25, 0.15],
    [60000000, 20000000, 'old', 0.15, 0.15],
    [60000000, 40000000, 'old', 0.25, 0.15],
    [60000000, 55000000, 'old', 0.37, 0.15],
    [60000000, 55000000, 'new', 0.25, 0.15],
  ] as const)('income %s, uncapped %s, %s regime: %s / %s', (ti, ex, regime, normal, capped) => {
    expect(surchargeRates(ti, ex, regime)).toEqual({ normal, capped });
  });
  it('thresholds take the lower band at the edge', () => {
    expect(surchargeThreshold(5000000)).toBe(0);
    expect(surchargeThreshold(5000001)).toBe(5000000);
    expect(surchargeThreshold(50000001)).toBe(50000000);
  });
  it('marginal relief just above 50 lakh, new regime', () => {
    const taxOn = (x: number) => roundToRupee(slabTax(x, slabScheduleFor('new', 'below60')).tax);
    expect(taxOn(5100000)).toBe(1110000);
    expect(taxOn(5000000)).toBe(1080000);
    // 1221000 - (1080000 + 100000) = 41000 relief; 111000 - 41000 = 70000.
    expect(slabSurchargeAfterRelief(5100000, taxOn, 'new')).toEqual({ before: 111000, relief: 41000, after: 70000 });
    expect(slabSurchargeAfterRelief(4000000, taxOn, 'new')).toEqual({ before: 0, relief: 0, after: 0 });
  });
  it('no relief once the income above the threshold covers the surcharge', () => {
    expect(marginalRelief(6000000, 1380000 + 138000, 5000000, 1080000)).toBe(0);
    expect(marginalRelief(100, 50, 0, 0)).toBe(0);
  });
});
