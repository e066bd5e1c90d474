import { FS, isNewRegime, isNewRegimeOrBelated, isOldRegime, isOldRegimeInTime, isTaxedInNewRegime, isTaxedInOldRegime } from './regime';

const answers = (a: Record<string, string>) => (id: string) => a[id.slice(FS.length)] ?? '';

describe('regime tests', () => {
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
    expect(isNewRegime(answers(a))).toBe(newRegime);
    expect(isOldRegime(answers(a))).toBe(oldRegime);
  });

  it('a belated return counts as new regime where a rule widens the test', () => {
    const old = answers({ OptOldRegimeCurrAY: 'Y' });
    expect(isNewRegimeOrBelated(old, 12)).toBe(true);
    expect(isNewRegimeOrBelated(old, 11)).toBe(false);
    expect(isOldRegimeInTime(old, 12)).toBe(false);
    expect(isOldRegimeInTime(old, 11)).toBe(true);
  });

  it.each([
    ['in time, old regime chosen', { ReturnFileSec: '11', IncFrmBusOrProf: 'N', OptOldRegimeCurrAY: 'Y' }, false, true],
    ['belated without business income, old regime chosen', { ReturnFileSec: '12', IncFrmBusOrProf: 'N', OptOldRegimeCurrAY: 'Y' }, true, false],
    ['belated with business income and a Form 10-IEA in time', { ReturnFileSec: '12', IncFrmBusOrProf: 'Y', F10IEACurrAYOldRegime: 'Y' }, false, true],
  ] as const)('the tax lines compute in the regime the Act allows: %s', (_, a, newRegime, oldRegime) => {
    expect(isTaxedInNewRegime(answers(a))).toBe(newRegime);
    expect(isTaxedInOldRegime(answers(a))).toBe(oldRegime);
  });
});
