import {
  countdownParts,
  foReturnsData,
  maskEmail,
  maskMobile,
  otpChannelRequest,
  otpRequest,
  parseReply,
  passwordOutcome,
  passwordRequest,
  prefillRequest,
  userIdOutcome,
  userIdRequest,
  visitDate,
  withoutSecrets,
} from './login-requests';

const b64 = (s: string) => btoa(s);
const sentKeys = (b: unknown) => Object.keys(JSON.parse(JSON.stringify(b)));
const msgs = (...codes: string[]) => codes.map((code) => ({ code }));

const last = {
  reqId: 'R1', entity: 'ABCDE1234F', role: 'I', uidValdtnFlg: 'true', secAccssMsg: 'hello', secLoginOptions: 'DSC',
  exemptedPan: false, userConsent: 'Y', userType: 'IND', passValdtnFlg: 'true', mobileNo: b64('9876543210'),
  email: b64('asha@example.in'), lastLoginSuccessFlag: 'false', clientIp: '1.2.3.4', otpGenerationFlag: 'true',
  otpValdtnFlg: null, transactionId: 'T9',
};

describe('login request bodies', () => {
  it('the user id goes upper-cased', () => {
    expect(JSON.stringify(userIdRequest('abcde1234f'))).toBe('{"serviceName":"loginService","entity":"ABCDE1234F"}');
  });

  it('the password request keeps its field order, copies the last reply and leaves out what it lacks', () => {
    const { secLoginOptions, ...lacking } = last;
    const body = passwordRequest(lacking, 'pw\u00e9')!;
    expect(sentKeys(body)).toEqual([
      'errors', 'reqId', 'entity', 'entityType', 'role', 'uidValdtnFlg', 'secAccssMsg', 'exemptedPan', 'userConsent',
      'imgByte', 'pass', 'passValdtnFlg', 'otpGenerationFlag', 'otp', 'otpValdtnFlg', 'otpSourceFlag', 'contactPan',
      'contactMobile', 'contactEmail', 'email', 'mobileNo', 'forgnDirEmailId', 'imagePath', 'serviceName',
    ]);
    expect(body).toMatchObject({ entityType: 'PAN', pass: btoa('pw\u00e9'), imgByte: null, email: null, serviceName: 'loginService' });
    expect(JSON.stringify(body)).toContain('"imgByte":null');
  });

  it('the dual-login continue puts remark between imagePath and serviceName', () => {
    const keys = sentKeys(passwordRequest(last, 'x', true)!);
    expect(keys.slice(-3)).toEqual(['imagePath', 'remark', 'serviceName']);
  });

  it('a password with a character above U+00FF is not sendable', () => {
    expect(passwordRequest(last, 'pw\u20ac')).toBeNull();
  });

  it('the OTP-channel request carries the held password echo in its place', () => {
    const body = otpChannelRequest(last, 'ECHO');
    expect(sentKeys(body)).toEqual([
      'errors', 'reqId', 'entity', 'role', 'userType', 'uidValdtnFlg', 'passValdtnFlg', 'mobileNo', 'email',
      'secAccssMsg', 'lastLoginSuccessFlag', 'clientIp', 'secLoginOptions', 'exemptedPan', 'userConsent', 'pass',
      'otpSourceFlag', 'otpGenerationFlag', 'otpValdtnFlg', 'serviceName',
    ]);
    expect(body).toMatchObject({ pass: 'ECHO', otpSourceFlag: 'E' });
  });

  it('the OTP request keeps its field order', () => {
    expect(sentKeys(otpRequest({ ...last, entityType: 'PAN' }, '123456'))).toEqual([
      'errors', 'reqId', 'entity', 'entityType', 'role', 'userType', 'uidValdtnFlg', 'passValdtnFlg', 'otpGenerationFlag',
      'mobileNo', 'email', 'otpSourceFlag', 'secAccssMsg', 'secLoginOptions', 'transactionId', 'lastLoginSuccessFlag',
      'clientIp', 'exemptedPan', 'userConsent', 'otpValdtnFlg', 'otp', 'serviceName',
    ]);
  });

  it('the pre-fill request', () => {
    expect(JSON.stringify(prefillRequest('2026', 'ABCDE1234F', '42'))).toBe(
      '{"assessmentYear":"2026","pan":"ABCDE1234F","traceId":"42","loggedInUserId":"ABCDE1234F"}');
  });
});

describe('login replies', () => {
  it.each([
    ['error', undefined],
    ['<html>', undefined],
    ['[1]', undefined],
    ['null', undefined],
    ['{"a":1}', { a: 1 }],
  ])('parseReply(%s)', (text, out) => expect(parseReply(text)).toEqual(out));

  it('the kept reply has neither the password echo nor an OTP', () => {
    expect(withoutSecrets({ pass: 'x', otp: '1', entity: 'E' })).toEqual({ entity: 'E' });
  });

  it.each([
    [{}, 'common.errors.error_server'],
    [{ messages: msgs('EF00001'), entity: 'ABCDE1234F' }, 'common.errors.error_Invalid_UserId'],
    [{ messages: msgs('EF00000'), entity: 'ZZZZZ1234F' }, 'common.errors.error_Invalid_Prev_UserId'],
    [{ messages: msgs('EF00000'), entity: 'ABCDE1234F' }, ''],
  ])('user id reply %j gives %j', (reply, line) => expect(userIdOutcome(reply, 'ABCDE1234F')).toBe(line));

  it.each([
    [{ messages: msgs('EF00000', 'EF00177') }, 'dual-login'],
    [{ messages: msgs('EF00177', 'EF00000') }, 'none'],
    [{ messages: msgs('EF00000'), lastLoginSuccessFlag: 'false', passValdtnFlg: 'true', secLoginOptions: '' }, 'otp'],
    [{ messages: msgs('EF00000'), lastLoginSuccessFlag: 'true', passValdtnFlg: 'true', secLoginOptions: '' }, 'complete'],
    [{ messages: msgs('EF00000'), lastLoginSuccessFlag: true, passValdtnFlg: true, secLoginOptions: '' }, 'complete'],
    [{ messages: msgs('EF00000'), lastLoginSuccessFlag: 'true', passValdtnFlg: 'true', secLoginOptions: 'DSC' }, 'none'],
    [{ messages: msgs('EF00027') }, 'wrong'],
    [{ messages: msgs('EF99999') }, 'none'],
    [{ messages: [] }, 'none'],
    [{}, 'none'],
  ])('password reply %j is %s', (reply, outcome) => expect(passwordOutcome(reply)).toBe(outcome));
});

describe('masking and countdown', () => {
  it.each([
    ['9876543210', '98xxxxxx10'],
    ['12345', '12x45'],
    ['1234', '1234'],
    ['123', 'xxx'],
    ['', ''],
  ])('mobile %s shows as %s', (m, shown) => expect(maskMobile(b64(m))).toBe(shown));

  it.each([
    ['asha@example.in', 'axxa@example.in'],
    ['ab@x.in', 'ab@x.in'],
    ['a@x.in', 'x@x.in'],
    ['nodomain', 'nxxxxxxn'],
  ])('e-mail %s shows as %s', (e, shown) => expect(maskEmail(b64(e))).toBe(shown));

  it('undecodable or missing values show nothing', () => {
    expect(maskMobile(undefined)).toBe('');
    expect(maskEmail('%%%')).toBe('');
  });

  it.each([
    [600, '10', '00'],
    [599, '09', '59'],
    [61, '01', '01'],
    [0, '00', '00'],
    [-5, '00', '00'],
  ])('%i seconds show as %s : %s', (s, minutes, seconds) => expect(countdownParts(s)).toEqual({ minutes, seconds }));
});

describe('user record and dates', () => {
  const profile = {
    userId: 'ABCDE1234F', roleCd: 'ERT', clientRole: 'IND', sourceIpAddress: '9.9.9.9', priMobileNum: '98',
    firstName: 'Asha', lastName: 'Rao', priEmailId: 'a@b.in', createdBy: 'me', roleDesc: 'Individual',
  };

  it('FoReturnsData from the profile and the kept login reply', () => {
    const r = foReturnsData(profile, { contactPan: 'P' }, '2026');
    expect(r).toMatchObject({
      entityNum: 'ABCDE1234F', assmntYr: '2026', userType: 'IND', foreignEmailId: '', ipAddress: '9.9.9.9', mobNo: '98',
      userName: 'Asha Rao', email: 'a@b.in', contactPan: 'P', createdBy: 'me',
    });
    expect(r['userDetails']).toMatchObject({ userName: 'Asha Rao', role: 'Individual', priMobileNum: '98' });
    expect(foReturnsData({ ...profile, roleCd: 'IND' }, {}, '2026')['userType']).toBe('IND');
  });

  it('the visit date', () => {
    expect(visitDate(new Date(2026, 11, 4))).toBe('4-Dec-2026');
  });
});
