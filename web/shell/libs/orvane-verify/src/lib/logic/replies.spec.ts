import { firstCode, readHostAnswer, readSigningReply, toastKey, HOST_FAILED } from './replies';

describe('replies', () => {
  it.each([
    ['error', HOST_FAILED],
    ['<html>', 'reply is not JSON'],
  ])('host answer %j fails', (a, msg) => expect(() => readHostAnswer(a)).toThrow(msg));

  it('parses a JSON answer', () => expect(readHostAnswer('{"a":1}')).toEqual({ a: 1 }));

  it.each([
    [{ messages: [{ code: 'OTP VALIDATED' }, { code: 'x' }] }, 'OTP VALIDATED'],
    [{ messages: [] }, ''],
    [{}, ''],
    [null, ''],
  ])('first code of %j', (r, c) => expect(firstCode(r)).toBe(c));

  it.each([
    [{ responseData: 'R1' }, { ok: true, responseData: 'R1' }],
    [{ responseData: 'R1', errorMessage: 'Token not found' }, { ok: false, message: 'Token not found' }],
    [{ errorMessage: 'Wrong password' }, { ok: false, message: 'Wrong password' }],
    [{ responseData: '' }, { ok: false, message: 'orvaneVerify.messages.server_error' }],
    [{}, { ok: false, message: 'orvaneVerify.messages.server_error' }],
  ])('signing reply %j', (r, want) => expect(readSigningReply(r)).toEqual(want));

  it('replaces keys shorter than three characters', () => {
    expect(toastKey('ab')).toBe('orvaneVerify.messages.server_error');
    expect(toastKey('orvaneVerify.errors.invalid_option')).toBe('orvaneVerify.errors.invalid_option');
  });
});
