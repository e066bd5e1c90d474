import { AgeClass, Regime } from './age';
import { roundToRupee } from './rounding';
import { slabScheduleFor, slabTax } from './slabs';
import { SpecialRateRow, SurchargeInputs, surchargeOnTax } from './surcharge-on-tax';
import { specialBuckets, surchargeAfterRelief, thresholdSlices } from './surcharge-relief';
import { fillBudget } from './threshold-budget';

const row = (code: string, ratePercent: number, income: number, tax = (income * ratePercent) / 100): SpecialRateRow => ({
  code, ratePercent, income, tax,
});
const tax112A = (gain: number) => 0.125 * Math.max(0, gain - 125000);

// A return whose tax lines follow from its normal income, agricultural income and special rows.
function inputs(o: { regime: Regime; age?: AgeClass; normal: number; agri?: number; rows?: SpecialRateRow[]; dividend?: number }): SurchargeInputs {
  const age = o.age ?? 'below60';
  const rows = o.rows ?? [];
  const agri = o.agri ?? 0;
  const special = rows.reduce((s, r) => s + r.income, 0);
  const specialTax = rows.reduce((s, r) => s + r.tax, 0);
  const schedule = slabScheduleFor(o.regime, age);
  // Agricultural income counts for the rate only once normal income passes the exemption.
  const counts = o.normal > schedule[0].from && agri > 5000;
  const normalTax = slabTax(o.normal + (counts ? agri : 0), schedule).tax;
  const agriRebate = counts ? slabTax(agri + schedule[0].from, schedule).tax : 0;
  const taxAfterRebate = roundToRupee(normalTax - agriRebate + specialTax);
  const bbe = rows.filter((r) => r.code === '5BBE').reduce((s, r) => s + r.tax, 0);
  return {
    regime: o.regime, age, totalIncome: o.normal + special, aggregateIncome: o.normal + agri, agriIncome: agri,
    specialIncome: special, taxAfterRebate, specialTax, agriRebate, surcharge115BBE: roundToRupee(0.25 * bbe),
    dividend: o.dividend ?? 0, otherSourcesAfterSetOff: o.dividend ?? 0, landBuildExcessTax: 0, rows,
  };
}

function lines(x: SurchargeInputs) {
  const before = surchargeOnTax(x);
  const after = surchargeAfterRelief(x, before.surcharge);
  return { line4: x.taxAfterRebate, before: before.surcharge, rates: before.rates, relief: after.relief, after: after.surcharge, atThreshold: after.taxAtThreshold };
}

describe('surcharge on tax with special-rate income', () => {
  it.each([
    [5000000, 0], [5000001, 0.1], [10000000, 0.1], [10000001, 0.15], [20000000, 0.15], [50000000, 0.25], [50000001, 0.37],
  ])('total income %s takes the lower band at the edge (old regime normal rate %s)', (ti, rate) => {
    expect(surchargeOnTax(inputs({ regime: 'old', normal: ti })).rates.normal).toBe(rate);
  });

  it('a new-regime resident just above 50 lakh gets the relief down to the income above the threshold', () => {
    expect(lines(inputs({ regime: 'new', normal: 5100000 }))).toMatchObject({
      line4: 1110000, before: 111000, atThreshold: 1080000, relief: 41000, after: 70000,
    });
  });

  it('above 5 crore made mostly of 112A gains both rates are 15 %', () => {
    const x = inputs({ regime: 'old', normal: 15000000, rows: [row('2A', 12.5, 45000000, tax112A(45000000))] });
    expect(surchargeOnTax(x).rates).toEqual({ normal: 0.15, capped: 0.15 });
  });

  it.each([['old', 0.37], ['new', 0.25]] as const)('normal income above 5 crore: %s regime %s on normal tax, 15 %% on gains', (regime, rate) => {
    const x = inputs({ regime, normal: 60000000, rows: [row('1A', 20, 1000000)] });
    const r = surchargeOnTax(x);
    expect(r.rates).toEqual({ normal: rate, capped: 0.15 });
    expect(r.surcharge).toBe(roundToRupee(200000 * 0.15 + (x.taxAfterRebate - 200000) * rate));
  });

  it('treaty-rate tax stays out of the base and 115BBE tax carries only its own 25 %', () => {
    const plain = surchargeOnTax(inputs({ regime: 'new', normal: 6000000 })).surcharge;
    const withTreaty = inputs({ regime: 'new', normal: 6000000, rows: [row('DTAAOS', 1, 0, 90000)] });
    expect(surchargeOnTax(withTreaty).surcharge).toBe(plain);
    const withBBE = inputs({ regime: 'new', normal: 6000000, rows: [row('5BBE', 60, 0, 600000)] });
    expect(surchargeOnTax(withBBE).surcharge).toBe(plain);
    expect(withBBE.surcharge115BBE).toBe(150000);
  });

  it('dividends in normal income are surcharged at the capped rate', () => {
    // 3 crore of other income with 2.5 crore of it dividends: what is surcharged at 25 % drops below 2 crore.
    const r = surchargeOnTax(inputs({ regime: 'old', normal: 30000000, dividend: 25000000 }));
    expect(r.rates).toEqual({ normal: 0.15, capped: 0.15 });
  });
});

describe('marginal relief at the threshold', () => {
  it('the 115BBE tax and its 25 % count on both sides and are never reduced', () => {
    // At the threshold normal income is 50000 less: tax 780000 + 600000, surcharge only the 150000 on 115BBE tax.
    // 1395000 + 150000 + 79500 may exceed 1380000 + 150000 by 50000: relief 44500.
    const x = inputs({ regime: 'new', normal: 4050000, rows: [row('5BBE', 60, 1000000)] });
    expect(lines(x)).toMatchObject({ line4: 1395000, before: 79500, atThreshold: 1380000, relief: 44500, after: 35000 });
    expect(x.surcharge115BBE).toBe(150000);
  });

  it('with no normal income in the first band the threshold rates are those of the threshold itself', () => {
    // 99 lakh of 112A gains, normal income 2 lakh and agricultural income 1 lakh, total income just above 1 crore:
    // at the threshold tax and surcharge (10 %) are 1344062.5, the actual 1405156: no relief.
    const x = inputs({ regime: 'new', normal: 200000, agri: 100000, rows: [row('2A', 12.5, 9900000, tax112A(9900000))] });
    expect(lines(x)).toMatchObject({ line4: 1221875, before: 183281, relief: 0, after: 183281 });
  });

  it('a super senior takes the exemption of 500000 once, not the 5 % band as well', () => {
    // At the threshold the normal income is 10000 less: 20 % of 190000 on top of the 112A tax.
    const x = inputs({ regime: 'old', age: 'superSenior', normal: 700000, rows: [row('2A', 12.5, 4310000, tax112A(4310000))] });
    expect(lines(x)).toMatchObject({ line4: 563125, before: 56313, atThreshold: 561125, after: 8000 });
  });

  it('each special income enters the budget once ("5ADiii" only in the capped 12.5 % slice)', () => {
    const rows = [row('5ADiii', 12.5, 300000), row('2A', 12.5, 200000), row('5ADiiiP', 12.5, 100000), row('21', 12.5, 50000),
      row('PTI_LTCG12_5P', 12.5, 70000), row('1A', 20, 80000), row('5Ea', 20, 90000), row('5ADii', 30, 60000), row('5BB', 30, 40000),
      row('5A1aiia', 5, 30000), row('5A1aiiaaP', 4, 20000), row('5BBF', 10, 10000), row('5BBE', 60, 5000)];
    for (const regime of ['new', 'old'] as const) {
      const slices = thresholdSlices(regime, 'below60', 0, 0, specialBuckets(rows), false);
      const special = slices.flatMap((s) => s.parts).filter((p) => p.kind !== 'normal').reduce((s, p) => s + p.amount, 0);
      expect(special).toBe(rows.reduce((s, r) => s + r.income, 0));
    }
    const k = specialBuckets(rows);
    expect([k.k10, k.k12_5]).toEqual([0, 350000]);
  });

  it('a slice the budget does not cover is cut, the capped part kept before the uncapped', () => {
    const fill = fillBudget(150, [
      { parts: [{ kind: 'normal', amount: 100, rate: 0 }] },
      { parts: [{ kind: 'capped', amount: 30, rate: 0.2 }, { kind: 'special', amount: 40, rate: 0.2 }] },
      { parts: [{ kind: 'special', amount: 10, rate: 0.5 }] },
    ]);
    expect(fill.slices.map((s) => s.map((p) => p.taken))).toEqual([[100], [30, 20], [0]]);
    expect(fill.left).toBe(0);
  });

  it('live figures without a threshold: no relief', () => {
    expect(lines(inputs({ regime: 'old', normal: 4000000 }))).toMatchObject({ before: 0, relief: 0, after: 0 });
  });
});
