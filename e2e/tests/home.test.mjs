// The home page in the real window: a damaged draft store is reported once and
// kept, saved drafts are listed after a restart, and Delete asks before it
// removes a draft from the page and from the host's store.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { freshInstall, withApp } from '../lib/harness.mjs';

const HOME = '#/foreturns-ay26/fo-file-itr-return-home';
const b64 = (v) => Buffer.from(JSON.stringify(v), 'latin1').toString('base64');

function call(wd, op, ...args) {
  return wd.executeAsync(
    `const done = arguments[arguments.length - 1];
     window.orvane.App[arguments[0]](...arguments[1]).then((v) => done(v === undefined ? null : v), (e) => done({ rejected: String(e) }));`,
    [op, args]);
}

const openTab = async (wd, index) => {
  const tabs = await wd.waitFor(async () => {
    const all = await wd.findAll('[role="tab"]');
    return all.length === 3 && all;
  }, { what: 'three tabs' });
  await wd.click(tabs[index]);
};

const bodyText = (wd) => wd.execute('return document.body.innerText');

test('a damaged store is reported once and kept; a saved draft is listed after a restart; Delete asks, No keeps it, Yes removes it', async () => {
  const inst = freshInstall({ env: 'development' });
  const key = 'ABCDE1234F_FORM_ITR2_26-27';
  const doc = { ITR: { ITR2: { PartA_GEN1: { PersonalInfo: { PAN: 'ABCDE1234F', AssesseeName: { FirstName: 'Asha', SurNameOrOrgName: 'Rao' } } } } } };
  try {
    writeFileSync(join(inst.app, 'info.data'), 'not a draft store');
    await withApp(inst, async (wd) => {
      await wd.waitFor(async () => (await wd.execute('return location.hash')) === HOME, { what: 'home route' });
      const kept = readdirSync(inst.app).filter((f) => f.startsWith('info.data.damaged-'));
      assert.equal(kept.length, 1, 'kept aside at start');
      assert.equal(readFileSync(join(inst.app, kept[0]), 'utf8'), 'not a draft store');
      assert.match(await wd.waitForText('#draft-store-notice'), new RegExp(`could not be read.*${kept[0].replace(/[.]/g, '\\.')}`));
      assert.equal(await call(wd, 'TakeDraftStoreNotice'), '', 'told once');
      await openTab(wd, 1);
      await wd.waitFor(async () => (await bodyText(wd)).includes('No drafts yet'), { what: 'the empty list says so' });
      await call(wd, 'SaveDraft', key, b64(doc), b64({ time: new Date().toDateString(), scheduleSelection: [] }));
      await call(wd, 'SaveDraft', 'ABCDE1234F_FORM_ITR5_26-27', b64({ ITR: { ITR5: {} } }), b64({ time: 'x' }));
    });
    await withApp(inst, async (wd) => {
      await wd.waitFor(async () => (await wd.execute('return location.hash')) === HOME, { what: 'home route' });
      assert.equal((await wd.findAll('#draft-store-notice')).length, 0, 'no notice after a clean start');
      await openTab(wd, 1);
      await wd.waitFor(async () => (await wd.findAll('.draft-card')).length === 1, { what: 'one draft card' });
      assert.equal(await wd.waitForText('.draft-card .pan'), 'ABCDE1234F');
      assert.equal(await wd.waitForText('.draft-card .name'), 'Asha Rao');
      assert.equal(await wd.waitForText('.draft-card h4'), 'ITR2');
      // One mis-click deletes nothing: Delete asks, and No keeps the draft.
      await wd.click(await wd.find('.draft-card .delete-draft'));
      assert.match(await wd.waitForText('#confirm-delete-text'), /Delete the ITR-2 draft of PAN ABCDE1234F/);
      await wd.click(await wd.find('#confirm-delete-no'));
      await wd.waitFor(async () => (await wd.findAll('#confirm-delete-dialog')).length === 0, { what: 'dialog closed' });
      assert.equal((await wd.findAll('.draft-card')).length, 1);
      assert.ok(key in JSON.parse(await call(wd, 'GetDrafts')));
      await wd.click(await wd.find('.draft-card .delete-draft'));
      await wd.click(await wd.waitFor(async () => (await wd.findAll('#confirm-delete-yes'))[0], { what: 'Yes' }));
      await wd.waitFor(async () => (await wd.findAll('.draft-card')).length === 0, { what: 'card gone' });
      const left = JSON.parse(await call(wd, 'GetDrafts'));
      // The draft of a form outside the installed group was not listed and stays.
      assert.deepEqual(Object.keys(left), ['ABCDE1234F_FORM_ITR5_26-27', 'ABCDE1234F_FORM_ITR5_26-27_Info']);
    });
  } finally {
    inst.cleanup();
  }
});

test('a store that lost its code file after it had one is reported as damaged and kept byte for byte', async () => {
  const inst = freshInstall({ env: 'development' });
  try {
    await withApp(inst, async (wd) => {
      await wd.waitFor(async () => (await wd.execute('return location.hash')) === HOME, { what: 'home route' });
      await call(wd, 'SaveDraft', 'ABCDE1234F_PREFILL_26', b64({ personalInfo: { pan: 'ABCDE1234F' } }), b64({ time: 'x' }));
    });
    const stored = readFileSync(join(inst.app, 'info.data'));
    rmSync(join(inst.app, 'info.data.mac'));
    await withApp(inst, async (wd) => {
      await wd.waitFor(async () => (await wd.execute('return location.hash')) === HOME, { what: 'home route' });
      const kept = readdirSync(inst.app).filter((f) => f.startsWith('info.data.damaged-'));
      assert.equal(kept.length, 1, 'kept aside at start');
      assert.deepEqual(readFileSync(join(inst.app, kept[0])), stored);
      assert.match(await wd.waitForText('#draft-store-notice'), /could not be read/);
      assert.equal(await call(wd, 'GetDrafts'), '{}');
    });
  } finally {
    inst.cleanup();
  }
});
