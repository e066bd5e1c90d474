// A scriptable fake of the tax portal on 127.0.0.1 for end-to-end tests.
//
//   const portal = await startFakePortal();           // at the settings' prod address
//   portal.reply('/qvz/itrweb/auth/v0.1/returns/validate/wzrd', { status: 200, body: '{"ackNum":"1"}' });
//   portal.reply('/qvz/x', (req) => ({ status: 500, body: 'no', cookies: ['A=1'] }));
//   portal.reply('/qvz/y', { status: 200, body: '{"a":', trickle: 500 });  // then a blank every 500 ms, never ending
//   ... portal.requests  // [{ method, path, headers, body }] in arrival order
//   await portal.close();
//
// Out of the box a login (".../loginapi/login") sets a session cookie and every
// path with "/auth/" in it answers 401 without that cookie. Scripted replies
// take precedence; a reply may be a function of the recorded request.
//
// HTTPS (tools/test-portal-tls.sh does all of this): when the settings' prod base is an https address, the fake serves TLS
// with server.pem/server.key from the folder of the settings' portalCAFile
// (made by e2e/fakes/make-test-ca.sh). A test build that trusts it:
//   e2e/fakes/make-test-ca.sh /tmp/orvane-ca
//   settings copy with portalBaseURL https://127.0.0.1:18481/qvz (uat, sit alike)
//   and "portalCAFile": "/tmp/orvane-ca/ca.pem", then
//   ORVANE_SETTINGS=/that/copy.json make BUILD=... install, and run the e2e
//   tests with the same ORVANE_SETTINGS (host and page both read it).
// The settings.json of the repository leaves portalCAFile empty, so the
// program `make run` builds trusts only the system's authorities.
import http from 'node:http';
import https from 'node:https';
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import settings from '../lib/settings.mjs';
import { requiredMemberErrors } from './itr1-required.mjs';

export const SESSION_COOKIE = 'PORTALSESSION';

export function portalAddress(env = 'prod') {
  return new URL(settings.portalBaseURL[env]);
}

export async function startFakePortal({ port = Number(portalAddress().port) } = {}) {
  const scripted = new Map();
  const requests = [];
  let sessions = 0;
  const live = new Set();

  const tls = portalAddress().protocol === 'https:';
  const handler = (req, res) => {
    const chunks = [];
    req.on('data', (c) => chunks.push(c));
    req.on('end', () => {
      const record = { method: req.method, path: req.url, headers: { ...req.headers }, body: Buffer.concat(chunks).toString() };
      requests.push(record);
      let reply = scripted.get(req.url);
      if (typeof reply === 'function') reply = reply(record);
      if (!reply) reply = defaultReply(record);
      const headers = { 'content-type': reply.contentType || 'application/json', ...(reply.headers || {}) };
      if (reply.cookies?.length) headers['set-cookie'] = reply.cookies;
      if (reply.stall) return; // never answers: the client's time-out has to end the call
      res.writeHead(reply.status ?? 200, headers);
      if (reply.trickle) {
        // Starts the body, then a byte every `trickle` ms until the client hangs up: it never ends by itself.
        res.write(reply.body ?? '');
        const timer = setInterval(() => res.write(' '), reply.trickle);
        res.on('close', () => clearInterval(timer));
        return;
      }
      res.end(reply.body ?? '');
    });
  };
  const server = tls
    ? https.createServer({
      cert: readFileSync(join(dirname(settings.portalCAFile), 'server.pem')),
      key: readFileSync(join(dirname(settings.portalCAFile), 'server.key')),
    }, handler)
    : http.createServer(handler);

  function defaultReply(r) {
    if (r.path.endsWith('/loginapi/login')) {
      sessions += 1;
      const id = `s${sessions}`;
      live.add(id);
      return { status: 200, body: JSON.stringify({ status: 'ok' }), cookies: [`${SESSION_COOKIE}=${id}; Path=/; HttpOnly`] };
    }
    if (r.path.includes('/auth/')) {
      const cookie = r.headers.cookie || '';
      const m = cookie.match(new RegExp(`(?:^|; )${SESSION_COOKIE}=([^;]*)`));
      if (!m || !live.has(m[1])) return { status: 401, body: JSON.stringify({ error: 'not logged in' }) };
      return { status: 200, body: JSON.stringify({ ok: true, path: r.path }) };
    }
    return { status: 404, body: JSON.stringify({ error: 'no such path' }) };
  }

  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', resolve);
  });
  return {
    port: server.address().port,
    requests,
    reply(path, r) { scripted.set(path, r); },
    clear() { scripted.clear(); requests.length = 0; },
    close: () => new Promise((resolve) => { server.closeAllConnections(); server.close(() => resolve()); }),
  };
}

// ---- Replies of a finished return's calls: validation, DSC check, recording of
// a later verification, submission and the two PDFs. Kept apart from the
// login, profile and pre-fill replies.
//
//   const filing = useFilingReplies(portal, {
//     validate: [validationReply({ errors: [...] }), validationReply({ arnNumber: 'A1' })],  // one per call, the last repeats
//   });
//   ... filing.calls('validate')   // the recorded requests of that path, JSON bodies parsed, `at` their arrival index

export const FILING_PATHS = {
  validate: '/itrweb/auth/v0.1/returns/validate/wzrd',
  submit: '/itrweb/auth/v0.1/returns/submit/wzrd',
  dsc: '/itrweb/auth/v0.1/returns/validation/dsc',
  verifySave: '/verificationservices/auth/saveEntity',
  ackPdf: '/itrweb/auth/v0.1/returns/pdf',
  itrvPdf: '/itrweb/auth/v0.1/returns/itrv',
};

const json = (v) => ({ status: 200, body: JSON.stringify(v) });

export function validationReply({ messages = [], errors = [], arnNumber = null, successFlag = 'false', zeplSequenceNo } = {}) {
  return json({ messages, errors, arnNumber, successFlag, ...(zeplSequenceNo ? { zeplSequenceNo } : {}) });
}

export function submissionReply({ arnNumber = null, messages = [], errors = [], httpStatus = 'ACCEPTED', successFlag = true } = {}) {
  return json({ messages, errors, arnNumber, httpStatus, successFlag });
}

export const dscCheckReply = (successFlag = false) => json({ successFlag });
export const modeRecordedReply = () => json({ messages: [{ code: 'DATA_INSERTION_SUCCESS_FLAG', type: 'INFO' }] });
export const pdfReply = (label) => ({ status: 200, contentType: 'application/pdf', body: `%PDF-1.4\n% ${label}\n%%EOF\n` });

const DEFAULT_FILING = {
  validate: [validationReply({ arnNumber: '100000000000001' })],
  submit: [submissionReply({ arnNumber: '200000000000001' })],
  dsc: [dscCheckReply(false)],
  verifySave: [modeRecordedReply()],
  ackPdf: [pdfReply('acknowledgement')],
  itrvPdf: [pdfReply('ITR-V')],
};

// Scripts the filing paths under the portal's base path. Each call takes the
// next reply of its list; the last one repeats. A call without the session
// cookie gets 401 like any other authenticated path. Validation first checks
// a return against its schema's required members (itr1-required.json, itr2-required.json, itr4-required.json)
// and refuses one that lacks any, whatever the script says
// (`{ requiredMembers: false }` turns that off).
export function useFilingReplies(portal, lists = {}, { requiredMembers = true } = {}) {
  const base = portalAddress().pathname.replace(/\/+$/, '');
  const scripts = { ...DEFAULT_FILING, ...lists };
  const used = {};
  for (const [name, path] of Object.entries(FILING_PATHS)) {
    used[name] = 0;
    portal.reply(base + path, (req) => {
      if (!(req.headers.cookie || '').includes(`${SESSION_COOKIE}=`)) return { status: 401, body: '{"error":"not logged in"}' };
      if (name === 'validate' && requiredMembers) {
        const errors = requiredMemberErrors(req.body);
        if (errors.length) return validationReply({ errors });
      }
      const list = scripts[name];
      const r = list[Math.min(used[name], list.length - 1)];
      used[name] += 1;
      return typeof r === 'function' ? r(req) : r;
    });
  }
  return {
    calls: (name) =>
      portal.requests
        .map((r, at) => ({ r, at }))
        .filter(({ r }) => r.path === base + FILING_PATHS[name])
        .map(({ r, at }) => ({ ...r, at, json: (() => { try { return JSON.parse(r.body); } catch { return undefined; } })() })),
    set: (name, list) => { scripts[name] = list; used[name] = 0; },
  };
}

// The portal's e-verification and DSC services, for the wizard's tests.
// Installs replies on every path the wizard uses (with and without the login)
// and returns a log of the services asked, in order:
//   const ev = everifyReplies(portal, { otp: '123456' });
//   ev.calls      // ['linkingCheck:verifyOtpUsingAadhar', 'generateOtp:verifyOtpUsingAadhar', ...]
//   ev.prepared   // the last first-leg reply per signing step, which the signing service must get unchanged
//   ev.bodies     // the parsed request bodies, in order
export function everifyReplies(portal, o = {}) {
  const opt = {
    aadhaarLinked: true,
    otp: '123456',
    evc: 'ABCDE12345',
    ackNum: '123456789012345',
    dscRegistered: true,
    dscExpired: false,
    tokens: ['eToken-1', 'eToken-2'],
    certificates: {
      'eToken-1': [{ certificateName: 'ASHA RAO (Class 3)', certificateId: 'C-1', commonName: 'ASHA RAO', certClass: '3' }],
      'eToken-2': [{ certificateName: 'OTHER (Class 2)', certificateId: 'C-2', commonName: 'OTHER', certClass: '2' }],
    },
    ...o,
  };
  const base = portalAddress().pathname.replace(/\/$/, '');
  const log = { calls: [], prepared: {}, bodies: [] };
  const ok = (obj) => ({ status: 200, body: JSON.stringify(obj) });
  const msg = (code, extra = {}) => ok({ messages: [{ code, desc: code, type: 'INFO' }], ...extra });
  let n = 0;

  const verification = (kind) => (r) => {
    const b = JSON.parse(r.body || '{}');
    log.bodies.push(b);
    log.calls.push(`${kind}:${b.serviceName}`);
    switch (`${kind}:${b.serviceName}`) {
      case 'getEntity:verifyOtpUsingAadhar':
        return msg(opt.aadhaarLinked ? 'AADHAR_PAN_LINKAGE_CONSTANT' : 'EF00104');
      case 'saveEntity:verifyOtpUsingAadhar':
        return ok({ status: 'SUCCESS', aadhaarTxnId: 'AADHAAR-TXN-1', otpGenerationSource: 'EFL', messages: [] });
      case 'validateOTP:verifyOtpUsingAadhar':
        return b.otp === opt.otp ? msg('OTP VALIDATED', { ackNum: opt.ackNum, transactionNo: 'TXN-OTP-1' }) : msg('EF00028');
      case 'getEntity:generateEvcUsingBankAccount':
        return msg('Bank_VAL_INFO_CONSTANT', { accNum: 'XXXXXX1234' });
      case 'getEntity:generateEvcUsingDematAccount':
        return msg('DEMAT_VAL_INFO_CONSTANT', { accNum: 'XXXXXX5678' });
      case 'saveEntity:generateEvcUsingBankAccount':
      case 'saveEntity:generateEvcUsingDematAccount':
        return msg('SMS_EMAIL_CONSTANT', { mobNo: '98XXXXXX10', emailId: 'as****@example.in' });
      case 'validateOTP:verifyEVC':
        return b.otp === opt.evc ? msg('EVC validated', { ackNum: opt.ackNum, transactionNo: 'TXN-EVC-1' }) : msg('EF00108');
      case 'saveEntity:verifyDsc':
        return msg('DATA_INSERTION_SUCCESS_FLAG', { ackNum: b.dscId, transactionNo: 'TXN-DSC-1' });
      default:
        return msg('EF_UNKNOWN_SERVICE');
    }
  };

  const LEG = { listingTokens: 'ListToken', listingCertificates: 'ListCertificate', pkcsSignService: 'PKCSSign' };
  const dsc = (kind) => (r) => {
    const b = JSON.parse(r.body || '{}');
    log.bodies.push(b);
    const leg = LEG[b.serviceName];
    if (b.serviceName === 'userExistsService') {
      log.calls.push('dsc:registration');
      return ok({ registeredDataResponse: opt.dscRegistered ? 'success' : 'failure' });
    }
    if (b.serviceName === 'dscExpiry') {
      log.calls.push('dsc:expiry');
      return ok(opt.dscExpired ? { dscExpired: 'Y' } : {});
    }
    if (b.serviceName === 'userTypeService') {
      log.calls.push('dsc:signerType');
      return ok({});
    }
    if (!leg || kind !== 'saveEntity') return msg('EF_UNKNOWN_SERVICE');
    if (b.responseData === undefined) {
      log.calls.push(`dsc:${leg}:first`);
      n += 1;
      const prepared = { encryptedRequest: `${leg}-${n}-${Date.now()}`, tokenName: b.tokenName ?? null };
      log.prepared[leg] = prepared;
      return ok(prepared);
    }
    log.calls.push(`dsc:${leg}:last`);
    if (b.responseData !== `signed-${leg}`) return msg('EF_DSC_MISMATCH');
    if (leg === 'ListToken') return ok({ tokenList: opt.tokens });
    if (leg === 'ListCertificate') return ok({ certificateList: opt.certificates[log.prepared.ListCertificate?.tokenName] ?? [] });
    return ok({ messages: [], ackNum: opt.ackNum });
  };

  for (const auth of ['', '/auth']) {
    for (const kind of ['getEntity', 'saveEntity', 'validateOTP']) {
      portal.reply(`${base}/verificationservices${auth}/${kind}`, verification(kind));
    }
    for (const kind of ['getEntity', 'saveEntity']) portal.reply(`${base}/dscservices${auth}/${kind}`, dsc(kind));
  }
  return log;
}
