import { alMandatory } from './index';

describe('Schedule AL threshold', () => {
  it.each([
    [10000000, false],
    [10000001, true],
    [10000010, true],
    [0, false],
  ])('total income %d: mandatory %s', (income, mandatory) => {
    expect(alMandatory(income)).toBe(mandatory);
  });
});
