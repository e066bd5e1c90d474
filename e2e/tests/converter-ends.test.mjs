// The PDF converter ends with the preparer however the preparer ends: killed
// with SIGKILL in the middle of a PDF, no converter runs on and no copy of
// the return (its scratch folder) is left in the temporary folder.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { chmodSync, existsSync, readFileSync, readdirSync, readlinkSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { freshInstall, withApp, ROOT, sleep } from '../lib/harness.mjs';

const b64 = (s) => Buffer.from(s, 'utf8').toString('base64');

async function until(what, fn, timeout = 10000) {
  const end = Date.now() + timeout;
  while (Date.now() < end) {
    if (fn()) return;
    await sleep(100);
  }
  throw new Error(`${what}: not within ${timeout} ms`);
}

const running = (pid) => {
  try {
    return !readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].startsWith('Z');
  } catch {
    return false;
  }
};

// The preparer itself: a process of the installation's executable whose parent is not one
// (its watch is a fork of it and runs the same executable).
function preparerPid(binary) {
  const exe = (p) => { try { return readlinkSync(`/proc/${p}/exe`); } catch { return ''; } };
  const parent = (p) => Number(readFileSync(`/proc/${p}/stat`, 'utf8').split(') ')[1].split(' ')[1]);
  const own = readdirSync('/proc').filter((p) => /^\d+$/.test(p) && exe(p) === binary);
  return Number(own.find((p) => exe(parent(p)) !== binary));
}

const scratchesOf = (pid) => readdirSync(process.env.TMPDIR || tmpdir()).filter((n) => n.startsWith(`orvane-scratch-${pid}-`));

test('a preparer killed in the middle of a PDF leaves no converter running and no scratch folder behind', async () => {
  const inst = freshInstall({ env: 'production' });
  const pidFile = join(inst.dir, 'converter.pid');
  // A converter that never finishes: it notes its process and waits, still under the converter's name.
  rmSync(join(inst.app, 'wkhtmltopdf'));
  writeFileSync(join(inst.app, 'wkhtmltopdf'), `#!/bin/bash\necho $$ > '${pidFile}'\nexec -a wkhtmltopdf sleep 120\n`);
  chmodSync(join(inst.app, 'wkhtmltopdf'), 0o755);
  const itr1 = readFileSync(join(ROOT, 'preview/tests/fixtures/itr1-full.json'), 'utf8');
  let converter = 0;
  let preparer = 0;
  try {
    await withApp(inst, async (wd) => {
      await wd.waitForText('#nav-version');
      preparer = preparerPid(inst.binary);
      assert.ok(preparer > 0, 'the preparer is found');
      await wd.execute('window.orvane.App.DownloadPDF(arguments[0], "ITR1-Preview.pdf").catch(() => {}); return 1;', [b64(itr1)]);
      await until('the converter started', () => existsSync(pidFile) && readFileSync(pidFile, 'utf8').trim() !== '');
      converter = Number(readFileSync(pidFile, 'utf8').trim());
      assert.ok(running(converter));
      assert.equal(scratchesOf(preparer).length, 1, 'the return waits in one private scratch folder');
      // The watch looks a few times a second: let it see the converter, then end the preparer as kill -9 does.
      await sleep(800);
      process.kill(preparer, 'SIGKILL');
      await until('the converter ended with the preparer', () => !running(converter), 5000);
      await until('the scratch folder removed', () => scratchesOf(preparer).length === 0, 5000);
    });
  } finally {
    if (converter && running(converter)) process.kill(converter, 'SIGKILL');
    inst.cleanup();
  }
});
