import {
  firmCode, hufCode, individualCode, isFirm, isHuf, isIndividual, isNonResident, isOrdinarilyResident, ordinarilyResidentCode, isResident, isResidentIndividual, nonResidentCode, notOrdinarilyResidentCode, residentCode, residentSenior,
  seniorAgeClass, seniorByDob, slabAgeClass, type TaxpayerIds,
} from './taxpayer';

const IDS: TaxpayerIds = { status: 'S', dob: 'D', residence: 'R' };
const RESIDENTS_ONLY: TaxpayerIds = { status: 'S', dob: 'D' };
const INDIVIDUALS_ONLY: TaxpayerIds = { dob: 'D' };
const answers = (status: string, dob: string, residence = '') => (id: string) => ({ S: status, D: dob, R: residence })[id] ?? '';

describe('the taxpayer', () => {
  it.each([
    ['resident individual below 60', IDS, answers('I', '1990-01-01', 'RES'), true, 'below60', false],
    ['resident individual of 60', IDS, answers('I', '1966-04-01', 'RES'), true, 'senior', true],
    ['not ordinarily resident individual of 70', IDS, answers('I', '1955-01-01', 'NOR'), true, 'senior', false],
    ['resident individual of 80', IDS, answers('I', '1946-01-01', 'RES'), true, 'superSenior', true],
    ['resident individual without a date of birth', IDS, answers('I', '', 'RES'), true, 'superSenior', false],
    ['non-resident individual of 70', IDS, answers('I', '1955-01-01', 'NRI'), false, 'below60', false],
    ['HUF', IDS, answers('H', '1950-01-01', 'RES'), false, 'below60', false],
    ['individual of a form filed by residents only', RESIDENTS_ONLY, answers('I', '1955-01-01'), true, 'senior', true],
    ['taxpayer of a form filed by resident individuals only', INDIVIDUALS_ONLY, answers('', '1944-01-01'), true, 'superSenior', true],
  ] as const)('%s', (_, ids, a, residentIndividual, age, senior) => {
    expect(isResidentIndividual(ids, a)).toBe(residentIndividual);
    expect(slabAgeClass(ids, a)).toBe(age);
    expect(residentSenior(ids, a)).toBe(senior);
  });

  it('reads class and residence apart', () => {
    expect(isHuf(IDS, answers('H', ''))).toBe(true);
    expect([isFirm(IDS, answers('F', '')), isFirm(IDS, answers('I', '')), isFirm({ dob: 'D' }, answers('F', ''))]).toEqual([true, false, false]);
    expect(isResident(IDS, answers('H', '', 'NRI'))).toBe(false);
    expect([answers('I', '', 'NRI'), answers('I', '', ''), answers('I', '', 'NOR')].map((a) => isNonResident(IDS, a))).toEqual([true, false, false]);
    expect(isNonResident(RESIDENTS_ONLY, answers('I', ''))).toBe(false);
    expect([answers('I', '', 'RES'), answers('I', '', 'NOR'), answers('I', '', '')].map((a) => isOrdinarilyResident(IDS, a))).toEqual([true, false, false]);
  });

  it.each([
    ['born on the last senior day', '1966-04-01', true, true],
    ['born the day after', '1966-04-02', false, false],
    ['born at 80', '1946-04-01', true, true],
    ['no date of birth yet: the age class counts the oldest, the entered test does not', '', true, false],
  ])('aged 60 or over: %s', (_, dob, byAgeClass, byDateEntered) => {
    expect(seniorAgeClass(dob)).toBe(byAgeClass);
    expect(seniorByDob(dob)).toBe(byDateEntered);
  });

  it('reads the residential status codes', () => {
    expect(['RES', 'NOR', 'NRI', ''].map(residentCode)).toEqual([true, true, false, false]);
    expect(['RES', 'NOR', 'NRI', ''].map(nonResidentCode)).toEqual([false, false, true, false]);
    expect(['RES', 'NOR', 'NRI', ''].map(notOrdinarilyResidentCode)).toEqual([false, true, true, false]);
    expect(['RES', 'NOR', 'NRI', ''].map(ordinarilyResidentCode)).toEqual([true, false, false, false]);
  });

  it('reads the status codes of the classes; a form filed by individuals only has no other', () => {
    expect(['I', 'H', 'F', ''].map(individualCode)).toEqual([true, false, false, false]);
    expect(['I', 'H', 'F', ''].map(hufCode)).toEqual([false, true, false, false]);
    expect(['I', 'H', 'F', ''].map(firmCode)).toEqual([false, false, true, false]);
    expect([isIndividual(IDS, answers('', '')), isHuf(IDS, answers('', '')), isIndividual(INDIVIDUALS_ONLY, answers('', ''))]).toEqual([false, false, true]);
  });
});
