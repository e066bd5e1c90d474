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
