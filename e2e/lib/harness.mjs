// Starts the real orvane from a fresh installation folder, through
// WebKitWebDriver or directly, and reads its native notices at the X level.
import { spawn, execFileSync } from 'node:child_process';
import { mkdtempSync, cpSync, rmSync, mkdirSync, readdirSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import net from 'node:net';
import { WebDriver } from './webdriver.mjs';

const here = dirname(fileURLToPath(import.meta.url));
export const ROOT = resolve(here, '../..');
export const BUILD = process.env.ORVANE_BUILD || join(ROOT, 'build');
export const INSTALL = process.env.ORVANE_INSTALL || join(BUILD, 'install');
const PROVISION = join(BUILD, 'orvane-provision');

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

export function freePort() {
  return new Promise((res, rej) => {
    const s = net.createServer();
    s.listen(0, '127.0.0.1', () => {
      const { port } = s.address();
      s.close(() => res(port));
    });
    s.on('error', rej);
  });
}

// A copy of the installation folder with its own config.data and HOME.
export function freshInstall(config = {}) {
  const dir = mkdtempSync(join(tmpdir(), 'orvane-e2e-'));
  const app = join(dir, 'app');
  cpSync(INSTALL, app, { recursive: true, verbatimSymlinks: true });
  rmSync(join(app, 'config.data'), { force: true });
  rmSync(join(app, 'info.data'), { force: true });
  rmSync(join(app, 'info.data.mac'), { force: true });
  rmSync(join(app, 'info.data.sealed'), { force: true });
  const home = join(dir, 'home');
  mkdirSync(join(home, 'Downloads'), { recursive: true });
  if (config !== null) writeConfig(app, config);
  return {
    dir,
    app,
    home,
    binary: join(app, 'orvane'),
    downloads: join(home, 'Downloads'),
    cleanup: () => rmSync(dir, { recursive: true, force: true }),
  };
}

export function writeConfig(app, config) {
  const args = ['--out', join(app, 'config.data')];
  for (const [k, v] of Object.entries(config)) args.push(`--${k}`, String(v));
  execFileSync(PROVISION, args);
}

// Decodes config.data with the settings' key, through the provisioning tool's
// sibling: the openssl command line, as an installer would.
export function readConfigPlain(app, key, iv) {
  return execFileSync('openssl', ['enc', '-d', '-aes-192-cfb', '-K', Buffer.from(key).toString('hex'), '-iv',
    Buffer.from(iv).toString('hex'), '-in', join(app, 'config.data')]).toString();
}

export async function startDriver() {
  const port = await freePort();
  const proc = spawn('WebKitWebDriver', [`--port=${port}`], { stdio: ['ignore', 'ignore', 'inherit'] });
  const wd = new WebDriver(`http://127.0.0.1:${port}`);
  const end = Date.now() + 10000;
  while (Date.now() < end) {
    try {
      const r = await fetch(`http://127.0.0.1:${port}/status`);
      if (r.ok) break;
    } catch {}
    await sleep(50);
  }
  wd.stopDriver = async () => {
    await wd.quit();
    proc.kill('SIGTERM');
  };
  return wd;
}

// Runs fn(wd) against orvane started by the driver from the installation.
export async function withApp(install, fn, { env = {}, binary = install.binary } = {}) {
  const saved = { HOME: process.env.HOME };
  Object.assign(saved, Object.fromEntries(Object.keys(env).map((k) => [k, process.env[k]])));
  // The driver starts the app with its own environment.
  process.env.HOME = install.home;
  Object.assign(process.env, env);
  const wd = await startDriver();
  try {
    await wd.start(binary);
    return await fn(wd);
  } finally {
    await wd.stopDriver();
    for (const [k, v] of Object.entries(saved)) {
      if (v === undefined) delete process.env[k];
      else process.env[k] = v;
    }
    await waitGone(binary);
    endLeftovers(binary);
  }
}

// Ends what the driver left running of this executable, so that a later test
// does not take it for another running copy.
export function endLeftovers(binary) {
  for (const p of readdirSync('/proc').filter((d) => /^\d+$/.test(d))) {
    try {
      if (execFileSync('readlink', [`/proc/${p}/exe`]).toString().trim() === binary) process.kill(Number(p), 'SIGKILL');
    } catch {}
  }
}

// The same against the launcher, orvane-updater, of the installation.
export function withUpdater(install, fn, { env = {} } = {}) {
  return withApp(install, fn, { env, binary: join(install.app, 'orvane-updater') });
}

// Starts orvane directly (no driver) and collects its output and exit status.
export function startDirect(install, args = [], env = {}) {
  const proc = spawn(install.binary, args, {
    cwd: install.app,
    env: { ...process.env, HOME: install.home, ...env },
    stdio: ['ignore', 'pipe', 'pipe'],
  });
  const out = { stdout: '', stderr: '' };
  proc.stdout.on('data', (d) => (out.stdout += d));
  proc.stderr.on('data', (d) => (out.stderr += d));
  const exited = new Promise((res) => proc.on('exit', (code, signal) => res({ code, signal, ...out })));
  return { proc, out, exited };
}

function xdotool(args) {
  try {
    return execFileSync('xdotool', args, { stdio: ['ignore', 'pipe', 'ignore'] }).toString().trim();
  } catch {
    return '';
  }
}

// Waits for a top-level window with exactly this title; returns its id.
export async function waitForWindow(title, timeout = 15000) {
  const end = Date.now() + timeout;
  while (Date.now() < end) {
    const ids = xdotool(['search', '--onlyvisible', '--name', `^${title}$`]).split('\n').filter(Boolean);
    if (ids.length) return ids[ids.length - 1];
    await sleep(100);
  }
  throw new Error(`no window titled "${title}"`);
}

// Dismisses a notice: pointer over it (no window manager: focus follows the
// pointer), then Return activates its default button.
export async function dismissNotice(id) {
  const geom = xdotool(['getwindowgeometry', '--shell', id]);
  const g = Object.fromEntries(geom.split('\n').map((l) => l.split('=')));
  xdotool(['mousemove', String(+g.X + Math.floor(+g.WIDTH / 2)), String(+g.Y + Math.floor(+g.HEIGHT / 2))]);
  await sleep(200);
  xdotool(['key', 'Return']);
}

// Waits until no process runs this executable.
export async function waitGone(binary, timeout = 10000) {
  const end = Date.now() + timeout;
  while (Date.now() < end) {
    const running = readdirSync('/proc').filter((p) => /^\d+$/.test(p)).some((p) => {
      try {
        return execFileSync('readlink', [`/proc/${p}/exe`]).toString().trim() === binary;
      } catch {
        return false;
      }
    });
    if (!running) return;
    await sleep(100);
  }
}
