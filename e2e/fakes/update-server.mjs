// A fake update server on 127.0.0.1 at the port of the settings' update base
// URL: the manifest, and a release archive sent slowly enough for the page's
// progress view to move. mode: 'ok' | '404' | 'redirect' | 'broken'.
import http from 'node:http';
import { createHash } from 'node:crypto';
import settings from '../lib/settings.mjs';

export const FOLDER = '/qvz/foportal/sites/default/files/utility/fullupdate/2026/';

export function sha512(buf) {
  return createHash('sha512').update(buf).digest('hex');
}

// The manifest for an archive: size and digest taken from its bytes.
export function manifestFor(archive, { version = '9.9.9', path = 'release 2026.zip', digest } = {}) {
  return {
    version,
    files: [{ url: path, sha512: sha512(archive), size: archive.length }],
    path,
    sha512: digest ?? sha512(archive),
    releaseDate: '2026-12-01',
  };
}

export async function startUpdateServer({ manifest, archive, mode = 'ok', chunk = 64 * 1024, delayMs = 40 }) {
  const port = Number(new URL(settings.updateBaseURL).port);
  const requests = [];
  const archivePath = FOLDER + (manifest?.path ?? '').replace(/ /g, '%20');
  const server = http.createServer(async (req, res) => {
    requests.push({ url: req.url, accept: req.headers.accept });
    if (req.url === FOLDER + 'latest2026_mac.json') {
      if (!manifest) {
        res.writeHead(404, { 'content-type': 'text/html' });
        return res.end('<html>Not Found</html>');
      }
      res.writeHead(200, { 'content-type': 'application/json' });
      return res.end(JSON.stringify(manifest));
    }
    if (req.url === archivePath && mode === 'redirect') {
      res.writeHead(302, { location: FOLDER + 'moved/real.zip' });
      return res.end();
    }
    if (req.url === archivePath || (mode === 'redirect' && req.url === FOLDER + 'moved/real.zip')) {
      if (mode === '404') {
        res.writeHead(404, { 'content-type': 'text/html' });
        return res.end('<html>Not Found</html>');
      }
      res.writeHead(200, { 'content-type': 'application/octet-stream', 'content-length': archive.length });
      const stop = mode === 'broken' ? Math.floor(archive.length / 2) : archive.length;
      for (let at = 0; at < stop; at += chunk) {
        if (res.destroyed) return;
        res.write(archive.subarray(at, Math.min(at + chunk, stop)));
        await new Promise((r) => setTimeout(r, delayMs));
      }
      if (mode === 'broken') return res.destroy();
      return res.end();
    }
    res.writeHead(404);
    res.end();
  });
  await new Promise((res, rej) => {
    server.once('error', rej);
    server.listen(port, '127.0.0.1', res);
  });
  return {
    requests,
    close: () => new Promise((r) => { server.closeAllConnections?.(); server.close(() => r()); }),
  };
}
