import { isMaskedField, maskedText } from './masked-text';

describe('a masked identity number', () => {
  it.each([
    ['123456789012', 'xxxx xxxx 9012'],
    ['1234567890', 'xxxx xx7890'],
    ['1234', '1234'],
    ['', ''],
  ])('%s reads %s', (v, shown) => expect(maskedText(v)).toBe(shown));

  it.each([
    ['Personal_Information.Profile.AadhaarCardNo', true],
    ['Bank.AddtnlBankDetails.0.BankAccountNo', true],
    ['Personal_Information.Profile.PAN', false],
  ])('%s is masked: %s', (id, masked) => expect(isMaskedField(id)).toBe(masked));
});
