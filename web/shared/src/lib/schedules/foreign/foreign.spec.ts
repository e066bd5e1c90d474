import {
  EMPTY_TR_MEMORY,
  FA_OFFERED_INCOME,
  FA_TABLES,
  faMandatory,
  faMissing,
  faOfferedIncomeShown,
  faTablesFor,
  fsiCountryTotals,
  fsiRelief,
  fsiTreatyArticleRequired,
  trProposedSection,
  trSectionFor,
  trTotals,
  trUserChoice,
  type TrSectionMemory,
} from './index';

describe('FSI relief per head', () => {
  it.each([
    [1200, 900, 900, true],
    [0, 900, 0, false],
    [500, 900, 500, true],
    [700, 0, 0, false],
  ])('paid abroad %d, Indian tax %d: relief %d, article required %s', (paid, payable, relief, article) => {
    expect(fsiRelief(paid, payable)).toBe(relief);
    expect(fsiTreatyArticleRequired(fsiRelief(paid, payable))).toBe(article);
  });

  it('country totals sum each column and the relief of each head, not the relief of the sums', () => {
    const t = fsiCountryTotals([
      { income: 5000, taxPaidAbroad: 1200, taxPayableInIndia: 900 },
      { income: 3000, taxPaidAbroad: 100, taxPayableInIndia: 600 },
    ]);
    expect(t).toEqual({ income: 8000, taxPaidAbroad: 1300, taxPayableInIndia: 1500, relief: 1000 });
  });
});

describe('TR section per country', () => {
  /** Runs evaluations in order; each step: proposal, the row's section, and an optional user choice after it. */
  function run(steps: readonly [proposal: string, row: string, choice?: string][]): string[] {
    let memory: TrSectionMemory = EMPTY_TR_MEMORY;
    const shown: string[] = [];
    for (const [proposal, row, choice] of steps) {
      const r = trSectionFor(memory, proposal, row);
      memory = r.memory;
      shown.push(r.section);
      if (choice) memory = trUserChoice(memory, choice);
    }
    return shown;
  }

  it.each<[string, readonly [string, string, string?][], string[]]>([
    ['treaty country proposes 90', [['90', '']], ['90']],
    ['other country proposes 91', [['91', '']], ['91']],
    ['a chosen 90A survives recomputation', [['90', '', '90A'], ['90', '90A'], ['90', '90A']], ['90', '90A', '90A']],
    ['a chosen 90A gives way when the proposal changes', [['90', '', '90A'], ['90', '90A'], ['91', '90A'], ['91', '91']], ['90', '90A', '91', '91']],
    ['a loaded 91 for a treaty country stays the choice', [['90', '91'], ['90', '91']], ['91', '91']],
    ['a loaded section equal to the proposal is no choice', [['90', '90'], ['91', '90']], ['90', '91']],
  ])('%s', (_name, steps, shown) => {
    expect(run(steps)).toEqual(shown);
  });

  it('proposal follows the treaty look-up', () => {
    expect(trProposedSection(true)).toBe('90');
    expect(trProposedSection(false)).toBe('91');
  });

  it('totals split the relief by section; an empty section counts in neither', () => {
    expect(
      trTotals([
        { taxPaid: 1000, relief: 900, section: '90' },
        { taxPaid: 300, relief: 200, section: '90A' },
        { taxPaid: 50, relief: 40, section: '91' },
        { taxPaid: 5, relief: 0, section: '' },
      ]),
    ).toEqual({ taxPaid: 1355, relief: 1140, reliefTreaty: 1100, reliefNonTreaty: 40 });
  });
});

describe('Schedule FA', () => {
  it.each([
    ['RES', 10],
    ['NOR', 0],
    ['NRI', 0],
  ])('status %s has %d tables', (status, n) => {
    expect(faTablesFor(status).length).toBe(n);
  });

  it('is mandatory only for a resident with the flag YES', () => {
    expect(faMandatory('RES', 'YES')).toBe(true);
    expect(faMandatory('RES', 'NO')).toBe(false);
    expect(faMandatory('NOR', 'YES')).toBe(false);
  });

  it('"Please Fill Schedule FA" only with the flag YES and every table empty', () => {
    const empty = FA_TABLES.map(() => 0);
    expect(faMissing('YES', empty)).toBe(true);
    expect(faMissing('NO', empty)).toBe(false);
    expect(faMissing('YES', empty.map((n, i) => (i === 9 ? 1 : n)))).toBe(false);
  });

  it('the offered-income blocks of E, F and G open on Y only', () => {
    expect(Object.keys(FA_OFFERED_INCOME)).toEqual(FA_TABLES.slice(7));
    expect(faOfferedIncomeShown('Y')).toBe(true);
    expect(faOfferedIncomeShown('N')).toBe(false);
    expect(faOfferedIncomeShown('')).toBe(false);
  });
});
