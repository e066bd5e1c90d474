import { createHmac } from 'node:crypto';
import { FormEngine } from './engine';
import { generateDigest, sealReturn } from './seal';
import { FIXTURE_SETTINGS, sectionFixture } from './testing/fixtures';

function nodeDigest(text: string, key: string, rounds: number): string {
  let h = createHmac('sha256', Buffer.from(key, 'utf8')).update(Buffer.from(text, 'utf8')).digest();
  for (let i = 0; i < rounds; i++) h = createHmac('sha256', Buffer.from(key, 'utf8')).update(h).digest();
  return h.toString('base64');
}

describe('return digest', () => {
  const creation = {
    SWVersionNo: 'R1', SWCreatedBy: 'SW12345678', JSONCreatedBy: 'SW12345678',
    JSONCreationDate: '2026-07-15', IntermediaryCity: 'Delhi', Digest: '-',
  };
  const doc = { ITR: { ITR1: { Form_ITR1: { FormName: 'ITR-1' }, PersonalInfo: { PAN: 'ABCDE1234F', Name: 'Ünïcode' }, CreationInfo: creation } } };

  it.each([0, 1, 3])('equals an independent HMAC-SHA256 over the exact text (%i further rounds)', (rounds) => {
    const key = 'K3y-0f-16-chars!';
    const { text, digest } = sealReturn(doc, 'ITR1', { key, iteration: rounds });
    expect(text.startsWith('{"ITR":{"ITR1":{"CreationInfo":{"SWVersionNo":"R1"')).toBe(true);
    const parsed = JSON.parse(text);
    expect(Object.keys(parsed.ITR.ITR1)).toEqual(['CreationInfo', 'Form_ITR1', 'PersonalInfo']);
    expect(parsed.ITR.ITR1.CreationInfo.Digest).toBe(digest);
    const unsealed = text.replace(`"Digest":"${digest}"`, '"Digest":"-"');
    expect(digest).toBe(nodeDigest(unsealed, key, rounds));
  });

  it('takes the round count as text as well', () => {
    expect(generateDigest('abc', { key: 'k', iteration: '2' })).toBe(nodeDigest('abc', 'k', 2));
  });

  it('never writes the digest back: sealing twice gives the same text', () => {
    const p = { key: 'k', iteration: 3 };
    const copy = JSON.parse(JSON.stringify(doc));
    const a = sealReturn(copy, 'ITR1', p).text;
    expect(copy).toEqual(doc);
    expect(sealReturn(JSON.parse(a), 'ITR1', p).text).toBe(a);
  });

  it('gives valid JSON for a part holding only the creation block', () => {
    const { text } = sealReturn({ ITR: { ITR1: { CreationInfo: creation } } }, 'ITR1', { key: 'k', iteration: 0 });
    expect(() => JSON.parse(text)).not.toThrow();
  });
});

describe('preparation before export', () => {
  const DATE = new Date(2026, 6, 15, 10, 0, 0);
  const eng = new FormEngine(FIXTURE_SETTINGS, () => DATE);
  eng.register(sectionFixture(eng));

  it('adds the blocks, drops empty optional parts, keeps mandatory ones, runs type-3 formulas', () => {
    eng.newReturn();
    eng.record.setJsonDataByKey('Personal_Information.Profile.PAN', 'ABCDE1234F');
    eng.record.setJsonDataByKey('Income.Salary', 1000);
    eng.record.setJsonDataByKey('Income.Optional.Zero', 0);
    eng.triggerAllFormulae();
    eng.modifyInternalJSON();
    const p = eng.record.part as any;
    expect(p.CreationInfo).toEqual({
      SWVersionNo: 'R1', SWCreatedBy: 'SW12345678', JSONCreatedBy: 'SW12345678',
      JSONCreationDate: DATE.toISOString().slice(0, 10), IntermediaryCity: 'Delhi', Digest: '-',
    });
    expect(p.Form_ITR1).toEqual({
      AssessmentYear: '2026', SchemaVer: 'Ver1.0', FormVer: 'Ver1.0', FormName: 'ITR-1',
      Description: 'For Indls having Income from Salary, Pension, family pension and Interest',
    });
    expect(p.Verification.Date).toBe('2026-07-15');
    expect(p.Verification.Capacity).toBe('');
    expect(p.Income.Optional).toBeUndefined();
    expect(p.Income.Cess).toBe(40);

    const text = eng.sealedReturnText();
    const doc = JSON.parse(text);
    expect(Object.keys(doc.ITR.ITR1)[0]).toBe('CreationInfo');
    expect(doc.ITR.ITR1.ITR1_IncomeDeductions.EducationCess).toBe(40);
    expect(eng.sealedReturnText()).toBe(text);
  });
});
