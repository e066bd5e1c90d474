// A finished return at the fake portal in the real window: validated with an
// error shown, then accepted; e-verify later and ITR-V record the choice and
// submit; the portal's ITR-V lands in Downloads. The session is seeded here:
// a portal login through the relay and a return imported on the import page.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { freshInstall, withApp } from '../lib/harness.mjs';
import {
  startFakePortal, useFilingReplies, validationReply, submissionReply, modeRecordedReply,
} from '../fakes/portal.mjs';
import { PAN, SHARED, NO_FORM, go, hashIs, clickWhenThere, stateIs, seed, validateAccepted } from '../lib/portal-road.mjs';

let portal;
before(async () => { portal = await startFakePortal(); });
after(async () => { await portal?.close(); });

async function chooseLater(wd, choice) {
  await clickWhenThere(wd, choice);
  await clickWhenThere(wd, '#later-continue');
  await wd.waitFor(async () => (await wd.findAll('#everify-30-days')).length === 0, { what: '30-day notice closed' });
  await clickWhenThere(wd, '#verification-continue:not([disabled])');
  await clickWhenThere(wd, '#confirm-submit');
}

async function downloadItrv(wd, downloads, ack) {
  await clickWhenThere(wd, '#download-itrv');
  const file = join(downloads, `ITR-V_${PAN}_2026_${ack}.pdf`);
  await wd.waitFor(async () => existsSync(file), { what: file });
  assert.match(readFileSync(file, 'latin1'), /^%PDF-1\.4/);
}

test('validated with an error shown, then accepted; e-verify later records the choice, submits once and fetches the ITR-V', async (t) => {
  portal.clear();
  const filing = useFilingReplies(portal, {
    validate: [
      validationReply({ errors: [{ errCd: 'EF500130', errDesc: '', errFld: 'PersonalInfo.PAN', errCtg: 'A' }], arnNumber: 'X', zeplSequenceNo: '777000111222333' }),
      validationReply({ arnNumber: '100000000000011' }),
    ],
    submit: [submissionReply({ arnNumber: '200000000000011' })],
  });
  const inst = freshInstall({ env: 'development' });
  try {
    await withApp(inst, async (wd) => {
      if (!(await seed(wd))) return t.skip(NO_FORM);
      await go(wd, SHARED + 'fo-upload-level-validation');
      await stateIs(wd, '#upload-level-validation', 'rejected');
      const text = await wd.waitForText('#category-a-errors .error-description');
      assert.match(text, /Assessment Year 2026/);
      assert.match(text, /777000111222333/);
      assert.equal((await wd.findAll('#proceed-to-verification')).length, 0);
      const first = filing.calls('validate')[0].json;
      assert.deepEqual(Object.keys(first.header), ['formName', 'mimeType', 'entityType', 'entityNum', 'ay', 'createdBy', 'filingTypeCd',
        'filingMode', 'incomeTaxSecCd', 'formCode', 'submittedBy', 'confirmedFlag']);
      assert.equal(first.header.formName, 'ITR-1');
      assert.equal(first.header.entityNum, PAN);
      assert.equal(first.header.filingTypeCd, 'O');
      assert.ok(JSON.parse(first.formData).ITR.ITR1.CreationInfo.Digest.length > 10, 'sealed return');

      // Each entry validates again: back to the preview and in once more.
      await clickWhenThere(wd, '#validation-back');
      await hashIs(wd, 'fo-pdf-preview');
      await validateAccepted(wd);
      assert.equal(filing.calls('dsc')[0].json.ackNum, '100000000000011');

      await chooseLater(wd, '#choice-later');
      await stateIs(wd, '#submit-level-validation', 'accepted');
      const saved = filing.calls('verifySave');
      assert.equal(saved.length, 1);
      assert.equal(saved[0].json.serviceName, 'everifyLater');
      assert.equal(saved[0].json.ackNum, '100000000000011');
      const submitted = filing.calls('submit');
      assert.equal(submitted.length, 1);
      assert.equal(submitted[0].json.header.ackNum, '100000000000011');
      assert.ok(saved[0].at < submitted[0].at, 'the choice is recorded before the submission');

      await clickWhenThere(wd, '#submission-proceed');
      await wd.waitFor(async () => (await wd.findAll('#e-verify-later')).length === 1, { what: 'e-verify later page' });
      await downloadItrv(wd, inst.downloads, '200000000000011');

      // Coming back to the submission page does not send the same return again.
      await go(wd, SHARED + 'fo-complete-verification');
      await wd.waitFor(async () => (await wd.findAll('#complete-verification')).length === 1, { what: 'verification choice again' });
      await go(wd, SHARED + 'fo-submit-level-validation');
      await stateIs(wd, '#submit-level-validation', 'accepted');
      assert.equal(filing.calls('submit').length, 1);
    });
  } finally {
    inst.cleanup();
  }
});

test('ITR-V records its choice; a failed submission is retried and submits', async (t) => {
  portal.clear();
  const filing = useFilingReplies(portal, {
    validate: [validationReply({ arnNumber: '100000000000022' })],
    verifySave: [modeRecordedReply()],
    submit: [{ status: 500, body: 'down' }, submissionReply({ arnNumber: '200000000000022' })],
  });
  const inst = freshInstall({ env: 'development' });
  try {
    await withApp(inst, async (wd) => {
      if (!(await seed(wd))) return t.skip(NO_FORM);
      await validateAccepted(wd);
      await chooseLater(wd, '#choice-itrv');
      await stateIs(wd, '#submit-level-validation', 'failed');
      assert.equal((await wd.findAll('#submission-proceed')).length, 0);
      await clickWhenThere(wd, '#submission-back');
      await wd.waitFor(async () => (await wd.findAll('#complete-verification')).length === 1, { what: 'verification choice' });
      await chooseLater(wd, '#choice-itrv');
      await stateIs(wd, '#submit-level-validation', 'accepted');
      const saved = filing.calls('verifySave').map((c) => c.json);
      assert.deepEqual(saved.map((s) => s.serviceName), ['verifyThroughITRV', 'verifyThroughITRV']);
      assert.equal(saved[0].selectionFlag, undefined);
      assert.deepEqual(filing.calls('submit').map((c) => c.json.header.ackNum), ['100000000000022', '100000000000022']);
      await clickWhenThere(wd, '#submission-proceed');
      await wd.waitFor(async () => (await wd.findAll('#verify-via-itrv')).length === 1, { what: 'ITR-V page' });
      await downloadItrv(wd, inst.downloads, '200000000000022');
    });
  } finally {
    inst.cleanup();
  }
});
