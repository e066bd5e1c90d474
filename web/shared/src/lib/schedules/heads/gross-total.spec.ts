import { grossTotalIncomeOf, grossTotalIncomeWith112AOf, type HeadTotals } from './gross-total';

describe('gross total income from the heads', () => {
  const heads = (regime: string, hp: number, others: number[], ltcg112A = 0): HeadTotals => ({ regime, houseProperty: hp, others, ltcg112A });
  it.each([
    ['old regime, loss set off', heads('old', -200000, [300000, 500000, 10000]), 610000, 610000],
    ['new regime, loss left out', heads('new', -200000, [300000, 500000, 10000]), 810000, 810000],
    ['old regime, only a loss, with 112A gains', heads('old', -50000, [0, 0, 0], 100000), 0, 50000],
    ['new regime, only a loss, with 112A gains', heads('new', -50000, [0, 0, 0], 100000), 0, 100000],
    ['112A gains change only the second figure', heads('old', 0, [400000], 90000), 400000, 490000],
    ['bad input counts 0', heads('old', NaN, [NaN, 5000]), 5000, 5000],
  ])('%s', (_, h, gti, with112A) => {
    expect(grossTotalIncomeOf(h)).toBe(gti);
    expect(grossTotalIncomeWith112AOf(h)).toBe(with112A);
  });
});
