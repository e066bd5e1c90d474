import { IMPORT_ERRORS as E, checkPrefillText, checkReturnText, sizeError } from './import-checks';

const personal = (pan: string) => ({ PAN: pan, AssesseeName: { SurNameOrOrgName: 'Rao' } });
const itr = (form: string, ay: unknown, pan = 'ABCDE1234F') => {
  const body: any = { [`Form_${form}`]: { AssessmentYear: ay } };
  if (form === 'ITR1' || form === 'ITR4') body.PersonalInfo = personal(pan);
  else body.PartA_GEN1 = { PersonalInfo: personal(pan) };
  return body;
};
const text = (v: unknown) => JSON.stringify(v);

describe('return file checks', () => {
  it.each([
    ['empty text', '', '1-4', E.empty],
    ['only spaces', '  \n', '1-4', E.empty],
    ['null', 'null', '1-4', E.empty],
    ['an empty list', '[]', '1-4', E.empty],
    ['an empty object', '{}', '1-4', E.empty],
    ['not JSON', '{ITR', '1-4', E.notJson],
    ['no ITR', text({ other: 1 }), '1-4', E.notAReturn],
    ['a list of returns', text([{ ITR: { ITR1: itr('ITR1', '2026') } }]), '1-4', E.notAReturn],
    ['ITR is not an object', text({ ITR: 'x' }), '1-4', E.notAReturn],
    ['no form under ITR', text({ ITR: { ITR9: {} } }), '1-4', E.notAReturn],
    ['a pre-fill file', text({ personalInfo: { pan: 'ABCDE1234F' } }), '1-4', E.prefillOnReturnPage],
    ['ITR-5 under 1-4', text({ ITR: { ITR5: itr('ITR5', '2026') } }), '1-4', E.formNotHere],
    ['ITR-1 under the default 1-7', text({ ITR: { ITR1: itr('ITR1', '2026') } }), '1-7', E.formNotHere],
    ['year 2025', text({ ITR: { ITR2: itr('ITR2', '2025') } }), '1-4', E.otherYear],
    ['year missing', text({ ITR: { ITR2: { Form_ITR2: {} } } }), '1-4', E.notAReturn],
    ['PAN missing', text({ ITR: { ITR1: { Form_ITR1: { AssessmentYear: '2026' } } } }), '1-4', E.invalidPan],
    ['PAN malformed', text({ ITR: { ITR1: itr('ITR1', '2026', '../../x') } }), '1-4', E.invalidPan],
  ])('%s is refused', (_what, body, itrString, error) => {
    expect(checkReturnText(body, itrString, '2026')).toEqual({ ok: false, error });
  });

  it.each([
    ['a string year', itr('ITR2', '2026'), 'ITR2'],
    ['a number year', itr('ITR3', 2026), 'ITR3'],
  ])('accepts %s', (_what, body, form) => {
    const r = checkReturnText(text({ ITR: { [form]: body } }), '1-4', '2026');
    expect(r).toMatchObject({ ok: true, formId: form, pan: 'ABCDE1234F', name: 'Rao' });
  });

  it('refuses a file with two form bodies, naming the second', () => {
    const r = checkReturnText(text({ ITR: { ITR2: itr('ITR2', '2026'), ITR1: itr('ITR1', '2026') } }), '1-4', '2026');
    expect(r).toEqual({ ok: false, error: E.twoForms, params: { member: 'ITR2', place: 'ITR' } });
  });

  it.each([
    ['ITR1', { Form_ITR1: { AssessmentYear: '2026' }, PersonalInfo: [{ PAN: 'ABCDE1234F' }] }, 'ITR › ITR1'],
    ['ITR2', { Form_ITR2: { AssessmentYear: '2026' }, PartA_GEN1: { PersonalInfo: 'ABCDE1234F' } }, 'ITR › ITR2 › PartA_GEN1'],
  ])('a %s taxpayer block that is no group is refused as such, not as a PAN', (form, body, place) => {
    expect(checkReturnText(text({ ITR: { [form]: body } }), '1-4', '2026')).toEqual({
      ok: false, error: E.notGroup, params: { member: 'PersonalInfo', place },
    });
  });

  it.each([
    [20 * 1024 * 1024, undefined],
    [20 * 1024 * 1024 + 1, E.tooLarge],
  ])('size %i', (bytes, error) => expect(sizeError(bytes)).toBe(error));
});

describe('pre-fill file checks', () => {
  const pre = (pan: unknown) => text({ personalInfo: { pan } });
  it.each([
    ['not JSON', 'nope', 'ABCDE1234F', { ok: false, error: E.notJson }],
    ['empty', '', 'ABCDE1234F', { ok: false, error: E.empty }],
    ['null', 'null', 'ABCDE1234F', { ok: false, error: E.empty }],
    ['a return file', text({ ITR: { ITR1: itr('ITR1', '2026') } }), 'ABCDE1234F', { ok: false, error: E.returnOnPrefillPage }],
    ['no personalInfo', text({ a: 1 }), 'ABCDE1234F', { ok: false, error: E.proper }],
    ['personalInfo without pan', text({ personalInfo: {} }), 'ABCDE1234F', { ok: false, error: E.proper }],
    ['a malformed PAN', pre('ABC/1234F'), 'ABC/1234F', { ok: false, error: E.invalidPan }],
    ['the PAN in lower case', pre('abcde1234f'), 'ABCDE1234F', { ok: false, mismatch: true }],
    ['an Aadhaar number entered', pre('ABCDE1234F'), '123412341234', { ok: false, mismatch: true }],
  ])('%s', (_what, body, panInput, outcome) => expect(checkPrefillText(body, panInput)).toEqual(outcome));

  it('accepts the entered PAN', () => {
    expect(checkPrefillText(pre('ABCDE1234F'), 'ABCDE1234F')).toMatchObject({ ok: true, pan: 'ABCDE1234F' });
  });
});
