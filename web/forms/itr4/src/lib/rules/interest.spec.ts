// Interest under 234A, 234B and 234C, the fees under 234F and 234-I, and the
// figures typed over them, through the registered ITR-4 rules with the date
// of filing set after registration.
import { describe, expect, it } from 'vitest';
import type { FormEngine } from 'orvane-shared/lib/engine/engine';
import { enteredLast, NEW, OLD, type Inputs } from './income-testing';
import { ID } from './personal-information.ids';
import { B1 } from './business-income.ids';
import { PAID, TAX } from './tax-liability.ids';
import { ORIGINAL_FILED, SEVENTH_PROVISO } from './interest';
import { income, numberAt, payments, taxPass, type Filing } from './tax-testing';

// New regime on 1,600,000: D7 = 124,800; a TDS claim brings the net tax to `net`.
const netTax = (net: number): Inputs => ({
  ...NEW,
  ...income(1600000),
  ...(net < 124800
    ? { [PAID.tds2Rows]: [{ TANOfDeductor: 'DELA12345B', TDSSection: '94A', Grp6: { TDSDeducted: 124800 - net }, Grp7: { TDSClaimed: 124800 - net } }] }
    : {}),
});
const SENIOR = { [ID.dob]: '1960-01-01' };
const business = (amount: number): Inputs => ({ [B1.e1a]: amount * 10, [B1.e2a]: amount });
const INTEREST = [TAX.int234A, TAX.int234B, TAX.int234C, TAX.fee234F, TAX.fee234I];
const interest = (e: FormEngine) => INTEREST.map((id) => numberAt(e, id));

// [case, inputs, filing, expected figures (undefined: not asserted) for 234A, 234B, 234C, 234F, 234-I]
type Expect = Array<number | undefined>;
const CASES: Array<[string, Inputs, Filing, Expect]> = [
  ['139(1) on the due date', netTax(100000), { date: '2026-08-31' }, [0, undefined, undefined, 0, 0]],
  ['139(1) a day late, income above 5 lakh', netTax(100000), { date: '2026-09-01' }, [1000, 6000, undefined, 5000, 0]],
  ['a day late, income up to 5 lakh', { ...OLD, ...income(500000) }, { date: '2026-09-01' }, [0, 0, 0, 1000, 0]],
  ['October 2026 with S0 100,000', netTax(100000), { date: '2026-10-15' }, [2000, 7000, undefined, 5000, 0]],
  ['50,000 paid on 2026-07-10, filed in July', { ...netTax(100000), ...payments(['2026-07-10', 50000]) }, { date: '2026-07-20' }, [0, 4000, undefined, 0, 0]],
  ['N 9,999', netTax(9999), { date: '2026-10-15' }, [198, 0, 0, 5000, 0]],
  ['advance tax of exactly 90 %', { ...netTax(100000), ...payments(['2026-03-10', 90000]) }, { date: '2026-07-20' }, [0, 0, undefined, 0, 0]],
  ['a senior without business income', { ...netTax(100000), ...SENIOR, ...payments(['2026-07-10', 50000]) }, { date: '2026-10-15' }, [1000, 0, 0, 5000, 0]],
  ['a senior with business income', { ...netTax(100000), ...SENIOR, ...business(100000) }, { date: '2026-10-15' }, [undefined, undefined, undefined, 5000, 0]],
  ['revised on 2027-01-15, original on 2026-08-10', { ...netTax(100000), [ORIGINAL_FILED]: '2026-08-10' }, { date: '2027-01-15', section: 17 }, [0, 10000, undefined, 0, 5000]],
  ['a senior at 300,000, old regime, late, proviso N', { ...OLD, ...income(300000), ...SENIOR, [SEVENTH_PROVISO]: 'N' }, { date: '2026-10-15', section: 12 }, [0, 0, 0, 0, 0]],
  ['the same with proviso Y', { ...OLD, ...income(300000), ...SENIOR, [SEVENTH_PROVISO]: 'Y' }, { date: '2026-10-15', section: 12 }, [0, 0, 0, 1000, 0]],
  ['an HUF at 300,000 formed in 1950: its limit is not raised', { ...OLD, ...income(300000), [ID.dob]: '1950-01-01' }, { date: '2026-10-15', section: 12, status: 'H' }, [52, 0, 0, 1000, 0]],
];

describe('interest and fees', () => {
  it.each(CASES)('%s', (_, inputs, filing, want) => {
    const got = interest(taxPass(inputs, filing));
    expect(got.map((v, i) => (want[i] === undefined ? undefined : v))).toEqual(want);
  });

  it.each(CASES)('entering any input last gives the whole pass: %s', (_, inputs, filing) => {
    for (const [id, got, whole] of enteredLast((i) => taxPass(i, filing), inputs)) expect([id, got]).toEqual([id, whole]);
  });

  it('a senior with business income is charged 234B, and the 234A walk counts it as due as for anyone charged it', () => {
    const e = taxPass({ ...netTax(100000), ...SENIOR, ...business(100000), ...payments(['2026-07-10', 50000]) }, { date: '2026-10-15' });
    expect(numberAt(e, TAX.int234B)).toBeGreaterThan(0);
    const young = taxPass({ ...netTax(100000), ...business(100000), ...payments(['2026-07-10', 50000]) }, { date: '2026-10-15' });
    expect(numberAt(e, TAX.int234A)).toBe(numberAt(young, TAX.int234A));
  });

  it('puts payments of 2028-02-29 and 2027-03-01 in months 23 and 12', () => {
    const e = taxPass({ ...netTax(100000), ...payments(['2028-02-29', 100], ['2027-03-01', 200]) }, { date: '2028-03-10' });
    const rows = e.globalVariables.get('MonthWise234BCalc') as Array<{ Delay: number; SATNext: number }>;
    expect(rows.filter((r) => r.SATNext > 0).map((r) => [r.Delay, r.SATNext])).toEqual([[12, 200], [23, 100]]);
  });

  it('the revised return: the 234-I fee falls due in month 10 and the walk runs to January 2027', () => {
    const e = taxPass({ ...netTax(100000), [ORIGINAL_FILED]: '2026-08-10' }, { date: '2027-01-15', section: 17 });
    expect((e.globalVariables.get('MonthWise234BCalc') as unknown[]).length).toBe(10);
    expect(e.globalVariables.get('234ACalc')).toEqual({ delay: 0, value: 0 });
  });

  it('writes the computations the screen shows', () => {
    const e = taxPass({ ...netTax(100000), ...payments(['2026-07-10', 50000]) }, { date: '2026-10-15' });
    expect(e.globalVariables.get('234ACalc')).toMatchObject({ delay: 2 });
    expect(Object.keys(e.globalVariables.get('234CCalc') as object)).toEqual(['234C_Q1', '234C_Q2', '234C_Q3', '234C_Q4', '234C_Q5']);
    const groups = e.globalVariables.get('234BCalc') as Array<{ SAT: number; NumberOfMonths: number }>;
    expect(groups.map((g) => [g.SAT, g.NumberOfMonths])).toEqual([[50000, 4], [0, 3]]);
  });

  it('counts presumptive income only from the fourth instalment', () => {
    const e = taxPass({ ...NEW, ...business(1600000) }, { date: '2026-07-20' });
    const q = e.globalVariables.get('234CCalc') as Record<string, { AmountPayable: number }>;
    expect([q['234C_Q1'].AmountPayable, q['234C_Q3'].AmountPayable, q['234C_Q4'].AmountPayable]).toEqual([0, 0, 124800]);
  });
});

describe('figures typed over 234A, 234B and 234F', () => {
  const el = (id: string, v: number) => ({ id, name: id, value: String(v) });
  const LATE = { ...netTax(100000) };
  // A page confirm: every input's change check with the value it shows, then the save's recomputation.
  const confirm = (e: FormEngine, typed: Record<string, number> = {}) => {
    for (const id of [TAX.int234A, TAX.int234B, TAX.fee234F]) {
      const v = typed[id] ?? numberAt(e, id);
      expect(e.rules.get(id)!.changeValidation(el(id, v))[0]).toBe('');
      e.change(id, v);
    }
    recomputeTyped(e);
  };
  const recomputeTyped = (e: FormEngine) => e.recompute([TAX.int234A, TAX.int234B, TAX.fee234F].map((d) => [ID.returnFileSec, d]));

  it('2,000 typed into D11 against 5,000 survives the confirm, then gives way', () => {
    const e = taxPass(LATE, { date: '2026-10-15', section: 12 });
    expect(numberAt(e, TAX.fee234F)).toBe(5000);
    confirm(e, { [TAX.fee234F]: 2000 });
    expect([numberAt(e, TAX.fee234F), numberAt(e, TAX.copy234F)]).toEqual([2000, 2000]);
    recomputeTyped(e);
    expect([numberAt(e, TAX.fee234F), numberAt(e, TAX.copy234F)]).toEqual([5000, 5000]);
  });

  it('6,000 typed into D11 keeps its range message and stays until corrected', () => {
    const e = taxPass(LATE, { date: '2026-10-15', section: 12 });
    expect(e.rules.get(TAX.fee234F)!.changeValidation(el(TAX.fee234F, 6000))[0]).not.toBe('');
    e.change(TAX.fee234F, 6000);
    recomputeTyped(e);
    e.change(PAID.payments, payments(['2026-05-10', 1000])[PAID.payments]);
    expect(numberAt(e, TAX.fee234F)).toBe(6000);
    expect(e.rules.get(TAX.fee234F)!.changeValidation(el(TAX.fee234F, 5000))[0]).toBe('');
    e.change(TAX.fee234F, 5000);
    recomputeTyped(e);
    expect(numberAt(e, TAX.fee234F)).toBe(5000);
  });

  it('after a confirm of computed figures, a payment changes D8 and D9 at once', () => {
    const e = taxPass(LATE, { date: '2026-10-15', section: 12 });
    confirm(e);
    const paid = payments(['2026-05-10', 60000]);
    e.change(PAID.payments, paid[PAID.payments]);
    const whole = taxPass({ ...LATE, ...paid }, { date: '2026-10-15', section: 12 });
    expect([numberAt(e, TAX.int234A), numberAt(e, TAX.int234B)]).toEqual([numberAt(whole, TAX.int234A), numberAt(whole, TAX.int234B)]);
    expect(numberAt(e, TAX.int234B)).toBeLessThan(7000);
  });

  it.each([
    [12, [true, true, true]],
    [17, [false, false, false]],
    [21, [false, true, false]],
  ] as const)('section %d: D8, D9 and D11 editable %j', (section, editable) => {
    const e = taxPass(LATE, { section });
    expect([TAX.int234A, TAX.int234B, TAX.fee234F].map((id) => e.rules.get(id)!.isEditable(el(id, 0)))).toEqual(editable);
    expect([TAX.int234C, TAX.fee234I].map((id) => e.rules.get(id)!.isEditable(el(id, 0)))).toEqual([false, false]);
  });
});
