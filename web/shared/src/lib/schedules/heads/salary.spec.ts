import {
  agnipathEligible, agnipathWithinLimit, AllowanceFacts, allowanceBreach, allowanceUnderRegime, amountOf, breakUpTotal,
  employerGrossSalary, entertainmentLimit, gratuityBreach, hraExemption, keepsAllowanceMemory, leaveEncashmentWarning,
  netSalary, offeredAllowanceCodes, openAllowanceCodes, Regime, standardDeduction,
} from './salary';

describe('salary totals', () => {
  it('never turns a typed text into NaN', () => {
    expect(breakUpTotal([100000, 'abc', '', undefined, '2500', null])).toBe(102500);
    expect(amountOf('12a')).toBe(0);
  });
  it('adds the 89A incomes into an employer\'s gross salary and takes relief off the net', () => {
    const gross = employerGrossSalary({ salary: 600000, perquisites: 20000, profits: 5000, notified89A: 1000, notifiedOther89A: 200, notifiedPriorYear89A: 300 });
    expect(gross).toBe(626500);
    expect(netSalary(gross, 26500, 1000)).toBe(599000);
    expect(netSalary(10000, 20000)).toBe(0);
  });
  it.each<[Regime, number, number]>([
    ['old', 40000, 40000],
    ['old', 100000, 50000],
    ['new', 100000, 75000],
    ['new', 0, 0],
  ])('standard deduction in the %s regime on net salary %i is %i', (regime, net, expected) => {
    expect(standardDeduction(regime, net)).toBe(expected);
  });
  it('limits entertainment allowance to a fifth of basic and 5,000', () => {
    expect(entertainmentLimit(20000)).toBe(4000);
    expect(entertainmentLimit(600000)).toBe(5000);
  });
});

describe('house rent exemption', () => {
  it.each([
    ['basic 6,00,000, HRA 2,40,000, rent 3,00,000, 50 % 3,00,000', 240000, 300000, 600000, 300000, 240000],
    ['rent under a tenth of salary', 240000, 50000, 600000, 300000, 0],
    ['half of salary is the least', 400000, 900000, 600000, 300000, 300000],
  ])('%s', (_n, hra, rent, salary, pct, expected) => {
    expect(hraExemption(hra, rent, salary, pct)).toBe(expected);
  });
});

describe('exempt-allowance codes', () => {
  it.each<[string, Regime, string[], string[], string[]]>([
    ['old, a government employer', 'old', ['CGOV', 'OTH'], ['10(13A)', 'EIC', '10(5)'], ['10(10B)(i)']],
    ['old, a pensioner only', 'old', ['PEO'], ['10(13A)', '10(17)'], ['EIC', '10(10B)(ii)']],
    ['old, no government or pensioner', 'old', ['OTH'], ['10(10B)(i)', '10(10B)(ii)', '10(13A)'], ['EIC']],
    ['new, a government employer', 'new', ['CGOV', 'OTH'], ['10(14)(i)(115BAC)', '10(10C)'], ['10(13A)', '10(5)', 'EIC', '10(10B)(i)']],
    ['new, none', 'new', ['PSU'], ['10(10B)(i)', '10(10B)(ii)', '10(10C)'], ['10(13A)', '10(14)(i)']],
  ])('%s', (_n, regime, natures, has, hasNot) => {
    const codes = offeredAllowanceCodes(regime, natures);
    for (const c of has) expect(codes).toContain(c);
    for (const c of hasNot) expect(codes).not.toContain(c);
    expect(new Set(codes).size).toBe(codes.length);
  });
  it('offers each code once and one compensation code per table', () => {
    const offered = offeredAllowanceCodes('old', ['OTH']);
    const open = openAllowanceCodes(offered, ['10(10B)(ii)', '10(5)']);
    expect(open).not.toContain('10(5)');
    expect(open).not.toContain('10(10B)(i)');
    expect(open).not.toContain('10(10C)');
    expect(open).toContain('10(13A)');
  });
  it('keeps the compensation codes open in every row where the form repeats them', () => {
    const open = openAllowanceCodes(offeredAllowanceCodes('old', ['OTH']), ['10(10B)(ii)', '10(10C)', '10(5)'], 'always-offered');
    for (const c of ['10(10B)(i)', '10(10B)(ii)', '10(10C)']) expect(open).toContain(c);
    expect(open).not.toContain('10(5)');
  });
  it('gives old-regime-only codes 0 in the new regime and keeps no memory of them there', () => {
    expect(allowanceUnderRegime('new', '10(13A)', 5000)).toBe(0);
    expect(allowanceUnderRegime('new', '10(10)', 5000)).toBe(5000);
    expect(keepsAllowanceMemory('new', '10(5)')).toBe(false);
    expect(keepsAllowanceMemory('old', '10(5)')).toBe(true);
    expect(keepsAllowanceMemory('old', '10(13A)')).toBe(false);
  });
});

describe('allowance limits', () => {
  const facts = (o: Partial<AllowanceFacts> = {}): AllowanceFacts => ({
    salaryByNature: { '1': 600000, '2': 0, '3': 10000, '4': 240000, '5': 30000, '7': 5000 },
    perquisites: 50000, governmentGratuity: 0, otherGratuity: 0, publicEmployer: false, otherTransportRows: 0, ...o,
  });
  it.each<[string, number, Partial<AllowanceFacts>, string | undefined]>([
    ['10(10AA)', 2500001, {}, '10(10AA)'],
    ['10(10AA)', 3000000, { publicEmployer: true }, undefined],
    ['10(14)(ii)(115BAC)', 38401, { salaryByNature: { '7': 100000 } }, '10(14)(ii)(115BAC)'],
    ['10(13A)', 240001, {}, '10(13A)'],
    ['10(13A)', 240000, {}, undefined],
    ['10(13A)', 200000, { salaryByNature: { '1': 300000, '4': 240000 } }, '10(13A)'],
    ['10(10B)(i)', 500001, {}, '10(10B)(i)'],
    ['10(10B)(ii)', 500001, {}, '10(10B)(ii)'],
    ['10(10C)', 500001, {}, '10(10C)'],
    ['10(10C)', 500000, {}, undefined],
    ['10(5)', 30001, {}, '10(5)'],
    ['10(10CC)', 50001, {}, '10(10CC)'],
    ['10(14)(i)', 10001, { otherTransportRows: 5000 }, '10(14)'],
    ['10(14)(i)', 10000, { otherTransportRows: 5000 }, undefined],
    ['10(10)', 1, {}, 'gratuity-other'],
    ['10(17)', 999999, {}, undefined],
  ])('%s of %i', (code, amount, o, expected) => {
    expect(allowanceBreach(code, amount, facts(o))).toBe(expected);
  });
  it.each<[string, number, number, number, string | undefined]>([
    ['(a) other gratuity only, above it', 1500001, 0, 1500000, 'other'],
    ['(a) other gratuity only, above 20 lakh', 2000001, 0, 3000000, 'other'],
    ['(b) government gratuity only, above it', 1000001, 1000000, 0, 'government'],
    ['(b) government gratuity only, within 25 lakh', 2500000, 3000000, 0, undefined],
    ['(c) both, above 25 lakh', 2500001, 2000000, 2000000, 'government'],
    ['(c) both, excess over government above other', 1600000, 1000000, 500000, 'other'],
    ['(c) both, within', 1500000, 1000000, 500000, undefined],
    ['(c) no gratuity at all', 1, 0, 0, 'other'],
  ])('gratuity %s', (_n, amount, gov, other, expected) => {
    expect(gratuityBreach(amount, gov, other)).toBe(expected);
  });
  it('warns leave encashment over 25 lakh for PSU employers', () => {
    expect(leaveEncashmentWarning(2500001, ['OTH', 'PEPS'])).toBe(true);
    expect(leaveEncashmentWarning(2500001, ['CGOV'])).toBe(false);
  });
});

describe('Agnipath contribution', () => {
  it.each([
    ['CGOV', '1999-03-31', true],
    ['CGOV', '2009-04-01', true],
    ['CGOV', '1998-06-01', false],
    ['CGOV', '2009-04-02', false],
    ['SGOV', '2000-01-01', false],
  ])('employer %s born %s: %s', (nature, dob, expected) => {
    expect(agnipathEligible(nature, dob)).toBe(expected);
  });
  it('is at most 30 % of the rest of the salary', () => {
    expect(agnipathWithinLimit(30000, 130000)).toBe(true);
    expect(agnipathWithinLimit(30001, 130001)).toBe(false);
  });
});
