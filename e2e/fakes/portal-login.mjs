// Login, profile and pre-fill replies of the fake portal (e2e/fakes/portal.mjs).
//
//   const portal = await startFakePortal();
//   const login = scriptLogin(portal, { users: { ABCDE1234F: { password: 'pw', otp: '123456' } } });
//   ... login.steps  // the step each login request was taken for, in arrival order
//
// A user with `otp` is asked for the second factor; `dualLogin` answers the
// first right password with the dual-login pair; `prefill` is the document
// GetPrefill gives (null: a reply without content; a number: that status).
// A completed login sets the session cookie; profile and pre-fill answer 401
// without it.
import { portalAddress, SESSION_COOKIE } from './portal.mjs';

const ok = (extra = {}) => ({ messages: [{ code: 'EF00000' }], ...extra });
const json = (body, more = {}) => ({ status: 200, body: JSON.stringify(body), ...more });

export function samplePrefill(pan) {
  return {
    personalInfo: { pan, assesseeName: { firstName: 'Asha', surNameOrOrgName: 'Rao' }, dob: '1980-01-01' },
    filingStatus: {},
    bankAccountDtls: [],
  };
}

export function scriptLogin(portal, { users = {}, env = 'prod' } = {}) {
  const base = portalAddress(env).pathname.replace(/\/$/, '');
  const steps = [];
  const live = new Set();
  let sessions = 0;

  const loggedIn = (r) => {
    const m = (r.headers.cookie || '').match(new RegExp(`(?:^|; )${SESSION_COOKIE}=([^;]*)`));
    return m && live.has(m[1]);
  };
  const session = () => {
    const id = `login${++sessions}`;
    live.add(id);
    return [`${SESSION_COOKIE}=${id}; Path=/; HttpOnly`];
  };

  function login(r) {
    let b;
    try {
      b = JSON.parse(r.body);
    } catch {
      return { status: 400, body: '{}' };
    }
    const user = users[b.entity];
    const common = { reqId: 'REQ1', entity: b.entity, role: 'I', uidValdtnFlg: 'true', secAccssMsg: 'Blue river',
      secLoginOptions: '', exemptedPan: false, userConsent: 'Y' };
    if (!('pass' in b) && !('otp' in b)) {
      steps.push('userId');
      return user ? json({ ...ok(), ...common }) : json({ messages: [{ code: 'EF00001' }] });
    }
    if ('otp' in b && b.otpSourceFlag === 'E' && b.otp !== null && b.otp !== undefined) {
      steps.push('otp');
      // The OTP request continues the login the password began: its reqId and the channel's transaction.
      if (!user || b.otp !== user.otp || b.transactionId !== 'TX1' || b.reqId !== 'REQ1') return json({ messages: [{ code: 'EF00200' }] });
      return json(ok({ ...common, lastLoginSuccessFlag: 'false' }), { cookies: session() });
    }
    if (b.otpSourceFlag === 'E') {
      steps.push('channel');
      // Every channel request of a login (Cancel on the OTP page, Resend OTP) carries the password echo back.
      const echoed = user && b.pass === Buffer.from(user.password, 'latin1').toString('base64');
      if (!echoed) return json({ messages: [{ code: 'EF00300' }] });
      return json(ok({ ...common, transactionId: 'TX1', otpGenerationFlag: 'true', mobileNo: b.mobileNo, email: b.email }));
    }
    steps.push(b.remark === 'Continue' ? 'dualContinue' : 'password');
    const pass = Buffer.from(b.pass || '', 'base64').toString('latin1');
    if (!user || pass !== user.password) return json({ messages: [{ code: 'EF00027' }], ...common });
    if (user.dualLogin && b.remark !== 'Continue') return json({ messages: [{ code: 'EF00000' }, { code: 'EF00177' }], ...common });
    if (user.otp) {
      return json(ok({ ...common, pass: b.pass, lastLoginSuccessFlag: 'false', passValdtnFlg: 'true', userType: 'IND',
        clientIp: '127.0.0.1', mobileNo: Buffer.from(user.mobile || '9876543210').toString('base64'),
        email: Buffer.from(user.email || 'asha@example.in').toString('base64'), otpGenerationFlag: null, otpValdtnFlg: null }));
    }
    return json(ok({ ...common, lastLoginSuccessFlag: 'true', passValdtnFlg: 'true' }), { cookies: session() });
  }

  function profile(r) {
    if (!loggedIn(r)) return { status: 401, body: '{}' };
    const { userId } = JSON.parse(r.body);
    return json({ userId, roleCd: 'IND', firstName: 'Asha', lastName: 'Rao', priEmailId: 'asha@example.in',
      priMobileNum: '9876543210', sourceIpAddress: '127.0.0.1', createdBy: userId, roleDesc: 'Individual' });
  }

  function prefill(r) {
    if (!loggedIn(r)) return { status: 401, body: '{}' };
    const { pan } = JSON.parse(r.body);
    const doc = users[pan]?.prefill === undefined ? samplePrefill(pan) : users[pan].prefill;
    if (typeof doc === 'number') return { status: doc, body: '{}' };
    if (doc === null) return json({ messages: [{ code: 'EF00400', desc: 'no data' }] });
    return json({ content: JSON.stringify(doc) });
  }

  portal.reply(`${base}/loginapi/login`, login);
  portal.reply(`${base}/servicesapi/auth/saveEntity`, profile);
  portal.reply(`${base}/itrweb/auth/v0.1/returns/getPrefillCurrentYr`, prefill);
  return {
    steps,
    paths: {
      login: `${base}/loginapi/login`,
      profile: `${base}/servicesapi/auth/saveEntity`,
      prefill: `${base}/itrweb/auth/v0.1/returns/getPrefillCurrentYr`,
    },
  };
}
