import { ROYALTIES_2026_27 } from '../year-2026-27';
import { ccd1ReadsOfEmployers, cchIncomeOfRows } from './employers';
import { royaltyDeductions } from './royalties';

describe('80QQB and 80RRB', () => {
  it.each([
    ['both within the income', { claimedQQB: 50000, claimedRRB: 30000, royaltyIncome: 100000, gti: 500000 }, [50000, 30000]],
    ['80QQB gets what 80RRB leaves', { claimedQQB: 90000, claimedRRB: 30000, royaltyIncome: 100000, gti: 500000 }, [70000, 30000]],
    ['80RRB takes all the income', { claimedQQB: 10000, claimedRRB: 100000, royaltyIncome: 100000, gti: 500000 }, [0, 100000]],
    ['each capped at 300000', { claimedQQB: 400000, claimedRRB: 0, royaltyIncome: 900000, gti: 900000 }, [300000, 0]],
    ['gross total income caps both', { claimedQQB: 40000, claimedRRB: 40000, royaltyIncome: 100000, gti: 20000 }, [20000, 20000]],
    ['no income gives nothing', { claimedQQB: 40000, claimedRRB: 0, royaltyIncome: 0, gti: 100000 }, [0, 0]],
    ['bad input gives 0, never NaN', { claimedQQB: NaN, claimedRRB: 'x', royaltyIncome: -5, gti: undefined }, [0, 0]],
  ] as Array<[string, never, number[]]>)('%s', (_n, input, [qqb, rrb]) => {
    expect(royaltyDeductions(input, ROYALTIES_2026_27)).toEqual({ '80QQB': qqb, '80RRB': rrb });
  });
});

describe('80CCD(1) over several employers', () => {
  it.each([
    ['a named employer reads the salary', [{ nature: 'OTH', name: 'Acme' }], 'salary'],
    ['a pensioner anywhere reads income', [{ nature: 'OTH', name: 'Acme' }, { nature: 'PEO', name: 'Old Co' }], 'income'],
    ['no named employer reads income', [{ nature: 'OTH', name: '' }], 'income'],
    ['no employer reads income', [], 'income'],
  ] as Array<[string, never, string]>)('%s', (_n, employers, want) => {
    expect(ccd1ReadsOfEmployers(employers)).toBe(want);
  });

  it('80CCH reads the rows other than the fund in the old regime, the fund in the new', () => {
    const rows = [{ nature: '1', amount: 500000 }, { nature: '17', amount: 40000 }, { nature: '2', amount: NaN }];
    expect([cchIncomeOfRows(rows, '17', 'old'), cchIncomeOfRows(rows, '17', 'new')]).toEqual([500000, 40000]);
  });
});
