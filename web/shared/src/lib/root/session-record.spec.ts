import { panAndNameFromFormJson, panAndNameFromPrefillJson, traceIdFrom, validateAadhar, validatePAN } from './session-record';

describe('PAN and name from a return', () => {
  const name = { FirstName: 'Asha', MiddleName: 'K', SurNameOrOrgName: 'Rao' };
  it.each([
    ['ITR1', { ITR: { ITR1: { PersonalInfo: { PAN: 'ABCDE1234F', AssesseeName: name } } } }, ['ABCDE1234F', 'Asha K Rao']],
    ['ITR4', { ITR: { ITR4: { PersonalInfo: { PAN: 'P4', AssesseeName: { SurNameOrOrgName: 'Rao' } } } } }, ['P4', 'Rao']],
    ['ITR2', { ITR: { ITR2: { PartA_GEN1: { PersonalInfo: { PAN: 'P2', AssesseeName: { FirstName: 'Asha', SurNameOrOrgName: 'Rao' } } } } } }, ['P2', 'Asha Rao']],
    ['ITR3', { ITR: { ITR3: { PartA_GEN1: { PersonalInfo: { PAN: 'P3', AssesseeName: name } } } } }, ['P3', 'Asha K Rao']],
    ['ITR5', { ITR: { ITR5: { PartA_GEN1: { OrgFirmInfo: { PAN: 'P5', AssesseeName: { SurNameOrOrgName: 'Firm' } } } } } }, ['P5', 'Firm']],
    ['ITR1', { ITR: { ITR1: { PersonalInfo: null } } }, ['', '']],
    ['ITR2', { ITR: {} }, ['', '']],
    ['ITR9', { ITR: { ITR9: { PersonalInfo: { PAN: 'X' } } } }, ['', '']],
    ['ITR1', null, ['', '']],
  ] as [string, any, [string, string]][])('%s %j', (form, doc, expected) => {
    expect(panAndNameFromFormJson(form, doc)).toEqual(expected);
  });
});

describe('PAN and name from a pre-fill document', () => {
  it('joins the name parts, leaving a blank at the end', () => {
    const doc = { personalInfo: { pan: 'ABCDE1234F', assesseeName: { firstName: 'Asha', middleName: 'K', surNameOrOrgName: 'Rao' } } };
    expect(panAndNameFromPrefillJson(doc)).toEqual(['ABCDE1234F', 'Asha K Rao ']);
  });
  it('falls back to the organisation name', () => {
    const doc = { personalInfo: { pan: 'P', AssesseeName: {}, orgFirmInfo: { AssesseeName: { SurNameOrOrgName: 'Firm' } } } };
    expect(panAndNameFromPrefillJson(doc)).toEqual(['P', 'Firm ']);
  });
  it.each([[{}], [{ personalInfo: null }], [null]])('gives empty texts for %j', (doc) => {
    expect(panAndNameFromPrefillJson(doc as any)).toEqual(['', '']);
  });
});

describe('number checks', () => {
  it.each([
    ['ABCDE1234F', true], ['abcde1234f', true], ['ABCDE1234', false], ['ABCDE12345', false], ['ABCDE1234FG', false], ['', false],
  ])('PAN %j is %s', (t, ok) => expect(validatePAN(t)).toBe(ok));
  it.each([
    ['123456789012', true], ['12345678901', false], ['1234567890123', false], ['12345678901a', false],
  ])('Aadhaar %j is %s', (t, ok) => expect(validateAadhar(t)).toBe(ok));
  it('builds the trace number from two words', () => {
    expect(traceIdFrom(13, 42)).toBe('30000000042');
    expect(traceIdFrom(0, 7)).toBe('7');
    expect(traceIdFrom(4294967295, 4294967295)).toBe('54294967295');
  });
});
