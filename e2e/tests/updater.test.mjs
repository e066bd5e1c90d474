// The launcher: its single-instance notice, the update offer, an install
// from a fake update server, the failures that leave the installation as it
// was, and the start of the preparer with " 1".
import { test as nodeTest } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { copyFileSync, existsSync, mkdirSync, readFileSync, statSync, writeFileSync, chmodSync, readdirSync, readlinkSync } from 'node:fs';
import { randomBytes } from 'node:crypto';
import { dirname, join } from 'node:path';
import { freshInstall, withUpdater, readConfigPlain, sleep, startDirect, waitGone, endLeftovers } from '../lib/harness.mjs';
import { makeZip } from '../lib/zip.mjs';
import { startUpdateServer, manifestFor } from '../fakes/update-server.mjs';
import settings from '../lib/settings.mjs';

const test = (name, fn) => nodeTest(name, { timeout: 60000 }, fn);
const KEY = settings.cipherKeyHead + settings.cipherKeyTail;
const ONLINE = { ORVANE_TEST_NETWORK: 'online' };
const NOTICE_RUNNING = 'Please close any running Application and restart this application.';
const NOTICE_FAILED = 'The update could not be installed. Please try again later.';

// A stand-in preparer: notes its arguments and the record it was started with.
const STAND_IN = `#!/bin/sh
d=$(dirname "$0")
cp "$d/config.data" "$d/config.seen"
printf '[%s]' "$@" > "$d/launched.txt"
`;

function install(config = {}) {
  const inst = freshInstall({ env: 'production', version: '1.0.0', ...config });
  // The installed preparer is a stand-in too, so that a start of the old one shows.
  writeFileSync(join(inst.app, 'orvane'), STAND_IN.replace('launched.txt', 'launched-old.txt'));
  chmodSync(join(inst.app, 'orvane'), 0o755);
  return inst;
}

const release = () => makeZip([
  { name: 'docs/', data: '' },
  { name: 'docs/notes.bin', data: randomBytes(1_500_000) },
  { name: 'orvane-next', data: STAND_IN },
]);

async function visible(wd, css) {
  return wd.execute(`const e = document.querySelector(${JSON.stringify(css)});
    return !!e && getComputedStyle(e).display !== 'none';`);
}

async function waitLoaded(wd) {
  await wd.waitFor(async () => !(await wd.execute("return !!document.getElementById('loader')")), { what: 'loader gone' });
}

async function waitFile(path, timeout = 10000) {
  const end = Date.now() + timeout;
  while (Date.now() < end) {
    if (existsSync(path)) {
      await sleep(100);
      return readFileSync(path, 'utf8');
    }
    await sleep(100);
  }
  throw new Error(`no ${path}`);
}

test('an offered release installs with progress, is recorded, and the new preparer starts with " 1"', async () => {
  const inst = install();
  const archive = release();
  const server = await startUpdateServer({ manifest: manifestFor(archive), archive });
  try {
    await withUpdater(inst, async (wd) => {
      await waitLoaded(wd);
      assert.equal(await wd.waitForText('#itr'), 'Desktop Utility (WQKTarvix 1-4)');
      assert.equal(await wd.waitForText('#cv'), 'Version WQKTarvix-DU-v1.0.0');
      assert.ok(await visible(wd, '#upgradeBtn'));
      await wd.click(await wd.find('#upgradeBtn'));
      const widths = new Set();
      await wd.waitFor(async () => {
        const w = await wd.execute("const b = document.querySelector('.progress-bar'); return b ? b.style.width : '';");
        if (w) widths.add(parseFloat(w));
        return existsSync(join(inst.app, 'launched.txt'));
      }, { timeout: 30000, interval: 50, what: 'the new preparer started' });
      assert.ok([...widths].some((w) => w > 0 && w < 100), `progress moved: ${[...widths]}`);
      assert.equal(await waitFile(join(inst.app, 'launched.txt')), '[ 1]');
      assert.equal(await wd.waitForText('#cv'), 'Version WQK Tarvix-DU-v9.9.9');
    }, { env: ONLINE });
    const seen = join(inst.app, 'config.seen');
    copyFileSync(seen, join(inst.dir, 'config.data'));
    const plain = readConfigPlain(inst.dir, KEY, settings.cipherIV).toString();
    assert.equal(plain, '{"assessmentYear":"2026","version":"9.9.9","itr":"1-4","mainApp":"orvane-next","updaterApp":"orvane-updater","update":true}');
    assert.equal(statSync(join(inst.app, 'config.data')).mode & 0o777, 0o600);
    assert.equal(existsSync(join(inst.app, 'orvane')), false, 'the old preparer is gone');
    assert.equal(statSync(join(inst.app, 'orvane-next')).mode & 0o777, 0o755);
    assert.ok(server.requests.some((r) => r.url.endsWith('release%202026.zip') && r.accept === 'application/octet-stream'));
  } finally {
    await server.close();
    inst.cleanup();
  }
});

for (const [what, mode, tamper] of [
  ['a digest mismatch', 'ok', (m) => ({ ...m, sha512: 'ab'.repeat(64) })],
  ['an escaping entry', 'ok', null],
  ['an archive answering 404', '404', null],
  ['a broken body', 'broken', null],
]) {
  test(`${what} leaves the installation as it was and shows the failure notice`, async () => {
    const inst = install();
    const archive = what === 'an escaping entry'
      ? makeZip([{ name: 'orvane-next', data: STAND_IN }, { name: '../escape', data: 'x' }])
      : release();
    let manifest = manifestFor(archive);
    if (tamper) manifest = tamper(manifest);
    const before = readFileSync(join(inst.app, 'config.data'));
    const server = await startUpdateServer({ manifest, archive, mode, delayMs: 5 });
    try {
      await withUpdater(inst, async (wd) => {
        await waitLoaded(wd);
        await wd.click(await wd.find('#upgradeBtn'));
        await wd.waitFor(() => visible(wd, '#popup3'), { timeout: 20000, what: 'failure notice' });
        assert.equal(await wd.execute("return document.querySelector('#popup3 .popup-description').textContent"), NOTICE_FAILED);
        await wd.click(await wd.find('#confirmBtn3'));
        assert.ok(await visible(wd, '#continueBtn'));
        await wd.click(await wd.find('#continueBtn'));
        assert.equal(await waitFile(join(inst.app, 'launched-old.txt')), '[ 1]');
      }, { env: ONLINE });
      assert.deepEqual(readFileSync(join(inst.app, 'config.data')), before);
      assert.ok(existsSync(join(inst.app, 'orvane')));
      assert.equal(existsSync(join(inst.app, 'orvane-next')), false);
      assert.equal(existsSync(join(inst.dir, 'escape')), false);
    } finally {
      await server.close();
      inst.cleanup();
    }
  });
}

test('a redirect to the archive is followed', async () => {
  const inst = install();
  const archive = release();
  const server = await startUpdateServer({ manifest: manifestFor(archive), archive, mode: 'redirect', delayMs: 5 });
  try {
    await withUpdater(inst, async (wd) => {
      await waitLoaded(wd);
      await wd.click(await wd.find('#upgradeBtn'));
      assert.equal(await waitFile(join(inst.app, 'launched.txt'), 20000), '[ 1]');
    }, { env: ONLINE });
  } finally {
    await server.close();
    inst.cleanup();
  }
});

test('no newer release: "Continue" starts the preparer at once', async () => {
  const inst = install({ version: '9.9.9' });
  const archive = release();
  const server = await startUpdateServer({ manifest: manifestFor(archive), archive });
  try {
    await withUpdater(inst, async (wd) => {
      await waitLoaded(wd);
      assert.equal(await visible(wd, '#upgradeBtn'), false);
      await wd.click(await wd.find('#continueBtn'));
      assert.equal(await waitFile(join(inst.app, 'launched-old.txt')), '[ 1]');
      assert.equal(await visible(wd, '#popup'), false);
    }, { env: ONLINE });
  } finally {
    await server.close();
    inst.cleanup();
  }
});

test('an offered release: "Continue" asks first, its "Ok" starts the installed preparer', async () => {
  const inst = install();
  const archive = release();
  const server = await startUpdateServer({ manifest: manifestFor(archive), archive });
  try {
    await withUpdater(inst, async (wd) => {
      await waitLoaded(wd);
      await wd.click(await wd.find('#continueBtn'));
      assert.ok(await visible(wd, '#popup'));
      await wd.click(await wd.find('#cancelBtn'));
      assert.equal(await visible(wd, '#popup'), false);
      await wd.click(await wd.find('#continueBtn'));
      await wd.click(await wd.find('#confirmBtn'));
      assert.equal(await waitFile(join(inst.app, 'launched-old.txt')), '[ 1]');
    }, { env: ONLINE });
  } finally {
    await server.close();
    inst.cleanup();
  }
});

test('offline: no check is made, "Continue" shows the notice and its "Ok" starts the preparer', async () => {
  const inst = install();
  const archive = release();
  const server = await startUpdateServer({ manifest: manifestFor(archive), archive });
  try {
    await withUpdater(inst, async (wd) => {
      await waitLoaded(wd);
      assert.equal(await visible(wd, '#upgradeBtn'), false);
      await wd.click(await wd.find('#continueBtn'));
      assert.match(await wd.execute("return document.getElementById('popupdesc').textContent"), /^Please connect to internet/);
      await wd.click(await wd.find('#confirmBtn'));
      assert.equal(await waitFile(join(inst.app, 'launched-old.txt')), '[ 1]');
    }, { env: { ORVANE_TEST_NETWORK: 'offline' } });
    assert.equal(server.requests.length, 0);
  } finally {
    await server.close();
    inst.cleanup();
  }
});

// The installation's own preparer (a stand-in that waits) left running.
for (const config of [{}, { mainApp: 'bin/orvane' }]) {
  const rel = config.mainApp ?? 'orvane';
  test(`with the installation's ${rel} running, the notice shows and dismissing it quits`, async () => {
    const inst = install(config);
    const own = join(inst.app, rel);
    mkdirSync(dirname(own), { recursive: true });
    copyFileSync('/bin/sleep', own);
    const proc = spawn(own, ['60'], { stdio: 'ignore' });
    try {
      await noticeShownAndQuit(inst);
    } finally {
      proc.kill('SIGKILL');
      inst.cleanup();
    }
  });
}

test('with another copy of the installation\'s updater open, the notice shows and dismissing it quits', async () => {
  const inst = install();
  const first = spawn(join(inst.app, 'orvane-updater'), [], { cwd: inst.app, stdio: 'ignore', env: { ...process.env, HOME: inst.home } });
  try {
    await sleep(1500);
    assert.equal(first.exitCode, null, 'the first copy is open');
    // Ended before the harness waits for every copy of the updater to be gone.
    await noticeShownAndQuit(inst, { shown: () => first.kill('SIGKILL') });
  } finally {
    first.kill('SIGKILL');
    inst.cleanup();
  }
});

// Programs of the same names elsewhere are someone else's: the updater goes on as usual.
test('programs named orvane and orvane-updater running from another folder do not count as this one open', async () => {
  const inst = install();
  const procs = ['orvane', 'orvane-updater'].map((name) => {
    const other = join(inst.dir, name);
    copyFileSync('/bin/sleep', other);
    return spawn(other, ['60'], { stdio: 'ignore' });
  });
  try {
    await withUpdater(inst, async (wd) => {
      await waitLoaded(wd);
      assert.equal(await visible(wd, '#popup2'), false);
      assert.ok(await visible(wd, '#continueBtn'));
      assert.equal(await wd.waitForText('#itr'), 'Desktop Utility (WQKTarvix 1-4)');
    }, { env: { ORVANE_TEST_NETWORK: 'offline' } });
  } finally {
    for (const p of procs) p.kill('SIGKILL');
    inst.cleanup();
  }
});

async function noticeShownAndQuit(inst, { shown = () => {} } = {}) {
  await withUpdater(inst, async (wd) => {
    await wd.waitFor(() => visible(wd, '#popup2'), { what: 'notification' });
    assert.equal(await wd.execute("return document.querySelector('#popup2 .popup-description').textContent"), NOTICE_RUNNING);
    assert.equal(await visible(wd, '#continueBtn'), false);
    assert.equal(await wd.execute("return document.getElementById('itr').textContent"), '');
    // The window closes under the click, so the driver may not answer it.
    await wd.click(await wd.find('#confirmBtn2')).catch(() => {});
    await sleep(1000);
    shown();
  }, { env: ONLINE });
  assert.equal(existsSync(join(inst.app, 'launched-old.txt')), false);
}

test('with no display the updater says so and exits 1', async () => {
  const inst = install();
  try {
    const r = await startDirect({ ...inst, binary: join(inst.app, 'orvane-updater') }, [], { DISPLAY: '', WAYLAND_DISPLAY: '' }).exited;
    assert.equal(r.code, 1);
    assert.match(r.stderr, /^Error: cannot open the display$/m);
  } finally {
    inst.cleanup();
  }
});

test('a config.data that does not decipher ends the updater silently with status 0', async () => {
  const inst = install();
  writeFileSync(join(inst.app, 'config.data'), 'not a record');
  try {
    const run = startDirect({ ...inst, binary: join(inst.app, 'orvane-updater') }, []);
    const r = await run.exited;
    assert.equal(r.code, 0);
    assert.equal(r.stdout + r.stderr, '');
  } finally {
    inst.cleanup();
  }
});

test('"Continue" starts the real preparer, which ends the launcher and clears the update flag', async () => {
  const inst = freshInstall({ env: 'production', version: '9.9.9', update: 'true' });
  const archive = release();
  const server = await startUpdateServer({ manifest: manifestFor(archive), archive });
  try {
    await withUpdater(inst, async (wd) => {
      await waitLoaded(wd);
      await wd.click(await wd.find('#continueBtn'));
      const end = Date.now() + 20000;
      while (Date.now() < end && !/"update":false/.test(readConfigPlain(inst.app, KEY, settings.cipherIV).toString())) await sleep(200);
    }, { env: ONLINE });
    assert.match(readConfigPlain(inst.app, KEY, settings.cipherIV).toString(), /"update":false/);
  } finally {
    // The preparer outlives the launcher: end it by its executable.
    for (const p of readdirSync('/proc').filter((d) => /^\d+$/.test(d))) {
      try {
        if (readlinkSync(`/proc/${p}/exe`) === join(inst.app, 'orvane')) process.kill(Number(p), 'SIGTERM');
      } catch {}
    }
    await waitGone(join(inst.app, 'orvane'));
    // One that showed a notice does not end on SIGTERM while the notice is up.
    endLeftovers(join(inst.app, 'orvane'));
    await server.close();
    inst.cleanup();
  }
});
