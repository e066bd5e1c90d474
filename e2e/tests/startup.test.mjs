// The preparer's start: launch checks, notices, page-ready, the embedded page.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { copyFileSync, mkdirSync, renameSync, statSync } from 'node:fs';
import { join } from 'node:path';
import {
  freshInstall, withApp, startDirect, waitForWindow, dismissNotice, readConfigPlain, sleep,
} from '../lib/harness.mjs';
import settings from '../lib/settings.mjs';

// The header's version line, once the host's version has arrived.
const versionShown = (wd) =>
  wd.waitFor(async () => /^WQK Tarvix-2026-Setup-\S+$/.test(await wd.waitForText('#nav-version')), { what: 'version' });

const noticeOf = (out) => out.match(/^notice: (.*)$/m)?.[1];

test('the window shows the embedded page and it reaches the host', async () => {
  const inst = freshInstall({ env: 'production' });
  try {
    await withApp(inst, async (wd) => {
      await versionShown(wd);
      const title = await wd.execute('return document.title');
      assert.equal(title, 'OrvaneWeb');
    });
  } finally {
    inst.cleanup();
  }
});

test('no launch argument in production: "Application not initated properly", exit 1', async () => {
  const inst = freshInstall({ env: 'production' });
  try {
    const run = startDirect(inst, []);
    const id = await waitForWindow('Error');
    await dismissNotice(id);
    const r = await run.exited;
    assert.equal(r.code, 1);
    assert.equal(noticeOf(r.stdout), 'Error / Application not initated properly');
  } finally {
    inst.cleanup();
  }
});

test('no config.data: "Config file not found", exit 1', async () => {
  const inst = freshInstall(null);
  try {
    const run = startDirect(inst, [' 1']);
    await dismissNotice(await waitForWindow('Error'));
    const r = await run.exited;
    assert.equal(r.code, 1);
    assert.equal(noticeOf(r.stdout), 'Error / Config file not found');
  } finally {
    inst.cleanup();
  }
});

test('a second copy gets the "Information" notice and exits 1; the first runs on', async () => {
  const inst = freshInstall({ env: 'production' });
  try {
    const first = startDirect(inst, [' 1']);
    await waitForWindow('Tarvix, Kavrel');
    const second = startDirect(inst, [' 1']);
    await dismissNotice(await waitForWindow('Information'));
    const r = await second.exited;
    assert.equal(r.code, 1);
    assert.equal(noticeOf(r.stdout),
      'Information / Already an app is running, please close that app and restart to continue.');
    assert.equal(first.proc.exitCode, null, 'first copy still running');
    first.proc.kill('SIGTERM');
    const f = await first.exited;
    assert.equal(f.code, 0, 'SIGTERM quits cleanly');
  } finally {
    inst.cleanup();
  }
});

test('a preparer kept in bin/ (mainApp "bin/orvane") starts from the installation\'s records and refuses a second copy', async () => {
  const inst = freshInstall({ env: 'production', mainApp: 'bin/orvane' });
  // As a release that holds bin/orvane leaves it: config.data stays in the installation folder, where the launcher keeps it.
  mkdirSync(join(inst.app, 'bin'));
  renameSync(inst.binary, join(inst.app, 'bin', 'orvane'));
  const inBin = { ...inst, binary: join(inst.app, 'bin', 'orvane') };
  try {
    const first = startDirect(inBin, [' 1']);
    await waitForWindow('Tarvix, Kavrel');
    const second = startDirect(inBin, [' 1']);
    await dismissNotice(await waitForWindow('Information'));
    assert.equal((await second.exited).code, 1);
    assert.equal(first.proc.exitCode, null, 'first copy still running');
    first.proc.kill('SIGTERM');
    assert.equal((await first.exited).code, 0);
  } finally {
    inst.cleanup();
  }
});

test('a running updater does not block the start; it is ended at page-ready and update is cleared; one of that name elsewhere lives on', async () => {
  const inst = freshInstall({ env: 'production', update: 'true' });
  // A stand-in updater: a copy of sleep as the installation's updater; and a decoy of that name outside it.
  const updaterPath = join(inst.app, 'orvane-updater');
  copyFileSync('/bin/sleep', updaterPath);
  const decoyPath = join(inst.dir, 'orvane-updater');
  copyFileSync('/bin/sleep', decoyPath);
  const decoy = spawn(decoyPath, ['60'], { stdio: 'ignore' });
  const updater = spawn(updaterPath, ['60'], { stdio: 'ignore' });
  const updaterGone = new Promise((res) => updater.on('exit', (code, signal) => res(signal)));
  let run;
  try {
    run = startDirect(inst, [' 1']);
    assert.equal(await updaterGone, 'SIGKILL');
    assert.equal(decoy.exitCode, null, 'the program of the same name in another folder is not ended');
    assert.equal(decoy.signalCode, null);
    await sleep(300);
    const plain = readConfigPlain(inst.app, settings.cipherKeyHead + settings.cipherKeyTail, settings.cipherIV);
    assert.match(plain, /^\{"version":"[^"]*","itr":"1-4","data":"","mainApp":"orvane","updaterApp":"orvane-updater","update":false,"env":"production","assessmentYear":"2026"\}$/);
    assert.equal(statSync(join(inst.app, 'config.data')).mode & 0o777, 0o600);
    run.proc.kill('SIGTERM');
    await run.exited;
  } finally {
    // A preparer left running (a failed check) would hold the test file open for good.
    if (run && run.proc.exitCode === null && run.proc.signalCode === null) run.proc.kill('SIGKILL');
    updater.kill('SIGKILL');
    decoy.kill('SIGKILL');
    inst.cleanup();
  }
});

test('development needs no argument, and a call made before start-up ends is answered after it', async () => {
  const inst = freshInstall({ env: 'development' });
  try {
    await withApp(inst, async (wd) => {
      await versionShown(wd);
    }, { env: { ORVANE_TEST_STARTUP_DELAY_MS: '1500' } });
    const run = startDirect(inst, []);
    await waitForWindow('Tarvix, Kavrel');
    await sleep(500);
    assert.equal(run.proc.exitCode, null);
    run.proc.kill('SIGTERM');
    await run.exited;
  } finally {
    inst.cleanup();
  }
});
