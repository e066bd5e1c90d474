import { capacityCodeOf, getSubmittedByEnum, validatePAN } from './capacity';
import { filterDraft, filterSchedule, maskAadhar, maskAccountNo, maskEmail, maskMobnum } from './pipes';

describe('capacities', () => {
  it.each([['R', 'REP'], ['', ''], ['RE', 'REP'], ['O', 'OTH'], ['DR', 'DIR']])('submitter of %j', (c, s) =>
    expect(getSubmittedByEnum(c)).toBe(s));
  it('maps pre-fill labels', () => {
    expect(capacityCodeOf('Legal Heir')).toBe('L');
    expect(capacityCodeOf('Unknown label')).toBe('Unknown label');
  });
  it.each([['abcde1234f', true], ['ABCDE1234F', true], ['ABCDE1234', false], ['ABCDE12345', false]])('PAN %s', (p, ok) =>
    expect(validatePAN(p)).toBe(ok));
});

describe('pipes', () => {
  it.each([
    [maskAccountNo, '123456789012', 'xxxx xxxx 9012'],
    [maskAccountNo, '12345', 'x234 5'],
    [maskAccountNo, '1234', '1234'],
    [maskEmail, 'abcdef@mail.in', 'ab**ef@mail.in'],
    [maskEmail, 'abc@mail.in', 'a*c@mail.in'],
    [maskEmail, 'ab@mail.in', 'ab@mail.in'],
    [maskMobnum, '9876543210', '98******10'],
    [maskAadhar, '123456789012', '1xxx xxxx 9012'],
    [maskAadhar, '', ''],
  ] as Array<[(v: unknown) => unknown, string, string]>)('%o(%s)', (f, v, out) => expect(f(v)).toBe(out));

  it('filters', () => {
    expect(filterSchedule([{ a: 'Salary' }, { a: 'House' }], 'sal')).toEqual([{ a: 'Salary' }]);
    expect(filterSchedule(undefined, 'x')).toBeUndefined();
    expect(filterDraft(['AB_FORM', 'CD_FORM'], 'ab')).toEqual(['AB_FORM']);
    expect(filterDraft(['AB'], '')).toEqual(['AB']);
    expect(filterDraft(['AB'], undefined)).toEqual([]);
  });
});
