import {
  answeredNew, answeredOld, answeredRegimes, isTaxedInNew, isTaxedInOld, oldAnswerOverruled, regimeOrDefault, regimeReads, returnRegime, taxedRegime, type RegimeIds,
} from './regime';

// The answers of a return that asks both the direct question and the Form 10-IEA tree.
const FS = 'FilingStatus.';
const MEMBERS = [
  ['optOld', 'OptOldRegimeCurrAY'], ['form10ieaCurrentOld', 'F10IEACurrAYOldRegime'], ['form10ieaEarlierNew', 'F10IEAEarlierAYNewRegime'],
  ['form10ieaCurrentNew', 'F10IEACurrAYNewRegime'], ['returnSection', 'ReturnFileSec'], ['businessIncome', 'IncFrmBusOrProf'],
];
const TREE = Object.fromEntries(MEMBERS.map(([key, member]) => [key, FS + member])) as unknown as RegimeIds;
// A return with only the opt-out flag and no business income; one with only the tree and always business income.
const FLAG: RegimeIds = { optOld: `${FS}OptOutNewTaxRegime`, returnSection: `${FS}ReturnFileSec`, businessIncome: { always: false } };
const TREE_ONLY: RegimeIds = { ...TREE, optOld: undefined, businessIncome: { always: true } };

const answers = (a: Record<string, string>) => (id: string) => a[id.slice(FS.length)] ?? '';

describe('regime answers', () => {
  const cases: Array<[string, Record<string, string>, boolean, boolean]> = [
    ['unanswered', {}, false, false],
    ['no business income, opts for the old regime', { IncFrmBusOrProf: 'N', OptOldRegimeCurrAY: 'Y' }, false, true],
    ['no business income, stays in the new regime', { IncFrmBusOrProf: 'N', OptOldRegimeCurrAY: 'N' }, true, false],
    ['no earlier 10-IEA, one filed this year', { IncFrmBusOrProf: 'Y', Form10IEAEarlierAYOldRegime: 'N', F10IEACurrAYOldRegime: 'Y' }, false, true],
    ['no earlier 10-IEA, none this year', { IncFrmBusOrProf: 'Y', Form10IEAEarlierAYOldRegime: 'N', F10IEACurrAYOldRegime: 'N' }, true, false],
    ['earlier 10-IEA, new regime re-entered later', { Form10IEAEarlierAYOldRegime: 'Y', F10IEAEarlierAYNewRegime: 'Y' }, true, false],
    ['earlier 10-IEA, re-entering this year', { Form10IEAEarlierAYOldRegime: 'Y', F10IEAEarlierAYNewRegime: 'N', F10IEACurrAYNewRegime: 'Y' }, true, false],
    ['earlier 10-IEA, not re-entering', { Form10IEAEarlierAYOldRegime: 'Y', F10IEAEarlierAYNewRegime: 'N', F10IEACurrAYNewRegime: 'N' }, false, true],
    ['earlier 10-IEA, this year unanswered: neither', { Form10IEAEarlierAYOldRegime: 'Y', F10IEAEarlierAYNewRegime: 'N' }, false, false],
    ['contradictory stored answers: both', { OptOldRegimeCurrAY: 'Y', F10IEAEarlierAYNewRegime: 'Y' }, true, true],
  ];
  it.each(cases)('%s', (_, a, newRegime, oldRegime) => {
    expect(answeredNew(TREE, answers(a))).toBe(newRegime);
    expect(answeredOld(TREE, answers(a))).toBe(oldRegime);
  });
});

describe('the regime a return is taxed in', () => {
  it.each([
    ['in time, old regime chosen', TREE, { ReturnFileSec: '11', IncFrmBusOrProf: 'N', OptOldRegimeCurrAY: 'Y' }, 'old', false],
    ['belated without business income, old regime chosen', TREE, { ReturnFileSec: '12', IncFrmBusOrProf: 'N', OptOldRegimeCurrAY: 'Y' }, 'new', true],
    ['belated without business income, new regime chosen', TREE, { ReturnFileSec: '12', IncFrmBusOrProf: 'N', OptOldRegimeCurrAY: 'N' }, 'new', false],
    ['belated with business income and a Form 10-IEA in time', TREE, { ReturnFileSec: '12', IncFrmBusOrProf: 'Y', F10IEACurrAYOldRegime: 'Y' }, 'old', false],
    ['belated with business income, no Form 10-IEA', TREE, { ReturnFileSec: '12', IncFrmBusOrProf: 'Y', F10IEACurrAYOldRegime: 'N' }, 'new', false],
    ['belated, unanswered, business question unanswered', TREE, { ReturnFileSec: '12' }, undefined, false],
    ['belated without business income, nothing answered', TREE, { ReturnFileSec: '12', IncFrmBusOrProf: 'N' }, 'new', false],
    ['flag only, opted out in time', FLAG, { ReturnFileSec: '11', OptOutNewTaxRegime: 'Y' }, 'old', false],
    ['flag only, opted out but belated', FLAG, { ReturnFileSec: '12', OptOutNewTaxRegime: 'Y' }, 'new', true],
    ['flag only, empty', FLAG, {}, undefined, false],
    ['tree only, belated and old by Form 10-IEA', TREE_ONLY, { ReturnFileSec: '12', F10IEACurrAYNewRegime: 'N' }, 'old', false],
    ['tree only, the direct question is not the form\'s', TREE_ONLY, { OptOldRegimeCurrAY: 'Y' }, undefined, false],
  ] as const)('%s', (_, ids, a, regime, overruled) => {
    expect(taxedRegime(ids, answers(a))).toBe(regime);
    expect(isTaxedInNew(ids, answers(a))).toBe(regime === 'new');
    expect(isTaxedInOld(ids, answers(a))).toBe(regime === 'old');
    expect(regimeOrDefault(ids, answers(a))).toBe(regime ?? 'new');
    expect(oldAnswerOverruled(ids, answers(a))).toBe(overruled);
  });

  it('a flag alone: "N" new, "Y" old, anything else none yet', () => {
    const flag = (v: string) => taxedRegime(FLAG, answers({ OptOutNewTaxRegime: v }));
    expect(flag('N')).toBe('new');
    expect(flag('Y')).toBe('old');
    expect(flag('')).toBeUndefined();
  });

  it.each([
    ['unanswered', {}, 'new', 'old'],
    ['answered old in time', { ReturnFileSec: '11', IncFrmBusOrProf: 'N', OptOldRegimeCurrAY: 'Y' }, 'old', 'old'],
    ['answered new', { IncFrmBusOrProf: 'N', OptOldRegimeCurrAY: 'N' }, 'new', 'new'],
    ['belated without business income, answered old', { ReturnFileSec: '12', IncFrmBusOrProf: 'N', OptOldRegimeCurrAY: 'Y' }, 'new', 'new'],
  ] as const)("the schedules' regime, %s: the answers' when they choose one, else the form's own", (_, a, ifNew, ifOld) => {
    expect(returnRegime({ ...TREE, unanswered: 'new' }, answers(a))).toBe(ifNew);
    expect(returnRegime({ ...TREE, unanswered: 'old' }, answers(a))).toBe(ifOld);
  });

  it('reads each answer it asks and no other', () => {
    expect(regimeReads(FLAG)).toEqual([`${FS}OptOutNewTaxRegime`, `${FS}ReturnFileSec`]);
    expect(regimeReads(TREE)).toHaveLength(6);
  });
});

describe('the regimes the answers choose, as the schedule questions see them', () => {
  // The opt-out flag alone (ITR-2) and the direct question with the Form 10-IEA tree (ITR-3).
  const G = 'PartA_GEN1.FilingStatus.';
  const OPT_OUT: RegimeIds = { optOld: `${G}OptOutNewTaxRegime`, businessIncome: { always: false } };
  const QUESTION_AND_TREE: RegimeIds = {
    optOld: `${G}OptOldRegimeCurrAY`, form10ieaCurrentOld: `${G}F10IEACurrAYOldRegime`, form10ieaEarlierNew: `${G}F10IEAEarlierAYNewRegime`,
    form10ieaCurrentNew: `${G}F10IEACurrAYNewRegime`, businessIncome: `${G}IncFrmBusOrProf`,
  };
  it.each([
    [OPT_OUT, { [`${G}OptOutNewTaxRegime`]: 'Y' }, { old: true, new: false }],
    [OPT_OUT, { [`${G}OptOutNewTaxRegime`]: 'N' }, { old: false, new: true }],
    [OPT_OUT, {}, { old: false, new: false }],
    [QUESTION_AND_TREE, { [`${G}OptOldRegimeCurrAY`]: 'Y' }, { old: true, new: false }],
    [QUESTION_AND_TREE, { [`${G}F10IEACurrAYNewRegime`]: 'N' }, { old: true, new: false }],
    [QUESTION_AND_TREE, { [`${G}F10IEAEarlierAYNewRegime`]: 'Y' }, { old: false, new: true }],
    [undefined, { [`${G}OptOutNewTaxRegime`]: 'Y' }, { old: false, new: false }],
  ] as const)('%j %j', (ids, rec, want) => {
    expect(answeredRegimes(ids, (id: string) => (rec as Record<string, string>)[id] ?? '')).toEqual(want);
  });
});
