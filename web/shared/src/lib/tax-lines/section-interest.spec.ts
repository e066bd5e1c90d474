import { describe, expect, it } from 'vitest';
import { AY_2026_27 } from '../tax/year';
import { add234BToDue, charges234B, INTEREST_THRESHOLD } from './charges';
import { sectionInterestRules, type SectionInterestForm } from './section-interest';

describe('when 234B is charged and counted in the 234A walk', () => {
  it.each([
    ['the threshold left, no advance tax', { net: 10000, advance: 0, bound: true }, true],
    ['a rupee below the threshold', { net: 9999, advance: 0, bound: true }, false],
    ['advance tax of exactly 90 %', { net: 100000, advance: 90000, bound: true }, false],
    ['advance tax a rupee short of 90 %', { net: 100000, advance: 89999, bound: true }, true],
    ['a filer not bound to pay advance tax', { net: 100000, advance: 0, bound: false }, false],
  ])('%s', (_name, position, charged) => {
    expect(charges234B(position)).toBe(charged);
    expect(add234BToDue('234A', position)).toBe(charged);
    expect(add234BToDue('234B', position)).toBe(true);
  });

  it('takes its threshold from the year record', () => expect(INTEREST_THRESHOLD).toBe(10000));
});

/** A return as a plain record: the adapter reads its figures by name. */
interface Return {
  section: number;
  net: number;
  advance: number;
  bound: boolean;
  payments: Array<{ date: string; amount: number }>;
}
const FORM: SectionInterestForm<Return> = {
  year: AY_2026_27,
  overrideLife: 'untilComputedChanges',
  section: (r) => r.section,
  originalFiled: () => '',
  countsFromOriginal: (sec) => sec === 17,
  revised: (sec) => sec === 17,
  netReducedTax: (r) => r.net,
  advanceTax: (r) => r.advance,
  int234C: () => 0,
  fee234F: () => 0,
  fee234I: () => 0,
  payments: (r) => r.payments,
  boundToAdvanceTax: (r) => r.bound,
  computed234F: () => 5000,
};
const rules = sectionInterestRules(FORM);
const filedOn = (date: string) => new Map<string, unknown>([['systemDate', date]]);

describe('the shared 234A and 234B rules', () => {
  // Filed on 2026-09-10 (234B months 1 to 6, 234A months 5 and 6); 50,000 paid on 2026-07-10, month 4.
  const late: Return = { section: 12, net: 100000, advance: 0, bound: true, payments: [{ date: '2026-07-10', amount: 50000 }] };

  it('a payment settles the 234B accrued before the tax, so 234A runs on the larger shortfall', () => {
    const g = filedOn('2026-09-10');
    // Months 1 to 4: 1,000 a month of 234B; the payment leaves 54,000 of tax; 234A 540 in months 5 and 6.
    expect([rules.interest234A(late, g), rules.interest234B(late, g)]).toEqual([1080, 4000 + 1080]);
  });

  it('a filer who owes no 234B has the whole payment set against the tax', () => {
    const g = filedOn('2026-09-10');
    expect([rules.interest234A({ ...late, bound: false }, g), rules.interest234B({ ...late, bound: false }, g)]).toEqual([1000, 0]);
  });

  it('a typed amount the field refused stays until a valid one is typed', () => {
    const g = filedOn('2026-09-10');
    rules.refuseTyped(g, '234F');
    expect(rules.fee234F(late, g)).toBeUndefined();
    rules.typeOver(late, g, '234F', 5000);
    expect(rules.fee234F(late, g)).toBe(5000);
  });
});
