import { dscHandOver, readHandOver, resultParams } from './handover';
import {
  CallContext,
  accountBody,
  dscValidationBody,
  evcValidationBody,
  getPayloadforAuth,
  netBankingBody,
  otpValidationBody,
  portalRequest,
  signFirst,
  signLast,
  signingRequest,
  tokenListLast,
  registrationBody,
} from './requests';

const base = 'http://127.0.0.1:18481/qvz';
const ctx = (loggedIn: boolean, roleCd = 'IND'): CallContext => ({
  base,
  loggedIn,
  loggedInPan: 'AAAPA1111A',
  profile: { roleCd, userId: loggedIn ? 'AAAPA1111A' : '' },
  loginReply: { entity: 'ENT1' },
});
const wizard = readHandOver({
  name: 'ITR-1',
  assmentYear: '2026-27',
  ackNum: '123456789012345',
  loggedInPan: 'AAAPA1111A',
  verifPan: 'AAAPA1111A',
  formCd: '1',
  moduleCode: 'ITR',
  mobNo: '9876543210',
});

describe('hand-over record', () => {
  it('fills defaults and cuts the year', () => {
    const w = readHandOver({ ackNum: 77 as unknown as string, assmentYear: '' });
    expect(w).toMatchObject({ assmentYear: '2020', ackNum: '77', dscId: '77', moduleCode: 'NON-ITR', selectionFlag: 'N', optionsRequired: [], backButtonUrl: '/dashboard', taxYear: '', actType: 'O' });
    expect(wizard.assmentYear).toBe('2026');
  });

  it('builds the result parameters from the reply', () => {
    expect(resultParams(wizard, { ackNum: '123456789012345', transactionNo: 'T9' }, 'OTP')).toEqual({
      ackNum: '123456789012345', transactionId: 'T9', assmentYear: '2026', taxYear: '', actType: 'O', verifType: 'N', verifMode: 'OTP',
    });
  });

  it('DSC record carries no password field', () => {
    const d = dscHandOver(wizard, 'AAAPA1111A', 'N');
    expect(Object.keys(d).some((k) => /pass/i.test(k))).toBe(false);
    expect(d).toMatchObject({ pan: 'AAAPA1111A', dscId: '123456789012345', returnBackUrl: '/dashboard', verifierPan: 'AAAPA1111A', repFlag: 'N' });
  });
});

describe('portal requests', () => {
  it.each([
    ['linkingCheck', true, '/verificationservices/auth/getEntity', 'true', ['serviceName', 'header', 'loggedInUserId']],
    ['linkingCheck', false, '/verificationservices/getEntity', 'false', ['serviceName', 'panNumber']],
    ['generateOtp', true, '/verificationservices/auth/saveEntity', 'true', ['serviceName', 'header', 'loggedInUserId']],
    ['generateOtp', false, '/verificationservices/saveEntity', 'false', ['serviceName', 'panNumber']],
    ['validateOtp', true, '/verificationservices/auth/validateOTP', 'true', ['serviceName', 'preLoginFlag', 'header', 'loggedInUserId']],
    ['validateOtp', false, '/verificationservices/validateOTP', 'false', ['serviceName', 'preLoginFlag', 'panNumber']],
    ['modeOfLoginCheck', false, '/verificationservices/auth/getEntity', 'true', ['serviceName', 'loggedInUserId']],
    ['validateNetBanking', true, '/verificationservices/auth/saveEntity', 'true', ['serviceName', 'preLoginFlag', 'loggedInUserId']],
    ['checkIsDscRegistered', true, '/dscservices/auth/saveEntity', 'true', ['serviceName', 'loggedInUserId']],
    ['checkIsDscRegistered', false, '/dscservices/getEntity', 'false', ['serviceName']],
    ['dscSaveEntity', false, '/dscservices/saveEntity', 'false', ['serviceName']],
    ['validateDsc', true, '/verificationservices/auth/saveEntity', 'true', ['serviceName', 'preLoginFlag', 'header', 'loggedInUserId']],
    ['validateDsc', false, '/verificationservices/saveEntity', 'false', ['serviceName', 'preLoginFlag', 'panNumber']],
  ])('%s logged in %s', (op, loggedIn, path, cred, keys) => {
    const r = portalRequest(op as any, { serviceName: 's' }, ctx(loggedIn as boolean));
    expect(r.url).toBe(base + path);
    expect(r.credentials).toBe(cred);
    expect(Object.keys(r.body)).toEqual(keys);
  });

  it('marks the form and the pre-login flag', () => {
    expect(portalRequest('validateOtp', {}, ctx(true)).body).toMatchObject({ preLoginFlag: 'N', header: { formName: 'FO-091-EVERI' } });
    expect(portalRequest('validateOtp', {}, ctx(false)).body).toMatchObject({ preLoginFlag: 'Y', panNumber: 'AAAPA1111A' });
  });

  it.each([
    ['individual, nobody named', { a: 1 }, { roleCd: 'IND', userId: 'U1' }, { a: 1, loggedInUserId: 'U1' }],
    ['individual without user id: the login entity', { a: 1 }, { roleCd: 'IND', userId: '' }, { a: 1, loggedInUserId: 'ENT1' }],
    ['someone named already', { pan: 'P' }, { roleCd: 'IND', userId: 'U1' }, { pan: 'P' }],
    ['return intermediary', { a: 1 }, { roleCd: 'ERI', userId: 'U1' }, { a: 1, userId: 'ENT1' }],
    ['return intermediary with a user id', { userId: 'X' }, { roleCd: 'ERT' }, { userId: 'X' }],
  ])('auth payload: %s', (_n, payload, profile, want) => {
    const copy = { ...payload };
    expect(getPayloadforAuth(payload, profile, { entity: 'ENT1' })).toEqual(want);
    expect(payload).toEqual(copy);
  });

  it('passes the portal reply to the signing service unchanged, without cookies', () => {
    const reply = { some: 'opaque', n: [1, 2] };
    expect(signingRequest('https://127.0.0.1:26769/', 'ListToken', reply)).toEqual({
      url: 'https://127.0.0.1:26769/DSC/ListToken', body: reply, credentials: 'false',
    });
  });
});

describe('bodies in key order', () => {
  const d = dscHandOver(wizard, 'AAAPA1111A', 'N');
  const choice = { tokenName: 'T1', certificate: { certificateName: 'C', certificateId: 'id', commonName: 'cn', certClass: '3' } };
  it.each([
    ['account check', accountBody('demat', 'P', 'N'), ['serviceName', 'verifierPan', 'repFlag']],
    ['OTP validation', otpValidationBody(wizard, '123456', 'EFL', null), ['serviceName', 'verifPan', 'otp', 'assessmntYr', 'ackNum', 'moduleCode', 'otpGenerationSource', 'selectionFlag', 'formCd', 'aadhaarTxnId']],
    ['EVC validation', evcValidationBody(wizard, 'ABCDE12345'), ['serviceName', 'verifPan', 'otp', 'assessmntYr', 'ackNum', 'moduleCode', 'selectionFlag', 'formCd', 'mobNo']],
    ['existing EVC', evcValidationBody(wizard, 'ABCDE12345', 'EFL'), ['serviceName', 'verifPan', 'otp', 'assessmntYr', 'ackNum', 'moduleCode', 'otpGenerationSource', 'selectionFlag', 'formCd', 'mobNo']],
    ['net banking', netBankingBody(wizard), ['header', 'serviceName', 'verifPan', 'assessmntYr', 'ackNum', 'moduleCode', 'selectionFlag', 'formCd', 'mobNo']],
    ['registration', registrationBody('P', ''), ['header', 'userInfo', 'foreignEmailId', 'serviceName']],
    ['token list last leg', tokenListLast('R', false), ['header', 'responseData', 'serviceName', 'isPreLogin']],
    ['signing first leg', signFirst(d, choice, 'pw', false), ['header', 'serviceName', 'userInfo', 'loggedInUserInfo', 'tokenName', 'certificateId', 'commonName', 'certClass', 'tokenPass', 'isPreLogin']],
    ['signing last leg', signLast(d, choice, 'R', false), ['header', 'responseData', 'serviceName', 'userInfo', 'foreignEmailId', 'IpAddress', 'mobNo', 'emailId', 'dscId', 'requestType', 'rolecode', 'loggedInPan', 'loggedInUserInfo', 'userName', 'tokenName', 'certificateId', 'commonName', 'certClass', 'isPreLogin']],
    ['DSC validation', dscValidationBody(d, '999'), ['serviceName', 'dscId', 'verifPan', 'assessmntYr', 'moduleCode', 'selectionFlag', 'noOfDelay', 'delayCd', 'delayOthTxt']],
  ])('%s', (_n, body, keys) => expect(Object.keys(body)).toEqual(keys));

  it('the last signing leg carries no password', () => {
    expect(JSON.stringify(signLast(d, choice, 'R', false))).not.toContain('pw');
  });
});
