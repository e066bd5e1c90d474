import { readFileSync } from 'node:fs';
import { prefillAmountProblem } from './prefill-amounts';

const salary = (v: unknown) => ({ personalInfo: { pan: 'ABCPV1234K' }, form24q: { incomeDeductions: { salary: v } } });

describe('pre-fill amounts', () => {
  it.each([
    ['12abc', 'notAmount'],
    ['1,200', 'notAmount'],
    [true, undefined],
    [1e20, 'outOfRange'],
    ['100000000000000', 'outOfRange'],
    [-1e15, 'outOfRange'],
    [1384500, undefined],
    ['001200', undefined],
    ['12.50', undefined],
    ['', undefined],
    [null, undefined],
  ])('a salary of %j: %s', (v, kind) => {
    const bad = prefillAmountProblem(salary(v));
    expect(bad?.kind).toBe(kind);
    if (kind) expect(bad?.path).toEqual(['form24q', 'incomeDeductions', 'salary']);
  });

  it('names the row of a list', () => {
    const doc = { form26as: { tdsOnSalaries: { tdsOnSalary: [{ totalTDSSal: 5 }, { totalTDSSal: 'five' }] } } };
    expect(prefillAmountProblem(doc)).toEqual({ kind: 'notAmount', path: ['form26as', 'tdsOnSalaries', 'tdsOnSalary', 1, 'totalTDSSal'] });
  });

  it('leaves long numbers that are no amounts alone', () => {
    expect(prefillAmountProblem({ bankAccountDtls: [{ bankAccountNo: 1234567890123456, mobileNo: 9876543210 }] })).toBeUndefined();
  });

  it.each(['itr1', 'itr2', 'itr3', 'itr4'])('the %s pre-fill of the road passes', (form) => {
    const text = readFileSync(`../e2e/fixtures/${form}-prefill.json`, 'utf8');
    expect(prefillAmountProblem(JSON.parse(text))).toBeUndefined();
  });
});
