import { dscRequired, NO_ACKNOWLEDGEMENT, NOT_SUBMITTED, parseReply, PortalReply, readSubmissionReply, readValidationReply } from './portal-reply';
import { messageOf, splitText } from './portal-messages';

const table = {
  errorCd_not_mapped: 'Not mapped;#;Ask the helpdesk',
  R1: 'Rule one broken;#;Fix rule one',
  R2: 'Rule two broken',
  EF500130: 'Return of {{assessmentYear}} under {{existingArnNum}} unverified; again {{existingArnNum}};#;Verify it',
  'WQK-EXEC1234': 'Engine failure;#;Try later',
  MSG1: 'General message',
};

const err = (errCd: unknown, errCtg: unknown, errDesc: unknown = 'own', errFld: unknown = 'f.x') => ({ errCd, errCtg, errDesc, errFld });
const descs = (rows: { Error_Description: string }[]) => rows.map((r) => r.Error_Description);

describe('validation reply', () => {
  it.each<[string, PortalReply, string, string | undefined]>([
    ['empty lists with a number', { messages: [], errors: [], arnNumber: '111' }, 'accepted', '111'],
    ['empty lists without a number', { messages: [], errors: [] }, 'rejected', undefined],
    ['nothing at all but a number', { arnNumber: 5 }, 'accepted', '5'],
    ['Validation Successful wins over errors', { messages: [{ code: 'Validation Successful' }], errors: [err('R1', 'A')], arnNumber: '9' }, 'accepted', '9'],
    ['Validation Successful without a number', { messages: [{ code: 'Validation Successful' }], arnNumber: null }, 'rejected', undefined],
    ['another message blocks acceptance', { messages: [{ code: 'MSG1' }], errors: [], arnNumber: '9' }, 'rejected', undefined],
    ['only B and D errors', { errors: [err('R1', 'B'), err('R2', 'D')], arnNumber: '7' }, 'acceptedWithDefects', '7'],
    ['B errors without a number', { errors: [err('R1', 'B')] }, 'rejected', undefined],
    ['one A error', { errors: [err('R1', 'A'), err('R2', 'B')], arnNumber: '7' }, 'rejected', undefined],
    ['category C lands in misc and blocks', { errors: [err('R1', 'C')], arnNumber: '7' }, 'rejected', undefined],
    ['no category lands in misc and blocks', { errors: [err('R1', undefined)], arnNumber: '7' }, 'rejected', undefined],
  ])('%s', (_name, reply, verdict, ack) => {
    const r = readValidationReply(reply, table, '2026');
    expect(r.verdict).toBe(verdict);
    expect(r.ackNum).toBe(ack);
  });

  it.each<[string, PortalReply]>([
    ['an empty number', { messages: [], errors: [], arnNumber: '' }],
    ['false for a number', { arnNumber: false }],
    ['zero for a number', { arnNumber: 0 }],
    ['zeros for a number', { arnNumber: '000' }],
    ['blanks for a number', { arnNumber: '  ' }],
    ['no number at all', {}],
    ['Validation Successful with an empty number', { messages: [{ code: 'Validation Successful' }], arnNumber: '' }],
    ['B errors with an empty number', { errors: [err('R1', 'B')], arnNumber: '' }],
  ])('%s is refused and the page says why', (_name, reply) => {
    const r = readValidationReply(reply, table, '2026');
    expect(r.verdict).toBe('rejected');
    expect(r.ackNum).toBeUndefined();
    expect(descs(r.tables.misc)).toContain(NO_ACKNOWLEDGEMENT);
  });

  it('an ERROR message beside Validation Successful is no acceptance', () => {
    const r = readValidationReply({ messages: [{ code: 'Validation Successful' }, { code: 'MSG1', type: 'ERROR' }], arnNumber: '9' }, table, '2026');
    expect(r.verdict).toBe('rejected');
    expect(descs(r.tables.misc)).toContain('General message');
  });

  it('sorts errors by category with their position as serial number', () => {
    const r = readValidationReply({ errors: [err('R1', 'A'), err('R2', 'B'), err('R1', 'X'), err('R2', 'D')] }, table, '2026');
    expect(r.tables.categoryA.map((x) => x.SNo)).toEqual([1]);
    expect(r.tables.categoryBD.map((x) => x.SNo)).toEqual([2, 4]);
    expect(r.tables.misc.map((x) => x.SNo)).toEqual([3]);
    expect(r.tables.categoryA[0]).toEqual({ SNo: 1, Error_Description: 'Rule one broken', Suggestions: 'Fix rule one', FieldName: 'f.x' });
    expect(r.tables.categoryBD[0].Suggestions).toBe('');
  });

  it.each<[string, object, string, string]>([
    ['entry of the code', err('R1', 'A'), 'Rule one broken', 'Fix rule one'],
    ['own description when the code has no entry', err('ZZ', 'A', 'Portal says no'), 'Portal says no', ''],
    ['not-mapped text for an empty description', err('ZZ', 'A', ''), 'Not mapped', 'Ask the helpdesk'],
    ['the code when there is no text at all', err('ZZ', 'A', null), 'ZZ', ''],
    ['the field when neither text nor code', err('', 'A', null, 'a.b'), 'a.b', ''],
    ['an inherited member is no entry', err('constructor', 'A', 'own text'), 'own text', ''],
  ])('error text: %s', (_n, e, d, s) => {
    const row = readValidationReply({ errors: [e] }, table, '2026').tables.categoryA[0];
    expect([row.Error_Description, row.Suggestions]).toEqual([d, s]);
  });

  it.each<[string, object, string]>([
    ['entry of the code', { code: 'MSG1' }, 'General message'],
    ['not-mapped text', { code: 'NOPE' }, 'Not mapped'],
    ['own text of a runtime exception', { code: 'Runtime Exception Code', desc: 'Boom' }, 'Boom'],
    ['own text of a schema error', { code: 'Schema Error', desc: 'Bad schema;#;Mend it' }, 'Bad schema'],
    ['code when the own text is missing', { code: 'Schema Error', desc: null }, 'Schema Error'],
  ])('message text: %s', (_n, m, d) => {
    const r = readValidationReply({ messages: [m], arnNumber: '1' }, table, '2026');
    expect(r.verdict).toBe('rejected');
    expect(descs(r.tables.misc)).toEqual([d]);
  });

  it('fills the year and the earlier number into EF500130, every occurrence', () => {
    const r = readValidationReply({ errors: [err('EF500130', 'A')], zeplSequenceNo: '4455' }, table, '2026');
    expect(r.tables.categoryA[0].Error_Description).toBe('Return of 2026 under 4455 unverified; again 4455');
    expect(r.tables.categoryA[0].Suggestions).toBe('Verify it');
  });

  it.each([['true', true], [true, false], ['false', false], [undefined, false]])('successFlag %j marks DSC only: %s', (flag, only) =>
    expect(readValidationReply({ successFlag: flag, arnNumber: '1' }, table, '2026').dscOnly).toBe(only));
});

describe('submission reply', () => {
  const ok = { httpStatus: 'ACCEPTED', successFlag: true, messages: [], errors: [] };
  it.each<[string, PortalReply, string, string | undefined]>([
    ['plain success', { ...ok, arnNumber: 'S1' }, 'accepted', 'S1'],
    ['plain success without a number keeps the submitted one', { ...ok }, 'accepted', 'V1'],
    ['successFlag zero', { ...ok, successFlag: 0, arnNumber: 'S1' }, 'rejected', undefined],
    ['successFlag "false", even with a number', { ...ok, successFlag: 'false', arnNumber: 'S1' }, 'rejected', undefined],
    ['successFlag "true"', { ...ok, successFlag: 'true', arnNumber: 'S1' }, 'accepted', 'S1'],
    ['an ERROR message fails an ACCEPTED reply', { ...ok, messages: [{ code: 'MSG1', type: 'ERROR' }], arnNumber: 'S2' }, 'rejected', undefined],
    ['not ACCEPTED', { ...ok, httpStatus: 'OK' }, 'rejected', undefined],
    ['a B error is success with defects', { ...ok, errors: [err('R1', 'B')], arnNumber: 'S2' }, 'acceptedWithDefects', 'S2'],
    ['an A error fails', { ...ok, errors: [err('R1', 'A')], arnNumber: 'S2' }, 'rejected', undefined],
    ['messages fail', { httpStatus: 'X', messages: [{ code: 'MSG1', type: 'ERROR' }], arnNumber: 'S2' }, 'rejected', undefined],
  ])('%s', (_n, reply, verdict, ack) => {
    const r = readSubmissionReply(reply, table, 'V1');
    expect(r.verdict).toBe(verdict);
    expect(r.ackNum).toBe(ack);
  });

  it.each<[string, PortalReply, string]>([
    ['successFlag "false"', { httpStatus: 'ACCEPTED', successFlag: 'false', messages: [], errors: [] }, NOT_SUBMITTED],
    ['successFlag "false" with an ERROR message', { httpStatus: 'ACCEPTED', successFlag: 'false', messages: [{ code: 'MSG1', type: 'ERROR' }] }, 'General message'],
  ])('%s fails with its message', (_n, reply, said) => {
    const r = readSubmissionReply(reply, table, 'V1');
    expect(r.verdict).toBe('rejected');
    expect(descs(r.tables.misc)).toContain(said);
  });

  it.each<[string, object, string]>([
    ['WQK code names its entry', { type: 'ERROR', code: 'qvz.exception.WQK: WQK-EXEC1234 failed' }, 'Engine failure'],
    ['WQK code without an entry', { type: 'ERROR', code: 'qvz.exception.WQK WQK-EXEC9999' }, 'Not mapped'],
    ['WQK code without WQK-EXEC', { type: 'ERROR', code: 'qvz.exception.WQK' }, ''],
    ['not an ERROR', { type: 'INFO', code: 'MSG1' }, ''],
    ['own text of a runtime exception', { type: 'ERROR', code: 'Runtime Exception Code', desc: 'Boom' }, 'Boom'],
    ['entry of another code', { type: 'ERROR', code: 'MSG1' }, 'General message'],
  ])('message: %s', (_n, m, d) => expect(descs(readSubmissionReply({ messages: [m] }, table, 'V').tables.misc)).toEqual([d]));

  it('does not fill placeholders', () => {
    const r = readSubmissionReply({ errors: [err('EF500130', 'A')], zeplSequenceNo: '1' }, table, 'V');
    expect(r.tables.categoryA[0].Error_Description).toContain('{{assessmentYear}}');
  });
});

describe('reply texts', () => {
  it.each([['{"a":1}', { a: 1 }], ['not json', undefined], ['[1]', undefined], ['null', undefined]])('parses %s', (t, v) =>
    expect(parseReply(t)).toEqual(v));
  it.each([
    ['{"errors":{"a":1},"arnNumber":{"x":1},"successFlag":[1]}'],
    ['{"errors":{"a":1}}'],
    ['{"messages":"Validation Successful","arnNumber":"A1"}'],
    ['{"messages":[{"code":["Validation Successful"]}],"arnNumber":"A1"}'],
    ['{"errors":[1]}'],
    ['{"errors":[{"errCtg":{"A":1}}]}'],
    ['{"arnNumber":{"x":1}}'],
    ['{"successFlag":[1]}'],
    ['{"zeplSequenceNo":[1],"errors":[]}'],
  ])('a reply whose members are of the wrong kind is no reply: %s', (t) => expect(parseReply(t)).toBeUndefined());
  it('members of the right kinds, null among them, are read', () =>
    expect(parseReply('{"messages":null,"errors":[{"errCd":"R","errDesc":null,"errCtg":"A"}],"arnNumber":12,"successFlag":"true"}')).toBeDefined());
  it.each([['{"successFlag":true}', true], ['{"successFlag":"Y"}', true], ['{"successFlag":false}', false], ['{}', false], ['garbage', false]])(
    'DSC check %s', (t, v) => expect(dscRequired(t)).toBe(v));
  it('splits description and suggestion', () => {
    expect(splitText('a;#;b')).toEqual({ description: 'a', suggestion: 'b' });
    expect(splitText('a')).toEqual({ description: 'a', suggestion: '' });
    expect(messageOf({ a: 1 }, 'a')).toBeUndefined();
    expect(messageOf({}, '__proto__')).toBeUndefined();
  });
});
