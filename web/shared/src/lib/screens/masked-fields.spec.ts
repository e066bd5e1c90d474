// The taxpayer's Aadhaar number shows only its last four characters in every read-only view.
import { isMaskedField, maskedText } from './masked-fields';

describe('masked fields', () => {
  it.each([
    ['Personal_Information.Profile.AadhaarCardNo', '123456789012', 'xxxx xxxx 9012'],
    ['PartA_GEN1.PersonalInfo.AadhaarCardNo', '123456789012', 'xxxx xxxx 9012'],
    ['Personal_Information.Profile.AadhaarCardNo', '', ''],
    ['Gross_Total_Income.Income_From_HP.PropertyDetails.0.CoOwners.0.Aadhaar_CoOwner', '123456789012', '123456789012'],
    ['Personal_Information.Profile.PAN', 'ABCPK1234F', 'ABCPK1234F'],
  ])('%s holding %j shows %j', (id, text, shown) => {
    expect(maskedText(id, text)).toBe(shown);
  });

  it('names the Aadhaar number by its key as well', () => {
    expect(isMaskedField('AadhaarCardNo')).toBe(true);
    expect(isMaskedField('AadhaarCardNoOld')).toBe(false);
  });
});
