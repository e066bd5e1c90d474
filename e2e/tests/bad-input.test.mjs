// Bad input in the real window: a malformed return is refused before anything
// is kept and never leaves the return open before on screen; a name that looks
// like UTF-8 reads back as it was after a restart; the web view's processes end
// with the preparer, kill -9 included.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { freshInstall, withApp } from '../lib/harness.mjs';
import { HOME, atRoute, chooseFile, chooseMode, click, enabled, openTab } from '../lib/pages.mjs';
import { callApp } from '../lib/app-call.mjs';
import { keptReturn, press } from '../lib/road-steps.mjs';
import { hash } from '../lib/pages.mjs';

const A = 'ABCDE1234F';
const B = 'PQRST6789K';
const itr1 = (pan, surname, first = '"Asha"') =>
  `{"ITR":{"ITR1":{"CreationInfo":{"SWVersionNo":"1.0"},"Form_ITR1":{"FormName":"ITR-1","AssessmentYear":"2026"},` +
  `"PersonalInfo":{"PAN":"${pan}","AssesseeName":{"FirstName":${first},"SurNameOrOrgName":"${surname}"}}}}}`;

async function importReturn(wd, name, text) {
  if (!String(await hash(wd)).includes(HOME)) await press(wd, '#nav-home');
  await atRoute(wd, HOME);
  await chooseMode(wd, 'import_json');
  await atRoute(wd, '/fo-upload-itr-json');
  await chooseFile(wd, '#itr-json-file', name, text);
}

test('a malformed return after another is refused, the store unchanged; the next sound one opens as itself', async () => {
  const inst = freshInstall({ env: 'development' });
  try {
    await withApp(inst, async (wd) => {
      await importReturn(wd, 'a.json', itr1(A, 'Rao'));
      assert.match(await wd.waitForText('#import-success'), /successfully/);
      await click(wd, '#import-proceed');
      await atRoute(wd, '/fo-orvane-form1/fo-schedules-summary');
      const store = await callApp(wd, 'GetDrafts');

      await importReturn(wd, 'b.json', itr1(B, 'Iyer', '["Bina"]'));
      assert.match(await wd.waitForText('#import-error'), /“FirstName” \(in ITR › ITR1 › PersonalInfo › AssesseeName\)/);
      assert.equal(await wd.execute('return !!document.querySelector("#import-success")'), false);
      assert.equal(await callApp(wd, 'GetDrafts'), store, 'the store byte for byte as it was');

      await chooseFile(wd, '#itr-json-file', 'b.json', itr1(B, 'Iyer'));
      assert.match(await wd.waitForText('#import-success'), /successfully/);
      await click(wd, '#import-proceed');
      await atRoute(wd, '/fo-orvane-form1/fo-schedules-summary');
      const drafts = JSON.parse(await callApp(wd, 'GetDrafts'));
      assert.equal(drafts[`${A}_FORM_ITR1_26-27`], JSON.parse(store)[`${A}_FORM_ITR1_26-27`], "A's draft untouched");
      assert.equal((await keptReturn(wd, `${B}_FORM_ITR1_26-27`)).ITR.ITR1.PersonalInfo.PAN, B);
    });
  } finally {
    inst.cleanup();
  }
});

test('a surname that looks like UTF-8 reads back as it was after a restart', async () => {
  const inst = freshInstall({ env: 'development' });
  const surname = 'Ä°ZMIR Ã©';
  try {
    await withApp(inst, async (wd) => {
      await importReturn(wd, 'a.json', itr1(A, surname));
      assert.match(await wd.waitForText('#import-success'), /successfully/);
      await enabled(wd, '#import-proceed');
    });
    await withApp(inst, async (wd) => {
      await atRoute(wd, HOME);
      await openTab(wd, 1);
      await wd.waitFor(async () => (await wd.findAll('.draft-card')).length === 1, { what: 'one draft card' });
      assert.equal(await wd.waitForText('.draft-card .name'), `Asha ${surname}`);
      assert.equal((await keptReturn(wd, `${A}_FORM_ITR1_26-27`)).ITR.ITR1.PersonalInfo.AssesseeName.SurNameOrOrgName, surname);
    });
  } finally {
    inst.cleanup();
  }
});

const comm = (pid) => {
  try {
    return readFileSync(`/proc/${pid}/comm`, 'utf8').trim();
  } catch {
    return '';
  }
};
const parentOf = (pid) => {
  try {
    const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
    return Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
  } catch {
    return 0;
  }
};
const pids = () => readdirSync('/proc').filter((d) => /^\d+$/.test(d)).map(Number);
const alive = (pid) => comm(pid) !== '';

test('after kill -9 of the preparer no web process of it runs within 5 s', async () => {
  const inst = freshInstall({ env: 'development' });
  try {
    await withApp(inst, async (wd) => {
      await atRoute(wd, HOME);
      const preparer = pids().find((p) => comm(p) === 'orvane' && readFileSync(`/proc/${p}/cmdline`, 'utf8').includes(inst.binary));
      assert.ok(preparer, 'the preparer runs');
      const web = pids().filter((p) => parentOf(p) === preparer && comm(p).startsWith('WebKit'));
      assert.ok(web.length > 0, 'the web view runs processes of its own');
      process.kill(preparer, 'SIGKILL');
      const end = Date.now() + 5000;
      while (Date.now() < end && web.some(alive)) await new Promise((r) => setTimeout(r, 100));
      assert.deepEqual(web.filter(alive).map((p) => `${p} ${comm(p)}`), [], 'web processes left running');
    });
  } finally {
    inst.cleanup();
  }
});
