import { buildReturnDraft, parseReturnDraftKey, prefillDraftKey, returnDraftKey } from './drafts';
import { base64ToText } from '../bridge/text-base64';

describe('draft keys', () => {
  it.each([
    ['ABCDE1234F', 'ITR2', '26', 'ABCDE1234F_FORM_ITR2_26-27'],
    ['ABCDE1234F', 'ITR1', '09', 'ABCDE1234F_FORM_ITR1_09-10'],
    ['ABCDE1234F', 'ITR4', '99', 'ABCDE1234F_FORM_ITR4_99-00'],
  ])('%s %s %s', (pan, form, ay, key) => {
    expect(returnDraftKey(pan, form, ay)).toBe(key);
    expect(key.substring(0, 10)).toBe(pan);
    expect(key.substring(16, 20)).toBe(form);
    expect(parseReturnDraftKey(key)).toEqual({ pan, formId: form, years: key.slice(-5) });
  });

  it('pre-fill key', () => expect(prefillDraftKey('ABCDE1234F', '26')).toBe('ABCDE1234F_PREFILL_26'));

  it('files a schema-path return under its PAN, with the save date', () => {
    const doc = { ITR: { ITR2: { PartA_GEN1: { PersonalInfo: { PAN: 'ABCDE1234F' } } } } };
    const d = buildReturnDraft(doc, 'ITR2', '26', [], new Date(2026, 11, 14, 23, 59));
    expect(d.key).toBe('ABCDE1234F_FORM_ITR2_26-27');
    expect(JSON.parse(atob(d.value))).toEqual(doc);
    expect(JSON.parse(atob(d.info))).toEqual({ time: 'Mon Dec 14 2026', scheduleSelection: [], event: 'saved' });
  });

  it('notes an import when the draft comes from a return file', () => {
    const doc = { ITR: { ITR2: { PartA_GEN1: { PersonalInfo: { PAN: 'ABCDE1234F' } } } } };
    expect(JSON.parse(atob(buildReturnDraft(doc, 'ITR2', '26', [], new Date(2026, 11, 14), 'imported').info)).event).toBe('imported');
  });

  it('keeps a text with any character, and a draft of the old one-byte encoder still reads back', () => {
    const doc = { ITR: { ITR1: { PersonalInfo: { PAN: 'ABCDE1234F', Name: 'D’Souza Apartments ₹ नई दिल्ली' } } } };
    const d = buildReturnDraft(doc, 'ITR1', '26', []);
    expect(JSON.parse(base64ToText(d.value))).toEqual(doc);
    const old = { ITR: { ITR1: { PersonalInfo: { PAN: 'ABCDE1234F', Name: 'Renée Müller ©' } } } };
    expect(JSON.parse(base64ToText(btoa(JSON.stringify(old))))).toEqual(old);
  });
});
