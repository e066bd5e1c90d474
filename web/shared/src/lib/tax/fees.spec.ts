import { FEE_234F_TABLE, FeeContext, feeFromTable, revisedReturnFee, waiveFeeBelowExemption } from './fees';
import { refundOrBalance, splitTaxPayments, totalIncomeOf } from './taxes-paid';

const ctx = (section: number, filingDate: string, income: number, originalFilingDate = ''): FeeContext => ({
  section, filingDate, income, originalFilingDate,
});

describe('late-filing fee (234F)', () => {
  it.each([
    [ctx(11, '2026-07-31', 900000), 0],
    [ctx(11, '2026-08-01', 500000), 1000],
    [ctx(12, '2026-08-01', 500001), 5000],
    [ctx(13, '2027-02-01', 600000), 5000],
    [ctx(14, '2027-02-01', 600000), 0],
    [ctx(16, '2027-02-01', 600000), 0],
    [ctx(20, '2027-02-01', 600000), 0],
    [ctx(17, '2026-10-01', 600000, '2026-07-20'), 0],
    [ctx(17, '2026-10-01', 400000, '2026-08-10'), 1000],
    [ctx(18, '2026-10-01', 600000, '2026-08-10'), 5000],
    [ctx(21, '2026-08-01', 100000), 5000],
    [ctx(21, '2026-07-01', 100000), 0],
  ])('%o pays %s', (c, fee) => {
    expect(feeFromTable(FEE_234F_TABLE, c)).toBe(fee);
  });
  it('is waived within the basic exemption unless the return is due anyway', () => {
    expect(waiveFeeBelowExemption(1000, 400000, 400000, 'N')).toBe(0);
    expect(waiveFeeBelowExemption(1000, 400000, 400000, 'Y')).toBe(1000);
    expect(waiveFeeBelowExemption(1000, 400001, 400000, 'N')).toBe(1000);
  });
});

describe('revised-return fee (234I)', () => {
  it.each([
    [17, '2027-01-15', 600000, 5000],
    [17, '2027-03-31', 500000, 1000],
    [17, '2026-12-31', 600000, 0],
    [17, '2027-04-01', 600000, 0],
    [12, '2027-01-15', 600000, 0],
  ])('section %s filed %s, income %s: %s', (section, filingDate, income, fee) => {
    expect(revisedReturnFee({ section, filingDate, income })).toBe(fee);
  });
});

describe('taxes paid, refund and total income', () => {
  it('advance tax is paid within the previous year', () => {
    expect(
      splitTaxPayments([
        { date: '2026-03-31', amount: 100 },
        { date: '2026-04-01', amount: 20 },
        { date: '2025-03-31', amount: 3 },
        { date: 'soon', amount: 4 },
      ]),
    ).toEqual({ advance: 100, selfAssessment: 20 });
  });
  it.each([
    [0, 15, false, 0, 20],
    [1000, 994, true, 10, 0],
    [1000, 1000, false, 0, 0],
  ])('paid %s against %s', (paid, liability, hasRefund, refund, balance) => {
    expect(refundOrBalance(paid, liability)).toEqual({ hasRefund, refund, balance });
  });
  it('total income rounds to tens and never goes below 0', () => {
    expect(totalIncomeOf(512345, 0)).toBe(512350);
    expect(totalIncomeOf(100, 500)).toBe(0);
  });
});

describe('reading of the seventh proviso for the waiver', () => {
  it.each([
    ['onlyN', 'N', 0], ['onlyN', '', 1000], ['onlyN', 'Y', 1000],
    ['unlessY', 'N', 0], ['unlessY', '', 0], ['unlessY', 'Y', 1000],
  ] as const)('%s reading, answer "%s": fee %d', (reading, answer, fee) => {
    expect(waiveFeeBelowExemption(1000, 300000, 300000, answer, reading)).toBe(fee);
  });
  it('never waives above the exemption', () => {
    expect(waiveFeeBelowExemption(5000, 300001, 300000, '', 'unlessY')).toBe(5000);
  });
});
