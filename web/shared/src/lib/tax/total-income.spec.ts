import { describe, expect, it } from 'vitest';
import { specialRateTaxes, taxableAfterShortfall, exemptionShortfall } from '../schedules/special-income';
import { aggregateIncome, agriIncomeForRate, agriculturalRebate } from './aggregate-income';
import { healthEducationCess } from './cess';
import { deferredPerquisites, esopDeferredTax } from './esop-deferral';
import { REBATE_87A, sectionRebate87A } from './rebate';
import { roundToRupee, roundToTens } from './rounding';
import { basicExemption, OLD_REGIME_SLABS, slabScheduleFor, slabTax, NEW_REGIME_SLABS } from './slabs';

// Total income and tax of a resident individual under 60 with normal income and 112A gains,
// through the shared pieces in the order a form's rules chain them.
function liability(regime: 'new' | 'old', normal: number, gain112A = 0) {
  const schedule = slabScheduleFor(regime, 'below60');
  const total = roundToTens(normal + gain112A);
  const short = exemptionShortfall(schedule[0].from, total, gain112A);
  const [te9] = taxableAfterShortfall([{ code: '2A', income: gain112A }], short, { nonResident: false });
  const [special] = specialRateTaxes([{ code: '2A', te9 }]);
  const agg = aggregateIncome(total - gain112A, 0, basicExemption(regime, 'below60'));
  const normalTax = roundToRupee(slabTax(agg, schedule).tax);
  const gross = normalTax + special;
  const rebate = regime === 'new'
    ? sectionRebate87A(REBATE_87A.new, { totalIncome: total, slabTax: normalTax, specialRateTax: special })
    : sectionRebate87A(REBATE_87A.old, { totalIncome: total, slabTax: gross - special });
  const line4 = gross - rebate;
  return { normalTax, special, rebate, line4, line7: line4 + healthEducationCess(line4) };
}

describe('total income and aggregate income', () => {
  it.each([[1234565, 1234570], [1234564, 1234560], [0, 0]])('total income %d is shown as %d', (x, y) => {
    expect(roundToTens(x)).toBe(y);
  });
  it('gives aggregate income 0 at the threshold and normal plus agricultural income above it', () => {
    expect([aggregateIncome(400000, 10000, 400000), aggregateIncome(400001, 10000, 400000), aggregateIncome(250000, 6000, 250000)])
      .toEqual([0, 410001, 0]);
  });
  it('counts agricultural income of 5000 not at all and 5001 whole', () => {
    expect([agriIncomeForRate(5000), agriIncomeForRate(5001), agriIncomeForRate(-7000)]).toEqual([0, 5001, 0]);
  });
  it('gives back the slab tax on agricultural income plus the exemption only above the exemption', () => {
    expect(agriculturalRebate(600000, 100000, NEW_REGIME_SLABS)).toBe(5000);
    expect(agriculturalRebate(400000, 100000, NEW_REGIME_SLABS)).toBe(0);
    expect(agriculturalRebate(600000, 100000, OLD_REGIME_SLABS.senior)).toBe(5000);
  });
});

describe('rebate under section 87A on total income', () => {
  it.each([
    { normal: 1200000, rebate: 60000, line4: 0 },
    { normal: 1210000, rebate: 51500, line4: 10000 },
    { normal: 1300000, rebate: 0, line4: 75000 },
  ])('new regime, normal income $normal', (c) => {
    const got = liability('new', c.normal);
    expect({ rebate: got.rebate, line4: got.line4 }).toEqual({ rebate: c.rebate, line4: c.line4 });
  });
  it('tests total income with 112A gains, never the normal income alone', () => {
    const got = liability('new', 1150000, 100000);
    expect({ special: got.special, line4: got.line4, line7: got.line7 }).toEqual({ special: 0, line4: 50000, line7: 52000 });
  });
  it('old regime at 500000 leaves the 112A tax', () => {
    const got = liability('old', 300000, 200000);
    expect({ normalTax: got.normalTax, special: got.special, rebate: got.rebate, line4: got.line4 })
      .toEqual({ normalTax: 2500, special: 9375, rebate: 2500, line4: 9375 });
  });
});

describe('tax deferred on start-up stock options', () => {
  const base = {
    salaryAfterSetOff: 2000000, aggregateIncome: 2000000, normalTax: 200000, surcharge: 0, otherSurchargeBase: 0,
    agriculturalRebate: 0, grossLiability: 208000, deemedLiability: 0, deemed: { tax: 0, surcharge: 0, totalIncome: 0 },
  };
  it('counts the deferred perquisites of every employer handed in', () => {
    const rows = [{ nature: '16', amount: 100000 }, { nature: '2', amount: 50000 }, { nature: '16', amount: 100000 }];
    expect(deferredPerquisites(rows)).toBe(200000);
    expect(roundToRupee(esopDeferredTax({ ...base, perquisites: deferredPerquisites(rows) }))).toBe(20800);
  });
  it('takes the deemed side when its liability is not smaller, and 0 on empty bases', () => {
    expect(roundToRupee(esopDeferredTax({ ...base, perquisites: 100000, deemedLiability: 208000,
      deemed: { tax: 100000, surcharge: 10000, totalIncome: 1000000 } }))).toBe(11440);
    expect(esopDeferredTax({ ...base, perquisites: 100000, aggregateIncome: 0 })).toBe(0);
  });
});
