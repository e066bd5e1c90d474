import { isHuf, isResident, isResidentIndividual, residentSenior, slabAgeClass, type TaxpayerIds } from './taxpayer';

const IDS: TaxpayerIds = { status: 'S', dob: 'D', residence: 'R' };
const RESIDENTS_ONLY: TaxpayerIds = { status: 'S', dob: 'D' };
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
  ] as const)('%s', (_, ids, a, residentIndividual, age, senior) => {
    expect(isResidentIndividual(ids, a)).toBe(residentIndividual);
    expect(slabAgeClass(ids, a)).toBe(age);
    expect(residentSenior(ids, a)).toBe(senior);
  });

  it('reads class and residence apart', () => {
    expect(isHuf(IDS, answers('H', ''))).toBe(true);
    expect(isResident(IDS, answers('H', '', 'NRI'))).toBe(false);
  });
});
