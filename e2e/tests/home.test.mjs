// The home page in the real window: saved drafts are listed after a restart,
// and Delete removes a draft from the page and from the host's store.
import { test } from 'node:test';
import assert from 'node:assert/strict';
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

test('a saved return draft is listed after a restart and Delete removes it', async () => {
  const inst = freshInstall({ env: 'development' });
  const key = 'ABCDE1234F_FORM_ITR2_26-27';
  const doc = { ITR: { ITR2: { PartA_GEN1: { PersonalInfo: { PAN: 'ABCDE1234F', AssesseeName: { FirstName: 'Asha', SurNameOrOrgName: 'Rao' } } } } } };
  try {
    await withApp(inst, async (wd) => {
      await wd.waitFor(async () => (await wd.execute('return location.hash')) === HOME, { what: 'home route' });
      await call(wd, 'SaveDraft', key, b64(doc), b64({ time: new Date().toDateString(), scheduleSelection: [] }));
      await call(wd, 'SaveDraft', 'ABCDE1234F_FORM_ITR5_26-27', b64({ ITR: { ITR5: {} } }), b64({ time: 'x' }));
    });
    await withApp(inst, async (wd) => {
      await wd.waitFor(async () => (await wd.execute('return location.hash')) === HOME, { what: 'home route' });
      await openTab(wd, 1);
      await wd.waitFor(async () => (await wd.findAll('.draft-card')).length === 1, { what: 'one draft card' });
      assert.equal(await wd.waitForText('.draft-card .pan'), 'ABCDE1234F');
      assert.equal(await wd.waitForText('.draft-card .name'), 'Asha Rao');
      assert.equal(await wd.waitForText('.draft-card h4'), 'ITR2');
      await wd.click(await wd.find('.draft-card .delete-draft'));
      await wd.waitFor(async () => (await wd.findAll('.draft-card')).length === 0, { what: 'card gone' });
      const left = JSON.parse(await call(wd, 'GetDrafts'));
      // The draft of a form outside the installed group was not listed and stays.
      assert.deepEqual(Object.keys(left), ['ABCDE1234F_FORM_ITR5_26-27', 'ABCDE1234F_FORM_ITR5_26-27_Info']);
    });
  } finally {
    inst.cleanup();
  }
});
