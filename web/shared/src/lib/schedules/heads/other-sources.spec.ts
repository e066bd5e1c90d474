import {
  applicableTreatyRate,
  balanceNoRaceHorse,
  deductionUs57iia,
  incomeAtSpecialRates,
  incomeChargeable,
  sourceCodes2d,
  sourceCodes2e,
  table10Balanced,
  table10Expected,
  table10FirstBucket,
  totalDeductions,
  totalNoRaceHorse,
  treatyNatures,
  treatyRowCounts,
  treatyRowExceeds,
  treatySections,
  TREATY_SECTIONS,
  TREATY_SECTIONS_WITHOUT_NATURE,
  type Table10Inputs,
  type TreatyLimits,
  type TreatyRow,
} from './other-sources';

const row = (amount: number, nature: string, section: string, trc = ''): TreatyRow => ({ amount, nature, section, trc });

describe('family-pension deduction u/s 57(iia)', () => {
  it.each([
    [90000, false, 25000],
    [90000, true, 15000],
    [30000, false, 10000],
    [30000, true, 10000],
    [0, false, 0],
  ])('pension %d, old regime %s: %d', (pension, old, want) => {
    expect(deductionUs57iia(pension, old)).toBe(want);
  });

  it('is not rounded', () => {
    expect(deductionUs57iia(1000, false)).toBeCloseTo(333.333, 3);
  });
});

describe('the certificate condition of treaty rows', () => {
  it.each([
    ['RES', '', true],
    ['NOR', 'N', true],
    ['NRI', 'Y', true],
    ['NRI', 'N', false],
    ['NRI', '', false],
  ])('%s with flag "%s" counts: %s', (status, trc, want) => {
    expect(treatyRowCounts(status, trc)).toBe(want);
  });

  it('gives a rate only to a counting row', () => {
    expect(applicableTreatyRate(10, 20, true)).toBe(10);
    expect(applicableTreatyRate(10, 20, false)).toBe(0);
  });
});

describe('items 2 to 9', () => {
  const base = { lottery: 0, onlineGames: 0, us115BBE: 0, pfAccumulatedIncome: 0, othersGross: 0, passThrough: 0 };

  it('a resident interest row of 5000 moves 5000 from the normal-rate balance to the special rates', () => {
    const treaty = [row(5000, '1b', '56')];
    expect(incomeAtSpecialRates({ ...base, treaty, residentialStatus: 'RES' })).toBe(5000);
    const b = { grossAtNormalRates: 8000, totalDeductions: 0, notDeductibleUs58: 0, profitUs59: 0, relief89A: 0, residentialStatus: 'RES' };
    expect(balanceNoRaceHorse({ ...b, treaty })).toBe(3000);
    expect(balanceNoRaceHorse({ ...b, treaty: [] })).toBe(8000);
  });

  it('a non-resident row without a certificate counts nowhere', () => {
    const treaty = [row(5000, '1b', '56', 'N')];
    expect(incomeAtSpecialRates({ ...base, treaty, residentialStatus: 'NRI' })).toBe(0);
    expect(
      balanceNoRaceHorse({ grossAtNormalRates: 8000, totalDeductions: 0, notDeductibleUs58: 0, profitUs59: 0, relief89A: 0, treaty, residentialStatus: 'NRI' }),
    ).toBe(8000);
  });

  it('a negative balance and a race-horse loss do not lower the income', () => {
    expect(totalNoRaceHorse(10000, -5000)).toBe(10000);
    expect(incomeChargeable(10000, -3000)).toBe(10000);
    expect(incomeChargeable(10000, 3000)).toBe(13000);
  });

  it('counts depreciation only against a machinery rent', () => {
    const d = { expenses: 100, deduction57iia: 10, interest57: 1, depreciation: 1000 };
    expect(totalDeductions({ ...d, machineryRent: 0 })).toBe(111);
    expect(totalDeductions({ ...d, machineryRent: 5 })).toBe(1111);
  });
});

describe('Table 10', () => {
  const none: Table10Inputs = {
    dividendOthThan22e: 0, dividend22e: 0, dividend22f: 0, interest57: 0, lottery: 0, onlineGames: 0, income89A: 0,
    relief89A: 0, sources: [], passThrough: [], treaty: [], residentialStatus: 'RES',
  };

  it.each<[string, Partial<Table10Inputs>, Parameters<typeof table10Expected>[0], number]>([
    ['dividend less treaty and the interest beyond 2(22)(e)', { dividendOthThan22e: 100000, dividend22e: 3000, interest57: 8000, treaty: [row(10000, '1ai', '56i')] }, 'DividendIncUs115BBDA', 85000],
    ['interest within 2(22)(e) leaves 1a(i) whole', { dividendOthThan22e: 100000, dividend22e: 9000, interest57: 8000 }, 'DividendIncUs115BBDA', 100000],
    ['2(22)(f) less its treaty rows', { dividend22f: 7000, treaty: [row(2000, '1aiii', '56i_f')] }, 'DividendIncUs115BBDAaiii', 5000],
    ['2d and 2e of the section less treaty', { sources: [{ code: '5A1ai', amount: 400 }, { code: '5BBF', amount: 50 }], passThrough: [{ code: 'PTI_5A1ai', amount: 100 }], treaty: [row(120, '2e', 'PTI_5A1ai')] }, 'DividendIncUs115A1ai', 380],
    ['115AD(1)(i) dividends', { sources: [{ code: '5AD1iDiv', amount: 900 }] }, 'DividendIncUs115AD1i', 900],
    ['treaty dividends by nature or section', { treaty: [row(10, '1ai', '56i'), row(20, '1aiii', '56i_f'), row(40, '2d', '5ACA1a'), row(80, '1b', '56')] }, 'DividendDTAA', 70],
    ['treaty dividends of a non-resident need the certificate', { residentialStatus: 'NRI', treaty: [row(10, '1ai', '56i', 'Y'), row(20, '1aiii', '56i_f', 'N')] }, 'DividendDTAA', 10],
    ['lottery less 115BB treaty', { lottery: 50000, treaty: [row(5000, '2ai', '5BB')] }, 'IncFrmLottery', 45000],
    ['online games less 115BBJ treaty', { onlineGames: 700, treaty: [row(700, '2aii', '5BBJ')] }, 'IncFrmOnGames', 0],
    ['89A income less relief', { income89A: 9000, relief89A: 4000 }, 'NOT89A', 5000],
    ['89A relief beyond the income', { income89A: 1000, relief89A: 4000 }, 'NOT89A', 0],
  ])('%s', (_, inputs, category, want) => {
    expect(table10Expected(category, { ...none, ...inputs })).toBe(want);
  });

  it.each([
    ['later periods empty: the whole income', [0, 0, 0, 0], 0, undefined, 50000],
    ['a later amount leaves the first it was given', [0, 20000, 0, 0], 50000, 50000, 30000],
    ['never below 0', [0, 20000, 0, 40000], 30000, 30000, 0],
    ['a row that balances as it stands follows', [0, 20000, 0, 0], 30000, undefined, 30000],
    ['a first holding nothing takes the rest', [0, 0, 0, 4000], 0, undefined, 46000],
    ['a first typed out of balance stands', [0, 20000, 0, 0], 50000, undefined, undefined],
    ['a first typed otherwise than given stands', [0, 20000, 10000, 0], 25000, 30000, undefined],
  ])('the first bucket: %s', (_name, later, current, given, want) => {
    expect(table10FirstBucket(50000, later, current, given)).toBe(want);
  });

  it('the row balances only when its buckets add up', () => {
    expect(table10Balanced(50000, [50000, 0, 20000, 0, 0])).toBe(false);
    expect(table10Balanced(50000, [30000, 0, 20000, 0, 0])).toBe(true);
  });
});

describe('drop-down sets', () => {
  it.each([
    ['RES', 'N', 6, ['5ACA1a', '5BBF'], ['5A1ai', '5A1aiiaa2P']],
    ['NOR', 'Y', 20, ['5ACA1a', '5BBF', '5A1ai', '5A1aA'], ['5A1aiiaa2P']],
    ['NRI', 'N', 19, ['5A1aiiaa2P', '5AD1iDiv'], ['5ACA1a', '5BBF']],
  ])('2d for %s with flag %s: %d codes', (status, flag, count, has, hasNot) => {
    const codes = sourceCodes2d(status, flag);
    expect(codes.length).toBe(count);
    expect(new Set(codes).size).toBe(count);
    for (const c of has) expect(codes).toContain(c);
    for (const c of hasNot) expect(codes).not.toContain(c);
    expect(sourceCodes2e(status, flag)).toEqual(codes.map((c) => 'PTI_' + c));
  });

  it('withholds interest while the interest total is negative', () => {
    expect(treatyNatures(0)).toHaveLength(9);
    expect(treatyNatures(-1)).not.toContain('1b');
  });

  it.each([
    ['1ai', 'RES', 'N', ['56i']],
    ['1aiii', 'NRI', 'N', ['56i_f']],
    ['1b', 'RES', 'N', ['56']],
    ['1c', 'RES', 'N', ['562iii']],
    ['1d', 'RES', 'N', ['562x']],
    ['2ai', 'RES', 'N', ['5BB']],
    ['2aii', 'RES', 'N', ['5BBJ']],
  ])('nature %s gives its one section', (nature, status, flag, want) => {
    expect(treatySections(nature, status, flag)).toEqual(want);
  });

  it('2d and 2e natures follow the residence and the 115H flag', () => {
    expect(treatySections('2d', 'RES', 'N')).toEqual(['5ACA1a', '5AD1i', '5AD1iP', '5BBF', '5BBG', '5AD1iDiv']);
    const withBenefit = treatySections('2d', 'RES', 'Y')!;
    expect(withBenefit).toHaveLength(18);
    expect(withBenefit).not.toContain('5ACA1a');
    expect(withBenefit).not.toContain('5BBF');
    expect(treatySections('2d', 'NRI', 'N')).toEqual([...withBenefit, '5A1aiiaa2P']);
    expect(treatySections('2e', 'NRI', 'N')).toEqual([...withBenefit, '5A1aiiaa2P'].map((c) => 'PTI_' + c));
  });

  it('a row without a nature is offered 47 of the 50 sections', () => {
    expect(new Set(TREATY_SECTIONS).size).toBe(50);
    expect(treatySections('', 'RES', 'N')).toBeUndefined();
    expect(TREATY_SECTIONS_WITHOUT_NATURE).toHaveLength(47);
    for (const c of ['5BBC', '5A1aiiaa2P', 'PTI_5A1aiiaa2P']) expect(TREATY_SECTIONS_WITHOUT_NATURE).not.toContain(c);
  });
});

describe('treaty amounts against their income', () => {
  const limits: TreatyLimits = {
    dividendOthThan22e: 1000, dividend22f: 0, interestGross: 5000, machineryRent: 0, tot562x: 0, lottery: 0,
    onlineGames: 0, othersGross: 800, passThrough: 0,
  };

  it('adds the rows of one nature', () => {
    const a = row(600, '1ai', '56i');
    const b = row(500, '1ai', '56i');
    expect(treatyRowExceeds(a, [a], limits, [], [])).toBe(false);
    expect(treatyRowExceeds(a, [a, b, row(9000, '1b', '56')], limits, [], [])).toBe(true);
  });

  it('wants a 2d row of a section offered in item 2d', () => {
    const r = row(100, '2d', '5BBF');
    expect(treatyRowExceeds(r, [r], limits, [{ code: '5BBF', amount: 800 }], [])).toBe(false);
    expect(treatyRowExceeds(r, [r], limits, [{ code: '5BBG', amount: 800 }], [])).toBe(true);
  });
});
