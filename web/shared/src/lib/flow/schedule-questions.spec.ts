import { describe, expect, it } from 'vitest';
import {
  AllowanceEntry,
  bindAllowances,
  deductionQuestions,
  deductionShown,
  deductionWrites,
  generalInfoNote,
  generalInfoSave,
  generalInfoShown,
  nextSection,
  otherExemptionYes,
  rebuildAllowances,
  salaryShown,
  sectionsFor,
  visibleRows,
  OTHER_EXEMPTION_CODES,
} from './schedule-questions';

const FS = 'PartA_GEN1.FilingStatus';

describe('sections', () => {
  it.each([
    ['ITR2', 'I', ['GeneralInfo', 'SalaryExemption', 'Deduction']],
    ['ITR2', 'H', ['GeneralInfo', 'Deduction']],
    ['ITR3', 'I', ['GeneralInfo', 'SalaryExemption', 'Business', 'Deduction']],
    ['ITR3', 'H', ['GeneralInfo', 'Deduction', 'Business']],
    ['ITR1', 'I', []],
  ])('%s status %s', (f, s, want) => {
    expect(sectionsFor(f, s)).toEqual(want);
  });

  it('moves past sections without a shown question', () => {
    const has = (s: string) => s !== 'SalaryExemption';
    const list = sectionsFor('ITR3', 'I');
    expect(nextSection(list, 0, 1, has)).toBe(2);
    expect(nextSection(list, 2, -1, has)).toBe(0);
    expect(nextSection(list, 3, 1, has)).toBe(-1);
  });
});

describe('general info', () => {
  it.each([
    ['ITR2', {}, [4]],
    ['ITR3', {}, [1]],
    ['ITR3', { 1: 'N' }, [1, 4]],
    ['ITR3', { 1: 'Y', 2: 'N' }, [1, 2, 5]],
    ['ITR3', { 1: 'Y', 2: 'Y' }, [1, 2, 3]],
    ['ITR3', { 1: 'Y', 2: 'Y', 3: 'N' }, [1, 2, 3, 6]],
    ['ITR3', { 1: 'N', 2: 'Y', 3: 'N' }, [1, 4]],
  ] as const)('%s %j shows %j', (f, a, want) => {
    expect(generalInfoShown(f, a)).toEqual(want);
  });

  it('leaving ITR-3 with question 1 No removes the four form 10IEA answers', () => {
    const r = generalInfoSave('ITR3', { 1: 'N', 4: 'Y', 2: 'Y' });
    expect(r.write).toEqual([[`${FS}.IncFrmBusOrProf`, 'N'], [`${FS}.OptOldRegimeCurrAY`, 'Y']]);
    expect(r.remove).toEqual(['Form10IEAEarlierAYOldRegime', 'F10IEAEarlierAYNewRegime', 'F10IEACurrAYOldRegime', 'F10IEACurrAYNewRegime'].map((m) => `${FS}.${m}`));
  });

  it('ITR-2 writes question 4 and removes nothing', () => {
    expect(generalInfoSave('ITR2', { 4: 'N' })).toEqual({ write: [[`${FS}.OptOutNewTaxRegime`, 'N']], remove: [] });
  });

  it.each([
    [3, 'Y', 'common.labels.new_regime_applicable'],
    [3, 'N', ''],
    [5, 'Y', 'common.labels.old_regime_applicable'],
    [5, 'N', 'common.labels.new_regime_applicable'],
    [6, 'Y', 'common.labels.new_regime_applicable'],
    [6, 'N', 'common.labels.old_regime_applicable'],
    [4, 'Y', ''],
  ] as const)('question %i answered %s notes "%s"', (q, a, note) => {
    expect(generalInfoNote(q, a)).toBe(note);
  });
});

describe('salary exemption', () => {
  it.each([
    [{ old: true, new: false }, [0, 1, 2, 3, 6, 7, 51]],
    [{ old: false, new: true }, [4, 5, 51]],
    [{ old: false, new: false }, [51]],
  ])('regime %j shows %j', (r, want) => {
    expect(salaryShown(r)).toEqual(want);
  });

  const list: AllowanceEntry[] = [
    { SalNatureDesc: '10(5)', SalOthAmount: 20000 },
    { SalNatureDesc: '10(10D)', SalOthAmount: 500 },
    { SalNatureDesc: '10(17)', SalOthAmount: 0 },
  ];

  it('binds found codes to their entries and missing ones to new positions in page order', () => {
    expect(bindAllowances(list, ['10(14)(i)', '10(5)', '10(17)', 'EIC'])).toEqual([
      { code: '10(14)(i)', answer: 'N', index: 3, amount: '' },
      { code: '10(5)', answer: 'Y', index: 0, amount: 20000 },
      { code: '10(17)', answer: 'N', index: 2, amount: 0 },
      { code: 'EIC', answer: 'N', index: 4, amount: '' },
    ]);
  });

  it('a No on 10(5) drops its entry; a code not on the page stays', () => {
    expect(rebuildAllowances(list, ['10(5)', '10(17)'], [])).toEqual([{ SalNatureDesc: '10(10D)', SalOthAmount: 500 }]);
  });

  it('collected amounts above 0 follow the kept entries', () => {
    expect(rebuildAllowances(list, ['10(5)', '10(17)'], [{ code: '10(5)', amount: '25000' }, { code: '10(17)', amount: '0' }])).toEqual([
      { SalNatureDesc: '10(10D)', SalOthAmount: 500 },
      { SalNatureDesc: '10(5)', SalOthAmount: 25000 },
    ]);
  });

  it('question 51 not drawn leaves its codes untouched', () => {
    const withOther = [...list, { SalNatureDesc: '10(10)', SalOthAmount: 7000 }];
    const onPage = ['10(5)'];
    expect(rebuildAllowances(withOther, onPage, [{ code: '10(5)', amount: 1 }]).map((e) => e.SalNatureDesc)).toEqual(['10(10D)', '10(17)', '10(10)', '10(5)']);
    expect(OTHER_EXEMPTION_CODES).toHaveLength(9);
    expect(otherExemptionYes(withOther)).toBe(true);
    expect(otherExemptionYes([{ SalNatureDesc: 'x', SalOthAmount: 0 }])).toBe(false);
  });
});

describe('deduction', () => {
  const ind = deductionQuestions('I');
  const q = (n: number) => ind.find((d) => d.q === n)!;

  it('shows by availability and regime', () => {
    const avail = (id: string) => id === 'Schedule80C' || id === 'ScheduleVIA.UsrDeductUndChapVIA.AnyOthSec80CCH';
    expect(deductionShown(ind, { old: false, new: true }, avail).map((d) => d.q)).toEqual([30, 40]);
    expect(deductionShown(ind, { old: true, new: false }, avail).map((d) => d.q)).toEqual([30, 34, 35, 40, 36]);
    expect(deductionShown(deductionQuestions('H'), { old: true, new: false }, avail).map((d) => d.q)).toEqual([83, 85]);
  });

  it.each([
    [{ q: q(30), answer: 'Y', amount: '0' }, []],
    [{ q: q(30), answer: 'Y', amount: '150000' }, [['ScheduleVIA.UsrDeductUndChapVIA.Section80C', 150000]]],
    [{ q: q(30), answer: 'N', amount: '150000' }, []],
    [{ q: q(27), answer: 'Y', amount: '5' }, []],
    [{ q: q(36), answer: 'Y', rowAmounts: { Section80CCC: '100', Section80EE: '0' } }, [['ScheduleVIA.UsrDeductUndChapVIA.Section80CCC', 100]]],
  ] as const)('%j writes %j', (a, want) => {
    expect(deductionWrites([a as any])).toEqual(want);
  });

  it('shows five rows of the other deductions until Show More', () => {
    const rows = q(36).rows!;
    expect(visibleRows(rows, false)).toHaveLength(5);
    expect(visibleRows(rows, true)).toHaveLength(7);
  });
});
