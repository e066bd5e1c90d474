import { clauseIvLeast, clauseIvShort, type ClauseIvCondition } from './seventh-proviso';

describe('seventh proviso, clause (iv)', () => {
  it.each<[ClauseIvCondition | undefined, unknown, boolean, boolean]>([
    ['turnover', 5999999, false, true],
    ['turnover', 6000000, false, false],
    ['professionReceipts', 999999, false, true],
    ['taxDeductedCollected', 30000, false, false],
    ['taxDeductedCollected', 30000, true, true],
    ['taxDeductedCollected', 50000, true, false],
    ['savingsDeposits', 4999999, false, true],
    [undefined, 0, false, false],
    ['turnover', 'abc', false, true],
  ])('%s with %s (senior %s) falls short: %s', (condition, amount, senior, short) => {
    expect(clauseIvShort(condition, amount, senior)).toBe(short);
  });

  it('a senior needs 50,000 only for the TDS/TCS condition', () => {
    expect(clauseIvLeast('taxDeductedCollected', true)).toBe(50000);
    expect(clauseIvLeast('savingsDeposits', true)).toBe(5000000);
  });
});
