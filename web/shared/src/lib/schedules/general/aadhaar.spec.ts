import { aadhaarCheckDigitFails, verhoeffValid } from './aadhaar';

describe('the Aadhaar check digit', () => {
  it.each([
    ['123456789012', false],
    ['123456789014', true],
    ['234567890123', false],
    ['234567890124', true],
    // One mistyped digit and two swapped neighbours are caught.
    ['123456789024', false],
    ['213456789014', false],
    ['2363', true],
    ['', false],
    ['12345678901a', false],
  ])('%s passes: %s', (v, ok) => expect(verhoeffValid(v)).toBe(ok));

  it.each([
    ['123456789012', true],
    ['123456789014', false],
    // Not twelve digits: the pattern speaks for it.
    ['12345', false],
    ['', false],
  ])('%s is refused for its check digit: %s', (v, refused) => expect(aadhaarCheckDigitFails(v)).toBe(refused));
});
