import {
  carriageCanBeAdded, carriageIncomeFault, carriageMonths, monthsAboveLimit, receipts44ADAFacts, turnover44ADFacts, carriageIncomeShown, carriageMinimum, income44AD, income44ADAFault, income44ADFaults,
  income44AE, incomeWithoutReceipts, minimum44AD, minimum44ADA, net44AE, noPresumptiveIncome, partnersPayments, presumptiveIncome,
  PRESUMPTIVE_2026_27 as Y, receipt44ADAAboveMax, receiptAboveMax, receipts44ADA, receipts44ADABreach, registrationRepeated,
  turnover44AD, turnover44ADBreach, blocksAsked,
} from './index';

describe('44AD turnover limits', () => {
  it.each([
    ['2 crore at any share', { bank: 0, cash: 20000000, other: 0 }, undefined],
    ['25,000,000 with 1,250,000 outside the bank modes (5 %)', { bank: 23750000, cash: 1000000, other: 250000 }, undefined],
    ['25,000,000 with 1,250,001 outside the bank modes', { bank: 23749999, cash: 1000000, other: 250001 }, 'cashAboveShare'],
    ['30,000,000 at 5 %', { bank: 28500000, cash: 1500000, other: 0 }, undefined],
    ['30,000,001 all through the bank', { bank: 30000001, cash: 0, other: 0 }, 'aboveMax'],
    ['30,000,001 with cash', { bank: 20000001, cash: 10000000, other: 0 }, 'aboveMax'],
  ])('%s', (_, t, breach) => {
    expect(turnover44ADBreach(t, Y)).toBe(breach);
  });

  it('E1 adds the three modes; a line above 3 crore is refused on its own', () => {
    expect(turnover44AD({ bank: 1, cash: 20, other: 300 })).toBe(321);
    expect([receiptAboveMax(30000000, Y), receiptAboveMax(30000001, Y)]).toEqual([false, true]);
  });
});

describe('44AD deemed income floors', () => {
  const t = { bank: 1234567, cash: 100000, other: 50000 };
  it('the smallest incomes are 6 % of E1a and 8 % of E1b + E1c, rounded up to the rupee', () => {
    expect(minimum44AD(t, Y)).toEqual({ onBank: 74075, onOther: 12000 });
    expect(minimum44AD({ bank: 100, cash: 0, other: 0 }, Y).onBank).toBe(6);
  });
  it.each([
    [74074, 12000, 'belowFloor', undefined],
    [74075, 11999, undefined, 'belowFloor'],
    [1234567, 150000, undefined, undefined],
    [1234568, 150001, 'aboveReceipts', 'aboveReceipts'],
  ])('E2a %d, E2b %d', (onBank, onOther, fBank, fOther) => {
    expect(income44ADFaults(t, onBank, onOther, Y)).toEqual({ onBank: fBank, onOther: fOther });
  });
  it('E2c adds both', () => expect(income44AD(74075, 12000)).toBe(86075));
});

describe('44ADA receipts and the 50 % floor', () => {
  it.each([
    ['5,000,000 all in cash', { bank: 0, cash: 5000000, other: 0 }, undefined],
    ['6,000,000 with E3c 400,000 (no cash)', { bank: 5600000, cash: 0, other: 400000 }, 'cashAboveShare'],
    ['7,500,000 at 5 %', { bank: 7125000, cash: 375000, other: 0 }, undefined],
    ['8,000,000 through the bank', { bank: 8000000, cash: 0, other: 0 }, 'aboveMax'],
  ])('%s', (_, r, breach) => expect(receipts44ADABreach(r, Y)).toBe(breach));

  it('a line is refused when it or the whole is above 75 lakh', () => {
    expect(receipts44ADA({ bank: 7000000, cash: 0, other: 600000 })).toBe(7600000);
    expect([receipt44ADAAboveMax(600000, 7600000, Y), receipt44ADAAboveMax(600000, 7500000, Y)]).toEqual([true, false]);
  });

  it.each([
    [1000000, 500000, undefined],
    [1000000, 499999, 'belowFloor'],
    [1000000, 1000000, undefined],
    [1000000, 1000001, 'aboveReceipts'],
    [1000001, 500000, 'belowFloor'],
    [0, 1, 'aboveReceipts'],
  ])('E3 %d, E4 %d', (e3, e4, fault) => expect(income44ADAFault(e4, e3, Y)).toBe(fault));

  it('half of odd receipts rounds up; income without receipts is flagged', () => {
    expect(minimum44ADA(1000001, Y)).toBe(500001);
    expect([incomeWithoutReceipts(1, 0), incomeWithoutReceipts(0, 0), incomeWithoutReceipts(1, 1)]).toEqual([true, false, false]);
  });
});

describe('44AE goods carriages', () => {
  it.each([
    [12, 12, 90000, 89999, 'belowOther'],
    [13, 12, 156000, 155999, 'belowHeavy'],
    [0, 1, 7500, 7499, 'belowMonth'],
    [30, 1, 30000, 7499, 'belowMonth'],
  ])('%d t for %d months needs %d; %d is refused as %s', (tons, months, min, below, fault) => {
    expect(carriageMinimum(tons, months, Y)).toBe(min);
    expect(carriageIncomeFault({ tons, months, income: min }, Y)).toBeUndefined();
    expect(carriageIncomeFault({ tons, months, income: below }, Y)).toBe(fault);
  });

  it.each([
    [['MH12AB1234', 'MH12AB1234'], 1, true],
    [['MH12AB1234', 'mh12ab1234'], 1, false],
    [['MH12AB1234', ''], 1, false],
    [['', ''], 0, false],
  ])('registrations %j, row %d repeated: %s', (regs, i, repeated) => expect(registrationRepeated(regs, i)).toBe(repeated));

  it('a tenth carriage may be added, an eleventh not', () => {
    expect([carriageCanBeAdded(9, Y), carriageCanBeAdded(10, Y)]).toEqual([true, false]);
  });

  it('E5, the partners, E7 and an income not above 0', () => {
    expect(income44AE([90000, undefined, 110000])).toBe(200000);
    expect(net44AE(200000, partnersPayments(250000, true))).toBe(0);
    expect(net44AE(200000, partnersPayments(250000, false))).toBe(200000);
    expect([carriageIncomeShown(0), carriageIncomeShown(-5), carriageIncomeShown(7500)]).toEqual([undefined, undefined, 7500]);
  });
});

describe('the section total', () => {
  it('E8 adds E2c, E4 and E7; a hidden block passes 0', () => {
    expect(presumptiveIncome({ business: 86075, profession: 500000, carriages: 0 })).toBe(586075);
    expect(presumptiveIncome({ business: 86075, profession: 0, carriages: 10 })).toBe(86085);
  });
  it('with every amount 0 the return has no presumptive income', () => {
    expect(noPresumptiveIncome([0, 0, undefined, '', 0])).toBe(true);
    expect(noPresumptiveIncome([0, 0, 1])).toBe(false);
  });
  it.each([NaN, -5, 'abc', undefined, null, Infinity])('bad input %s counts 0 and never gives NaN', (bad) => {
    const b = bad as unknown as number;
    expect(turnover44AD({ bank: b, cash: b, other: 5 })).toBe(5);
    expect(minimum44AD({ bank: b, cash: b, other: b }, Y)).toEqual({ onBank: 0, onOther: 0 });
    expect(carriageMinimum(b, b, Y)).toBe(0);
    expect(income44ADAFault(b, b, Y)).toBeUndefined();
    expect(presumptiveIncome({ business: b, profession: b, carriages: b })).toBe(0);
  });
});

describe('both limit tests on their own', () => {
  it.each([
    ['2.6 crore at 3.8 % outside the bank modes', { bank: 25000000, cash: 1000000, other: 0 }, { aboveMax: false, cashAboveShare: false }],
    ['2.2 crore at 9.1 %', { bank: 20000000, cash: 2000000, other: 0 }, { aboveMax: false, cashAboveShare: true }],
    ['3.1 crore at 6.5 %: both hold', { bank: 29000000, cash: 0, other: 2000000 }, { aboveMax: true, cashAboveShare: true }],
    ['3.05 crore at 3.3 %', { bank: 29500000, cash: 1000000, other: 0 }, { aboveMax: true, cashAboveShare: false }],
  ])('44AD %s', (_, t, facts) => expect(turnover44ADFacts(t, Y)).toEqual(facts));
  it.each([
    ['60 lakh all by bank', { bank: 6000000, cash: 0, other: 0 }, { aboveMax: false, cashAboveShare: false }],
    ['60 lakh with 4 lakh in cash (6.7 %)', { bank: 5600000, cash: 400000, other: 0 }, { aboveMax: false, cashAboveShare: true }],
    ['80 lakh', { bank: 8000000, cash: 0, other: 0 }, { aboveMax: true, cashAboveShare: false }],
  ])('44ADA %s', (_, r, facts) => expect(receipts44ADAFacts(r, Y)).toEqual(facts));
});

describe('carriage-months', () => {
  it('eleven carriages of 12 months are 132 months, above the 120 allowed; ten are not', () => {
    expect(carriageMonths(Array(11).fill(12))).toBe(132);
    expect([monthsAboveLimit(Array(11).fill(12), Y), monthsAboveLimit(Array(10).fill(12), Y)]).toEqual([true, false]);
    expect(monthsAboveLimit(['x', -3, undefined], Y)).toBe(false);
  });
});

describe('the blocks a filer is asked', () => {
  const none = { rows: [], amounts: [] };
  it.each<[string, Parameters<typeof blocksAsked>[0], ReturnType<typeof blocksAsked>]>([
    ['nothing given', { business: none, profession: none, carriages: none }, { business: false, profession: false, carriages: false }],
    ['a business row only', { business: { rows: [{ CodeAD: '09001' }], amounts: [] }, profession: none, carriages: none }, { business: true, profession: false, carriages: false }],
    ['profession receipts without a row', { business: none, profession: { rows: [], amounts: [0, '800000'] }, carriages: none }, { business: false, profession: true, carriages: false }],
    ['a vehicle row', { business: none, profession: none, carriages: { rows: [{ RegNumberGoodsCarriage: 'MH12AB1234' }], amounts: [] } }, { business: false, profession: false, carriages: true }],
    ['empty rows, zeros and bad input', { business: { rows: [{}, { CodeAD: '' }], amounts: [0, '', 'abc', -5, NaN] }, profession: none, carriages: none }, { business: false, profession: false, carriages: false }],
  ])('%s', (_, answers, asked) => {
    expect(blocksAsked(answers)).toEqual(asked);
  });
});
