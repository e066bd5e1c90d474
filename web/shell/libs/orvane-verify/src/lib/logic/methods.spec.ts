import { ackNumberValid, computeVerifier, idLabel, METHODS, offeredMethods, retryDays, signerRole } from './methods';
import { maskData } from './mask';

describe('offered methods', () => {
  const all = [...METHODS];
  it.each([
    ['all, individual logged in', all, true, 'IND', false, all],
    ['all, HUF logged in: no net banking', all, true, 'HUF', false, all.filter((m) => m !== 'verifyUsingNetBanking')],
    ['all, no login: no net banking', all, false, 'IND', false, all.filter((m) => m !== 'verifyUsingNetBanking')],
    ['net-banking login found: only net banking', all, true, 'IND', true, ['verifyUsingNetBanking']],
    ['DSC only', ['verifyUsingDSC'], true, 'IND', false, ['verifyUsingDSC']],
    ['own order kept, unknown dropped', ['alreadyOTPGenerated', 'x', 'verifyUsingNewOTP'], false, '', false, ['verifyUsingNewOTP', 'alreadyOTPGenerated']],
  ])('%s', (_n, requested, loggedIn, role, nb, expected) => {
    expect(offeredMethods(requested as string[], loggedIn as boolean, role as string, nb as boolean)).toEqual(expected);
  });
});

describe('verifier and representative flag', () => {
  const rec = { loggedInPan: 'AAAPA1111A', verifPan: 'BBBPB2222B', contactPan: 'CCCPC3333C' };
  it.each([
    [true, 'IND', rec, 'AAAPA1111A', 'N'],
    [true, 'IN', rec, 'AAAPA1111A', 'N'],
    [true, 'HUF', rec, 'CCCPC3333C', 'Y'],
    [true, 'ERI', rec, 'CCCPC3333C', 'Y'],
    [false, '', rec, 'BBBPB2222B', 'Y'],
    [false, '', { ...rec, verifPan: 'AAAPA1111A' }, 'AAAPA1111A', 'N'],
    [false, '', { ...rec, verifPan: 'SHORT' }, 'AAAPA1111A', 'N'],
  ])('logged in %s as %s', (loggedIn, role, r, pan, flag) => {
    expect(computeVerifier(loggedIn as boolean, role as string, r)).toEqual({ verifierPan: pan, repFlag: flag });
  });
});

describe('signer role, header label, acknowledgement number, retry days', () => {
  it.each([
    [true, 'IND', 'Y', 'IND'],
    [true, 'IN', 'Y', 'IND'],
    [true, 'HUF', 'N', 'HUF'],
    [true, 'ERI', 'Y', 'REP'],
    [false, '', 'N', 'IND'],
    [false, '', 'A', 'IND'],
    [false, '', 'Y', 'REP'],
  ])('signer logged in %s role %s flag %s is %s', (l, r, f, want) => {
    expect(signerRole(l as boolean, r as string, f as string)).toBe(want);
  });

  it('names a user id for the representative roles', () => {
    expect(idLabel('ERI')).toBe('orvaneVerify.labels.user_id');
    expect(idLabel('IND')).toBe('orvaneVerify.labels.pan');
  });

  it.each([
    ['123456789012345', true],
    ['12abc', true],
    ['0', false],
    ['000', false],
    ['', false],
    ['abc123', false],
  ])('acknowledgement %j valid: %s', (n, ok) => expect(ackNumberValid(n as string)).toBe(ok));

  it('gives 120 days before August 2022 in India and 30 after', () => {
    expect(retryDays(new Date('2022-07-31T18:29:00Z'))).toBe(120);
    expect(retryDays(new Date('2022-07-31T18:30:00Z'))).toBe(30);
    expect(retryDays(new Date('2026-12-15T00:00:00Z'))).toBe(30);
  });
});

describe('masking', () => {
  it.each([
    ['', 'email', ''],
    ['ravi.k@example.in', 'email', 'raxxxx@example.in'],
    ['ab@x.in', 'email', 'xx@x.in'],
    ['9876543210', 'mobile', '98xxxxxx10'],
    ['ABCPD1234E', 'pan', 'ABxxxxxx4E'],
    ['1234', 'pan', 'xxxx'],
    ['12345678', 'other', 'xxxxxx78'],
  ])('%j as %s is %j', (v, kind, want) => expect(maskData(v, kind)).toBe(want));
});
