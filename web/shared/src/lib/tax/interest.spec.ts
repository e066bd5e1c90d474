import { AY_2026_27, AY_2026_27_AUGUST, dueDateByAudit, isDueDateOf, lateFirstWalkMonth, withDueDate } from './year';
import {
  groupWalkByPayment,
  interestWalk,
  InterestWalkInput,
  lateFilingMonths,
  paymentsByWalkMonth,
  walkMonthsTo,
  walkPaymentMonth,
} from './interest-walk';
import { incomeByWindow, instalmentInterest, paidByInstalmentWindow } from './instalments';

/** A walk of a taxpayer below 60 filing on `date` with unpaid tax `s` and no fees. */
function walk(date: string, s: number, extra: Partial<InterestWalkInput> = {}) {
  const late = lateFilingMonths(date);
  return interestWalk({
    months: walkMonthsTo(date),
    openingShortfall: s,
    openingDue: 0,
    paymentsByMonth: [],
    lateFirstMonth: 5,
    lateLastMonth: late + 4,
    add234BToDue: true,
    accrue234B: true,
    lateFee: 0,
    revisedFee: 0,
    revisedFeeMonth: 0,
    ...extra,
  });
}

describe('months of the walk', () => {
  it.each([
    ['2026-07-31', 0, 4],
    ['2026-08-01', 1, 5],
    ['2026-04-15', 0, 1],
    ['2027-01-10', 6, 10],
    ['2026-03-31', 0, 0],
    ['', 0, 0],
  ])('filing on %s: %s months late, %s walk months', (date, late, months) => {
    expect(lateFilingMonths(date)).toBe(late);
    expect(walkMonthsTo(date)).toBe(months);
  });
  it.each([
    ['2026-04-01', 1],
    ['2027-02-15', 11],
    ['2027-02-28', 11],
    ['2028-02-29', 23],
    ['2028-03-31', 24],
    ['2028-04-01', undefined],
    ['2026-03-31', undefined],
    ['2027-02-30', undefined],
  ])('payment on %s falls in month %s', (date, month) => {
    expect(walkPaymentMonth(date)).toBe(month);
  });
  it('groups payments by month and drops those outside', () => {
    const rows = [
      { date: '2026-05-10', amount: 100 },
      { date: '2026-05-31', amount: 50 },
      { date: '2026-03-31', amount: 999 },
      { date: '2026-07-01', amount: 7 },
    ];
    expect(paymentsByWalkMonth(rows, (d) => walkPaymentMonth(d), 4)).toEqual([0, 150, 0, 7]);
  });
});

describe('interest walk (234A, 234B)', () => {
  it('filing on the due date: four months of 234B, no 234A', () => {
    const r = walk('2026-07-31', 50000);
    expect(r.interest234B).toBe(2000);
    expect(r.interest234A).toBe(0);
  });
  it('filing a day late: one month of 234A, five of 234B', () => {
    const r = walk('2026-08-01', 50000);
    expect(r.interest234A).toBe(500);
    expect(r.interest234B).toBe(2500);
  });
  it('a payment settles the interest due before the tax', () => {
    // Month 1: 500 due. Month 2: 500 more, so 1000 due; 50000 paid leaves 49000 for tax: 1000 unpaid.
    // Months 3 and 4: 1 % of 1000.
    const payments = [0, 50000];
    const r = walk('2026-07-31', 50000, { paymentsByMonth: payments });
    expect(r.interest234B).toBeCloseTo(1020, 9);
    expect(r.shortfall).toBe(1000);
    expect(r.rows.map((x) => x.Shortfall)).toEqual([50000, 50000, 1000, 1000]);
    expect(groupWalkByPayment(r.rows)).toEqual([
      { SAT: 50000, BalTaxPayable: 50000, NumberOfMonths: 2, InterestPayablePerMonth: 500, InterestPayable: 1000 },
      { SAT: 0, BalTaxPayable: 1000, NumberOfMonths: 2, InterestPayablePerMonth: 10, InterestPayable: 20 },
    ]);
  });
  it('234C interest due at the start is settled first too', () => {
    const r = walk('2026-07-31', 50000, { paymentsByMonth: [0, 50000], openingDue: 300 });
    expect(r.shortfall).toBe(1300);
    expect(r.interest234B).toBeCloseTo(1026, 9);
  });
  it('the late fee falls due in the first late month and is paid before tax', () => {
    // August: 500 (234B) + 500 (234A) + 5000 fee due; the 56000 paid leaves 50000 for tax: paid up.
    const r = walk('2026-09-15', 50000, { paymentsByMonth: [0, 0, 0, 0, 56000 + 2000], lateFee: 5000 });
    expect(r.rows[4]).toEqual({ Delay: 5, Shortfall: 50000, Int234BThisMonth: 500, SATNext: 58000 });
    expect(r.shortfall).toBe(0);
    expect(r.interest234A).toBe(500);
    expect(r.interest234B).toBe(2500);
    expect(groupWalkByPayment(r.rows)).toHaveLength(1);
  });
  it('the revised-return fee falls due in January', () => {
    const r = walk('2027-01-20', 0, { revisedFee: 5000, revisedFeeMonth: 10, paymentsByMonth: new Array(10).fill(0) });
    expect(r.due).toBe(5000);
  });
  it('234A without 234B added to the interest due (older taxpayers)', () => {
    const r = walk('2026-08-01', 50000, { add234BToDue: false, accrue234B: false });
    expect(r.interest234A).toBe(500);
    expect(r.interest234B).toBe(0);
  });
  it('monthly accruals cut to the rupee when asked', () => {
    const r = walk('2026-07-31', 12345, { monthlyAccrual: 'floor' });
    expect(r.interest234B).toBe(4 * 123);
  });
  // Interest is taken on the shortfall cut down to hundreds.
  it.each([
    [75450, 754],
    [124850, 1248],
    [99, 0],
  ])('a shortfall of %s accrues %s a month', (shortfall, monthly) => {
    const r = walk('2026-08-01', shortfall);
    expect(r.interest234A).toBe(monthly);
    expect(r.interest234B).toBe(5 * monthly);
    expect(walk('2026-08-01', shortfall, { baseStep: 1 }).interest234A).toBeCloseTo(shortfall / 100, 9);
  });
  it('no months, nothing due', () => {
    expect(walk('2026-03-20', 50000).rows).toEqual([]);
  });
  it('uses the year record', () => {
    expect(AY_2026_27.dueDate).toBe('2026-07-31');
  });
});

describe('instalment interest (234C)', () => {
  const flat = [100000, 100000, 100000, 100000, 100000];
  it('nothing paid', () => {
    const r = instalmentInterest(flat, [0, 0, 0, 0, 0]);
    expect(r.quarters.map((q) => q.Interest)).toEqual([450, 1350, 2250, 1000, 0]);
    expect(r.total).toBe(5050);
    expect(r.quarters[0]).toEqual({ AmountPayable: 15000, AmtPaid: 0, Shortfall: 15000, RateOfInterest: 3, Interest: 450 });
  });
  it('12 % by the first date removes the first interest only', () => {
    const r = instalmentInterest(flat, [12000, 0, 0, 0, 0]);
    expect(r.quarters.map((q) => q.Interest)).toEqual([0, 990, 1890, 880, 0]);
    expect(r.total).toBe(3760);
  });
  it('36 % by the second date removes the second interest', () => {
    const r = instalmentInterest(flat, [0, 36000, 0, 0, 0]);
    expect(r.quarters.map((q) => q.Interest)).toEqual([450, 0, 1170, 640, 0]);
  });
  it('fifth window: income accrued late, net of overpayment', () => {
    const late = [100000, 100000, 100000, 100000, 110000];
    expect(instalmentInterest(late, [0, 0, 0, 100000, 0]).quarters[4]).toEqual({
      AmountPayable: 10000, AmtPaid: 0, Shortfall: 10000, RateOfInterest: 1, Interest: 100,
    });
    const over = instalmentInterest(late, [120000, 0, 0, 0, 0]);
    expect(over.quarters[4].Shortfall).toBe(-10000);
    expect(over.total).toBe(0);
  });
  it('shortfalls cut to hundreds when asked', () => {
    const r = instalmentInterest([100050, 0, 0, 0, 0], [0, 0, 0, 0, 0], { shortfallStep: 100 });
    expect(r.quarters[0].AmountPayable).toBe(15008);
    expect(r.quarters[0].Interest).toBe(450);
    expect(instalmentInterest([100050, 0, 0, 0, 0], [0, 0, 0, 0, 0]).quarters[0].Interest).toBe(450);
  });
  // Each window's shortfall (here 75450 or 124850) bears interest on the amount cut to hundreds.
  it.each([
    [0, 1000000, 75450, 2262],
    [1, 500000, 75450, 2262],
    [2, 1000000, 75450, 2262],
    [3, 1000000, 75450, 754],
    [0, 1000000, 124850, 3744],
    [1, 500000, 124850, 3744],
    [2, 1000000, 124850, 3744],
    [3, 1000000, 124850, 1248],
  ])('window %s of a tax of %s: shortfall %s, interest %s', (k, tax, shortfall, interest) => {
    const shares = [0.15, 0.45, 0.75, 1];
    const paid = [0, 0, 0, 0, 0];
    paid[k] = shares[k] * tax - shortfall;
    const q = instalmentInterest([tax, tax, tax, tax, tax], paid).quarters[k];
    expect([q.Shortfall, q.Interest]).toEqual([shortfall, interest]);
  });
  it.each([
    [75450, 754],
    [124850, 1248],
  ])('last window: shortfall %s, interest %s', (shortfall, interest) => {
    const q = instalmentInterest([1000000, 1000000, 1000000, 1000000, 1000000 + shortfall], [0, 0, 0, 1000000, 0]).quarters[4];
    expect([q.Shortfall, q.Interest]).toEqual([shortfall, interest]);
  });
  it('income by window with a dividend split', () => {
    expect(incomeByWindow(500000, [10000, 0, 20000, 0, 20000], 0, 50000)).toEqual([460000, 460000, 480000, 480000, 500000]);
    expect(incomeByWindow(20000, [0, 0, 30000, 0, 0], 10000)).toEqual([0, 0, 20000, 20000, 20000]);
    expect(incomeByWindow(300000, [0, 0, 0, 0, 0], 0)).toEqual([300000, 300000, 300000, 300000, 300000]);
  });
  it('advance tax by window', () => {
    const rows = [
      { date: '2025-06-16', amount: 1 },
      { date: '2025-06-17', amount: 2 },
      { date: '2025-12-15', amount: 4 },
      { date: '2026-03-16', amount: 8 },
      { date: '2026-03-17', amount: 16 },
      { date: '2026-04-01', amount: 32 },
      { date: '2025-05', amount: 64 },
    ];
    expect(paidByInstalmentWindow(rows, AY_2026_27.instalmentWindows)).toEqual([1, 2, 4, 8, 16]);
  });
});

describe('a year with the 31 August due date', () => {
  it.each([
    ['2026-08-31', 0, 0],
    ['2026-09-01', 1, 0],
    ['2026-10-15', 2, 0],
  ])('filed %s: %d months late (July due date: %d more)', (date, months) => {
    expect(lateFilingMonths(date, AY_2026_27_AUGUST)).toBe(months);
    expect(lateFilingMonths(date)).toBe(months + 1);
  });
  it('starts 234A in walk month 6 (month 5 with the July due date)', () => {
    expect([lateFirstWalkMonth(AY_2026_27_AUGUST), lateFirstWalkMonth(AY_2026_27)]).toEqual([6, 5]);
    expect([AY_2026_27_AUGUST.dueDate, AY_2026_27_AUGUST.dueMonth, AY_2026_27.dueDate]).toEqual(['2026-08-31', 8, '2026-07-31']);
  });
});

describe('the fifth window after an overpayment by the fourth date', () => {
  // Tax 1,00,000 by the fourth date and 1,20,000 in all; 1,00,050 paid by the fourth date, nothing later.
  const taxes = [100000, 100000, 100000, 100000, 120000];
  const paid = [15000, 30000, 30000, 25050, 0];
  it.each([
    [undefined, 199],
    ['any', 199],
    // 50 over is not a shortfall below 0 once cut to hundreds: the fifth window owes its whole 20,000.
    ['wholeStep', 200],
  ] as const)('carry %s: fifth-window interest %d', (carry, y5) => {
    expect(instalmentInterest(taxes, paid, { fifthWindowCarry: carry }).quarters[4].Interest).toBe(y5);
  });
  it('carries an overpayment of a whole hundred either way', () => {
    const more = [15000, 30000, 30000, 25100, 0];
    expect(instalmentInterest(taxes, more, { fifthWindowCarry: 'wholeStep' }).quarters[4].Interest).toBe(199);
  });
});

describe('due dates by audit', () => {
  it.each([
    [false, false, '2026-08-31', 6],
    [true, false, '2026-10-31', 8],
    [false, true, '2026-11-30', 9],
    [true, true, '2026-11-30', 9],
  ])('audited %s, transfer pricing %s: due %s, first 234A month %d', (audited, transferPricing, due, first) => {
    const date = dueDateByAudit({ audited, transferPricing });
    expect(date).toBe(due);
    expect(lateFirstWalkMonth(withDueDate(AY_2026_27, date))).toBe(first);
  });
  it('knows only the year\'s three due dates', () => {
    expect(['2026-08-31', '2026-10-31', '2026-11-30', '2026-07-31', ''].map((d) => isDueDateOf(d))).toEqual([true, true, true, false, false]);
  });
});

describe('income by window with income counted from the fourth window', () => {
  it.each([
    // income, late, accruals, deductions, dividend total, floor, windows
    [500000, 200000, [0, 0, 0, 0, 0], 0, 0, true, [300000, 300000, 300000, 500000, 500000]],
    [500000, 0, [0, 0, 0, 0, 0], 0, 0, true, [500000, 500000, 500000, 500000, 500000]],
    [150000, 150000, [0, 0, 0, 0, 0], 0, 0, true, [0, 0, 0, 150000, 150000]],
    [260000, 200000, [10000, 0, 0, 0, 50000], 0, 60000, true, [10000, 10000, 10000, 210000, 260000]],
  ] as const)('income %d of which %d late', (income, late, accruals, ded, total, floor, windows) => {
    expect(incomeByWindow(income, accruals, ded, total, { fromFourthWindow: late, floorAtZero: floor })).toEqual(windows);
  });
});
