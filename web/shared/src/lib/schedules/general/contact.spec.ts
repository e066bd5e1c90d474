import { FOREIGN_MOBILE, landlineTooLong, mobileFault, type MobileRule } from './contact';

describe('contact checks', () => {
  it.each<[string, unknown, MobileRule, string | undefined]>([
    ['an Indian number of ten digits', '9876543210', { indian: true }, undefined],
    ['an Indian number of nine digits', '987654321', { indian: true }, 'short'],
    ['a leading zero, told before the length', '098765', { indian: true }, 'leadingZero'],
    ['a foreign number of five digits', '98765', { indian: false, foreignRange: FOREIGN_MOBILE }, undefined],
    ['a foreign number of four digits', '9876', { indian: false, foreignRange: FOREIGN_MOBILE }, 'outOfRange'],
    ['a foreign number of four digits, no bounds', '9876', { indian: false }, undefined],
    ['a foreign number out of bounds with a zero, range first', '098', { indian: false, foreignRange: [1000, 9999999999], rangeOutranksZero: true }, 'outOfRange'],
    ['a foreign number out of bounds with a zero, zero first', '098', { indian: false, foreignRange: [1000, 9999999999] }, 'leadingZero'],
    ['nothing typed', '', { indian: true }, undefined],
    ['letters', 'abc', { indian: true }, 'short'],
  ])('%s', (_, value, rule, fault) => {
    expect(mobileFault(value, rule)).toBe(fault);
  });

  it.each([
    [1123, '123456789', true],
    [1123, '12345678', false],
    [0, '123456789012', false],
    ['', '123456789012', false],
    [11, '12345678901', true],
    [undefined, undefined, false],
  ])('STD %s with landline %s is too long: %s', (std, phone, long) => {
    expect(landlineTooLong(std, phone)).toBe(long);
  });
});
