import { classIncomeAndLoss, classTreatyPart } from './rate-classes';
import { accountNumberValid, accrualMatches, deductionsMatch, ifscValid } from './reconciliation';
import { setOffCells, setOffTable, typedCellFault, type SetOffOrders } from './set-off-table';

type C = 'st30' | 'app' | 'st20' | 'stT' | 'lt' | 'ltT';
const CLASSES: C[] = ['st30', 'app', 'st20', 'stT', 'lt', 'ltT'];
// The individual returns' orders; the long-term losses name no short-term row.
const ORDERS: SetOffOrders<C> = {
  lossOrder: {
    st30: ['app', 'st20', 'lt', 'stT', 'ltT'], app: ['st30', 'st20', 'lt', 'stT', 'ltT'], st20: ['st30', 'app', 'lt', 'stT', 'ltT'],
    stT: ['st30', 'app', 'st20', 'lt', 'ltT'], lt: ['ltT'], ltT: ['lt'],
  },
  rowOrder: {
    st30: ['app', 'st20', 'stT'], app: ['st30', 'st20', 'stT'], st20: ['st30', 'app', 'stT'], stT: ['st30', 'app', 'st20'],
    lt: ['st30', 'app', 'st20', 'stT', 'ltT'], ltT: ['st30', 'app', 'st20', 'lt', 'stT'],
  },
};
const run = (income: Partial<Record<C, number>>, loss: Partial<Record<C, number>>) =>
  setOffTable(CLASSES, income, loss, setOffCells(CLASSES, income, loss, ORDERS));

describe('set-off of current-year capital losses', () => {
  it('spends a 30 % loss of 100 on applicable-rate income 60, then 20 % income 80', () => {
    const t = run({ app: 60, st20: 80 }, { st30: 100 });
    expect([t.cells.app.st30, t.cells.st20.st30]).toEqual([60, 40]);
    expect([t.gain.app, t.gain.st20]).toEqual([0, 40]);
    expect(t.remaining.st30).toBe(0);
  });
  it('never lets a long-term loss reach a short-term row', () => {
    const t = run({ st30: 100, app: 100, st20: 100, stT: 100 }, { lt: 500, ltT: 500 });
    expect(CLASSES.slice(0, 4).map((c) => t.gain[c])).toEqual([100, 100, 100, 100]);
    expect([t.remaining.lt, t.remaining.ltT]).toEqual([500, 500]);
  });
  it('lets a row take losses in its own order and a class never meet itself', () => {
    const t = run({ lt: 50 }, { st30: 20, app: 20, lt: 99, ltT: 40 });
    expect(t.cells.lt).toEqual({ st30: 20, app: 20, st20: 0, stT: 0, ltT: 10 });
    expect(t.cells.lt.lt).toBeUndefined();
    expect(t.gain.lt).toBe(0);
    expect(t.remaining.ltT).toBe(30);
  });
  it('a short-term loss goes on to long-term rows once short-term income is used', () => {
    const t = run({ app: 10, lt: 100, ltT: 100 }, { st30: 150 });
    expect([t.cells.app.st30, t.cells.lt.st30, t.cells.ltT.st30]).toEqual([10, 100, 40]);
  });
  const typed = { st30: {}, app: { st30: 40 }, st20: {}, stT: {}, lt: {}, ltT: {} } as Record<C, Partial<Record<C, number>>>;
  const faults: Array<[string, C, C, number, Partial<Record<C, number>>, Partial<Record<C, number>>, string | undefined]> = [
    ['a cell above its row income', 'app', 'st30', 70, { app: 60 }, { st30: 100 }, 'cell'],
    ['two cells above the row income', 'app', 'st20', 40, { app: 60 }, { st30: 100, st20: 100 }, 'row'],
    ['a column above its loss', 'st20', 'st30', 40, { app: 60, st20: 60 }, { st30: 50 }, 'column'],
    ['a cell that fits', 'app', 'st20', 20, { app: 60 }, { st30: 100, st20: 100 }, undefined],
  ];
  for (const [name, row, col, v, income, loss, want] of faults) it(name, () => expect(typedCellFault(row, col, v, income, loss, typed)).toBe(want));
});

describe('rate classes and reconciliation', () => {
  it('subtracts the counted treaty rows of the class items', () => {
    const rows = [{ amount: 30, trc: 'Y', item: 'A1e' }, { amount: 20, trc: 'N', item: 'A1e' }, { amount: 5, trc: 'Y', item: 'B1g' }];
    expect(classTreatyPart(rows, ['A1e'], 'NRI')).toBe(30);
    expect(classTreatyPart(rows, ['A1e'], 'RES')).toBe(50);
    expect(classIncomeAndLoss(40, 50)).toEqual({ income: 0, loss: 10 });
    expect(classIncomeAndLoss(Number.NaN, 0)).toEqual({ income: 0, loss: 0 });
  });
  it('matches deductions and accruals exactly', () => {
    expect(deductionsMatch([60, 40], [90])).toBe(false);
    expect(deductionsMatch([60, 30], [90])).toBe(true);
    expect(accrualMatches([10, 0, 0, 0, 29], 40)).toBe(false);
    expect(accrualMatches([10, 0, 0, 0, 30], 40)).toBe(true);
  });
  const ifsc: Array<[string, boolean]> = [['SBIN0001234', true], ['SBIN1001234', false], ['XXXX0001234', false], ['sbin0001234', false]];
  for (const [code, ok] of ifsc) it(`IFSC ${code}`, () => expect(ifscValid(code, new Set(['SBIN']))).toBe(ok));
  const accounts: Array<[string, boolean]> = [['000', false], ['12-34/5', true], ['12--3', false], ['123456789012345678901', false], ['AB1', true], ['1A', false]];
  for (const [a, ok] of accounts) it(`account ${a}`, () => expect(accountNumberValid(a)).toBe(ok));
});
