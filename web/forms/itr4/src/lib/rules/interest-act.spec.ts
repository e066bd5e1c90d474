// A self-assessment payment settles the interest accrued to its date, 234B
// included where it is charged, before the tax (section 140A(2)).
import { describe, expect, it } from 'vitest';
import { OLD } from './income-testing';
import { ID } from './personal-information.ids';
import { B1 } from './business-income.ids';
import { SUMMARY, TAX } from './tax-liability.ids';
import { income, numberAt, payments, taxPass } from './tax-testing';

describe('234A by the Act', () => {
  it('a senior with 44AD income, late, one payment: the 234B accrued is settled first', () => {
    const e = taxPass({
      ...OLD, ...income(35774), [ID.dob]: '1960-01-01', [B1.e1a]: 13028720, [B1.e2a]: 1302872,
      ...payments(['2026-10-21', 103477]),
    }, { date: '2026-11-09', section: 12 });
    expect([numberAt(e, TAX.int234A), numberAt(e, SUMMARY.balance)]).toEqual([5835, 146450]);
  });
});
