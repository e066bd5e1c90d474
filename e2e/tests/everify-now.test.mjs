// The filing road through e-verify now in the real window against the fake
// portal: validated, verified in the wizard with an Aadhaar OTP, submitted
// after the confirmation, and the acknowledgement in Downloads; the DSC method
// with the signing service unreachable submits nothing; pay now opens the
// portal's payment page in the default browser.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { chmodSync, existsSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { freshInstall, withApp, sleep } from '../lib/harness.mjs';
import settings from '../lib/settings.mjs';
import { everifyReplies, startFakePortal, submissionReply, useFilingReplies, validationReply } from '../fakes/portal.mjs';
import { trustedByBuild } from '../fakes/signing-service.mjs';
import {
  NO_FORM, SHARED, chooseNow, clickWhenThere, confirmAndFetchReceipt, go, present, seed, stateIs, validateAccepted,
} from '../lib/portal-road.mjs';
import { enterAadhaarOtp, openAadhaarOtp, openSigningForm, toastText } from '../lib/wizard-steps.mjs';

test('e-verify now with an Aadhaar OTP: verified, confirmed, submitted once, and the receipt in Downloads', async (t) => {
  const VALIDATED = '100000000000031';
  const SUBMITTED = '200000000000031';
  const inst = freshInstall({ env: 'development' });
  const portal = await startFakePortal();
  const filing = useFilingReplies(portal, {
    validate: [validationReply({ arnNumber: VALIDATED })],
    submit: [submissionReply({ arnNumber: SUBMITTED })],
  });
  const ev = everifyReplies(portal, { otp: '482913', ackNum: VALIDATED });
  try {
    await withApp(inst, async (wd) => {
      if (!(await seed(wd))) return t.skip(NO_FORM);
      await validateAccepted(wd);
      await chooseNow(wd);
      assert.equal(await wd.waitForText('#ev-itr'), 'ITR-1');
      // Back in the wizard leads to the verification choice, and in again.
      await clickWhenThere(wd, '#ev-back');
      await present(wd, '#complete-verification');
      await chooseNow(wd);
      assert.equal(filing.calls('submit').length, 0, 'nothing submitted before the verification');
      await openAadhaarOtp(wd);
      await enterAadhaarOtp(wd, '482913');

      // The wizard hands back to the submission page, which asks first.
      await present(wd, '#confirm-submission');
      assert.equal(filing.calls('submit').length, 0, 'nothing submitted before the confirmation');
      await confirmAndFetchReceipt(wd, inst.downloads, SUBMITTED);

      // Coming back to the submission page does not send the return again.
      await go(wd, SHARED + 'fo-submit-level-validation');
      await stateIs(wd, '#submit-level-validation', 'accepted');
    });
    const validateAt = portal.requests.findIndex((r) => r.body.includes('"verifyOtpUsingAadhar"') && r.path.endsWith('/validateOTP'));
    const validated = JSON.parse(portal.requests[validateAt].body);
    assert.equal(validated.ackNum, VALIDATED);
    assert.equal(validated.otp, '482913');
    const submitted = filing.calls('submit');
    assert.equal(submitted.length, 1);
    assert.ok(submitted[0].at > validateAt, 'submitted after the verification');
    assert.equal(submitted[0].json.header.ackNum, VALIDATED);
    assert.deepEqual(filing.calls('ackPdf').map((c) => c.json.ackNum), [SUBMITTED]);
    assert.equal(filing.calls('verifySave').length, 0, 'e-verify now records no later mode');
    assert.ok(ev.calls.includes('validateOTP:verifyOtpUsingAadhar'));
  } finally {
    await portal.close();
    inst.cleanup();
  }
});

test('e-verify now with DSC and the signing service unreachable: the error shows and nothing is submitted', { skip: trustedByBuild() && 'this build trusts the test authority' }, async (t) => {
  const inst = freshInstall({ env: 'development' });
  const portal = await startFakePortal();
  const filing = useFilingReplies(portal, { validate: [validationReply({ arnNumber: '100000000000032' })] });
  const ev = everifyReplies(portal, { ackNum: '100000000000032' });
  try {
    await withApp(inst, async (wd) => {
      if (!(await seed(wd))) return t.skip(NO_FORM);
      await validateAccepted(wd);
      await chooseNow(wd);
      await openSigningForm(wd);
      assert.equal(await toastText(wd), 'Something went wrong, please try again after sometime');
      await sleep(500);
      assert.equal((await wd.findAll('#data-sign')).length, 1, 'the form stays');
      assert.equal((await wd.findAll('#verify-busy')).length, 0, 'the busy indicator has closed');
      assert.equal((await wd.findAll('#submit-level-validation')).length, 0);
    });
    assert.deepEqual(ev.calls.slice(-1), ['dsc:ListToken:first']);
    assert.equal(filing.calls('submit').length, 0, 'nothing submitted');
    assert.ok(!portal.requests.some((r) => r.body.includes('"verifyDsc"')), 'nothing verified');
  } finally {
    await portal.close();
    inst.cleanup();
  }
});

test('pay now opens the portal payment page in the default browser, each Continue once, the notice staying open', async (t) => {
  const inst = freshInstall({ env: 'development' });
  const record = join(inst.dir, 'opened.txt');
  const opener = join(inst.dir, 'opener.sh');
  writeFileSync(opener, `#!/bin/sh\nprintf '%s\\n' "$1" >> '${record}'\n`);
  chmodSync(opener, 0o755);
  const portal = await startFakePortal();
  try {
    await withApp(inst, async (wd) => {
      if (!(await seed(wd))) return t.skip(NO_FORM);
      await go(wd, SHARED + 'fo-e-pay-later');
      await clickWhenThere(wd, '#pay-now');
      await clickWhenThere(wd, '#pay-now-continue');
      await wd.waitFor(async () => existsSync(record), { what: 'the browser opened' });
      await clickWhenThere(wd, '#pay-now-continue');
      await wd.waitFor(async () => readFileSync(record, 'utf8').split('\n').filter(Boolean).length === 2, { what: 'opened twice' });
      assert.equal((await wd.findAll('#e-pay-now-redirect')).length, 1, 'the notice stays open');
      await clickWhenThere(wd, '#pay-now-cancel');
      await wd.waitFor(async () => (await wd.findAll('#e-pay-now-redirect')).length === 0, { what: 'notice closed' });
    }, { env: { ORVANE_URL_OPENER: opener } });
    const page = `${settings.portalBaseURL.prod}/foservices/#/e-pay-tax-prelogin/user-details`;
    assert.equal(readFileSync(record, 'utf8'), `${page}\n${page}\n`);
  } finally {
    await portal.close();
    inst.cleanup();
  }
});
