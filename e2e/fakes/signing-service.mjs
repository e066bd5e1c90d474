// A scriptable fake of the DSC token vendor's local signing service: HTTPS on
// 127.0.0.1 at the port of the settings' signingServiceURL.
//
//   const svc = await startFakeSigningService();
//   svc.expect('ListToken', portalReply);    // the body it must receive, unchanged (or a function giving it)
//   svc.reply('ListToken', { responseData: 'opaque' });   // or { errorMessage: '...' },
//                                              // { silent: true } (never answers), or a function of the request
//   svc.requests  // [{ leg, path, headers, body, parsed }] in arrival order
//   await svc.close();
//
// Its certificate: server.pem/server.key beside the settings' portalCAFile
// when a test build names one (the relay then trusts it); otherwise a fresh
// throw-away authority that no build trusts, so every call fails at TLS.
// A body that differs from the expected one gets { errorMessage: "unexpected request" }.
import https from 'node:https';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { isDeepStrictEqual } from 'node:util';
import settings from '../lib/settings.mjs';

const here = dirname(fileURLToPath(import.meta.url));
export const LEGS = ['ListToken', 'ListCertificate', 'PKCSSign'];

export function signingAddress() {
  return new URL(settings.signingServiceURL);
}

// True when the build under test trusts the fake's certificate.
export const trustedByBuild = () => !!settings.portalCAFile;

function certificate() {
  if (settings.portalCAFile) {
    const dir = dirname(settings.portalCAFile);
    return { cert: readFileSync(join(dir, 'server.pem')), key: readFileSync(join(dir, 'server.key')), cleanup: () => {} };
  }
  const dir = mkdtempSync(join(tmpdir(), 'orvane-signing-ca-'));
  execFileSync(join(here, 'make-test-ca.sh'), [dir]);
  return {
    cert: readFileSync(join(dir, 'server.pem')),
    key: readFileSync(join(dir, 'server.key')),
    cleanup: () => rmSync(dir, { recursive: true, force: true }),
  };
}

export async function startFakeSigningService({ port = Number(signingAddress().port) } = {}) {
  const requests = [];
  const replies = new Map();
  const expected = new Map();
  const { cert, key, cleanup } = certificate();
  const server = https.createServer({ cert, key }, (req, res) => {
    const chunks = [];
    req.on('data', (c) => chunks.push(c));
    req.on('end', () => {
      const body = Buffer.concat(chunks).toString();
      const leg = (req.url.match(/^\/DSC\/([A-Za-z]+)$/) || [])[1] || '';
      let parsed;
      try {
        parsed = JSON.parse(body);
      } catch {
        parsed = undefined;
      }
      const record = { leg, path: req.url, headers: { ...req.headers }, body, parsed };
      requests.push(record);
      const send = (status, obj) => {
        res.writeHead(status, { 'content-type': 'application/json' });
        res.end(JSON.stringify(obj));
      };
      if (req.method !== 'POST' || !LEGS.includes(leg)) return send(404, { errorMessage: 'no such path' });
      const want = typeof expected.get(leg) === 'function' ? expected.get(leg)() : expected.get(leg);
      if (expected.has(leg) && !isDeepStrictEqual(parsed, want)) {
        return send(200, { errorMessage: 'unexpected request' });
      }
      let r = replies.get(leg) ?? { responseData: `signed-${leg}` };
      if (typeof r === 'function') r = r(record);
      if (r.silent) return; // never answers
      send(r.status ?? 200, r.body ?? { responseData: r.responseData, errorMessage: r.errorMessage });
    });
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', resolve);
  });
  return {
    port,
    requests,
    expect(leg, body) { expected.set(leg, body); },
    reply(leg, r) { replies.set(leg, r); },
    close: () =>
      new Promise((resolve) => {
        server.closeAllConnections();
        server.close(() => {
          cleanup();
          resolve();
        });
      }),
  };
}
