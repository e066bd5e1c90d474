// Imports in the real window: a return file is kept as a draft at once, listed
// under drafts and opened in its form by Edit; a pre-fill file is shown and
// kept as the pre-fill draft.
import { test } from 'node:test';
import { mkdirSync, rmSync } from 'node:fs';
import { join } from 'node:path';
import assert from 'node:assert/strict';
import { freshInstall, withApp } from '../lib/harness.mjs';
import { HOME, atRoute, chooseFile as choose, chooseMode, click, enabled, openTab } from '../lib/pages.mjs';

const PAN = 'ABCDE1234F';

const itr1 = {
  ITR: { ITR1: {
    CreationInfo: { SWVersionNo: '1.0' },
    Form_ITR1: { FormName: 'ITR-1', AssessmentYear: '2026' },
    PersonalInfo: { PAN, AssesseeName: { FirstName: 'Asha', SurNameOrOrgName: 'Rao' } },
  } },
};

test('an imported return file is listed under drafts and Edit opens its form in the import mode', async () => {
  const inst = freshInstall({ env: 'development' });
  try {
    await withApp(inst, async (wd) => {
      await chooseMode(wd, 'import_json');
      await atRoute(wd, '/fo-upload-itr-json');
      await choose(wd, '#itr-json-file', 'broken.json', '{"ITR":');
      assert.match(await wd.waitForText('#import-error'), /not a JSON file/);
      // Each refusal says what is wrong, once.
      const other = JSON.parse(JSON.stringify(itr1));
      other.ITR.ITR1.Form_ITR1.AssessmentYear = '2025';
      for (const [name, text, said] of [
        ['itr5.json', JSON.stringify({ ITR: { ITR5: { Form_ITR5: { AssessmentYear: '2026' } } } }), /form this program does not prepare/],
        ['old.json', JSON.stringify(other), /another assessment year/],
        ['prefill.json', JSON.stringify({ personalInfo: { pan: PAN } }), /holds pre-filled data, not a return/],
        ['list.json', '[]', /is empty/],
        ['null.json', 'null', /is empty/],
      ]) {
        await choose(wd, '#itr-json-file', name, text);
        await wd.waitFor(async () => said.test(await wd.waitForText('#import-error')), { what: `${name} refused` });
        assert.doesNotMatch(await wd.waitForText('#import-error'), /Error/);
      }
      await choose(wd, '#itr-json-file', 'itr1.json', JSON.stringify(itr1));
      assert.match(await wd.waitForText('#import-success'), /Imported online downloaded draft JSON file successfully/);
      await enabled(wd, '#import-proceed');
    });
    await withApp(inst, async (wd) => {
      await atRoute(wd, HOME);
      await openTab(wd, 1);
      await wd.waitFor(async () => (await wd.findAll('.draft-card')).length === 1, { what: 'one draft card' });
      assert.equal(await wd.waitForText('.draft-card .pan'), PAN);
      assert.equal(await wd.waitForText('.draft-card .name'), 'Asha Rao');
      await click(wd, '.draft-card .edit-draft');
      await atRoute(wd, '/fo-orvane-form1/fo-schedules-summary');
    });
  } finally {
    inst.cleanup();
  }
});

// From the start page to the pre-fill import, the PAN typed as a person types it.
async function toPrefillImport(wd) {
  await chooseMode(wd, 'import_prefill');
  await atRoute(wd, '/fo-prefill-pan-ay');
  await wd.type(await wd.find('#prefill-pan'), PAN);
  await wd.execute('document.querySelector("#prefill-pan").blur()');
  await enabled(wd, '#prefill-proceed');
  await click(wd, '#prefill-proceed');
  await atRoute(wd, '/fo-upload-prefill-json');
}

test('an imported pre-fill file of the entered PAN is shown and kept as its draft; another PAN raises the mismatch', async () => {
  const inst = freshInstall({ env: 'development' });
  const doc = { personalInfo: { pan: PAN, assesseeName: { firstName: 'Asha', middleName: 'K', surNameOrOrgName: 'Rao' } } };
  try {
    await withApp(inst, async (wd) => {
      await toPrefillImport(wd);
      await choose(wd, '#prefill-json-file', 'other.json', JSON.stringify({ personalInfo: { pan: 'ZZZZZ9999Z' } }));
      await wd.waitForText('#pan-mismatch-dialog');
      assert.match(await wd.waitForText('#pan-mismatch-dialog'), /PAN mismatch!/);
      await click(wd, '#pan-mismatch-close');
      await wd.waitFor(async () => (await wd.findAll('#pan-mismatch-dialog')).length === 0, { what: 'dialog closed' });
      await choose(wd, '#prefill-json-file', 'mine.json', JSON.stringify(doc));
      assert.match(await wd.waitForText('#prefill-import-success'), /Imported prefill JSON file successfully/);
      await enabled(wd, '#prefill-import-proceed');
      await click(wd, '#prefill-import-proceed');
      await atRoute(wd, '/fo-prefilled-data-display');
      assert.equal(await wd.waitForText('#prefill-display-pan'), PAN);
      assert.equal(await wd.waitForText('#prefill-display-name'), 'Asha K Rao');
      assert.equal(await wd.waitForText('#prefill-display-mode'), 'The imported pre-filled json');
    });
    await withApp(inst, async (wd) => {
      await atRoute(wd, HOME);
      await openTab(wd, 2);
      await wd.waitFor(async () => (await wd.findAll('.prefill-card')).length === 1, { what: 'one pre-fill card' });
      assert.equal(await wd.waitForText('.prefill-card .pan'), PAN);
    });
  } finally {
    inst.cleanup();
  }
});

test('a pre-fill the store cannot keep is no success, and a restart shows the store as it was', async () => {
  const inst = freshInstall({ env: 'development' });
  const doc = { personalInfo: { pan: PAN, assesseeName: { firstName: 'Asha', surNameOrOrgName: 'Rao' } } };
  // A folder where the store's code file goes: no save can be written, whoever runs the program.
  const blocker = join(inst.app, 'info.data.mac');
  try {
    mkdirSync(join(blocker, 'x'), { recursive: true });
    await withApp(inst, async (wd) => {
      await toPrefillImport(wd);
      await choose(wd, '#prefill-json-file', 'mine.json', JSON.stringify(doc));
      assert.match(await wd.waitForText('#prefill-import-error'), /could not be saved, so nothing was imported/);
      assert.equal((await wd.findAll('#prefill-import-success')).length, 0);
      assert.equal(await wd.execute('return document.querySelector("#prefill-import-proceed").disabled'), true);
    });
    rmSync(blocker, { recursive: true, force: true });
    await withApp(inst, async (wd) => {
      await atRoute(wd, HOME);
      await openTab(wd, 2);
      assert.equal((await wd.findAll('.prefill-card')).length, 0);
    });
  } finally {
    inst.cleanup();
  }
});
