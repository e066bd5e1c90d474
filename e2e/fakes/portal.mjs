// A scriptable fake of the tax portal on 127.0.0.1 for end-to-end tests.
//
//   const portal = await startFakePortal();           // at the settings' prod address
//   portal.reply('/qvz/itrweb/auth/v0.1/returns/validate/wzrd', { status: 200, body: '{"ackNum":"1"}' });
//   portal.reply('/qvz/x', (req) => ({ status: 500, body: 'no', cookies: ['A=1'] }));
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
    port,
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
// cookie gets 401 like any other authenticated path.
export function useFilingReplies(portal, lists = {}) {
  const base = portalAddress().pathname.replace(/\/+$/, '');
  const scripts = { ...DEFAULT_FILING, ...lists };
  const used = {};
  for (const [name, path] of Object.entries(FILING_PATHS)) {
    used[name] = 0;
    portal.reply(base + path, (req) => {
      if (!(req.headers.cookie || '').includes(`${SESSION_COOKIE}=`)) return { status: 401, body: '{"error":"not logged in"}' };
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
