// The e-verification wizard in the real window against the fake portal. The
// hand-over record that the engine's verification choice would write is
// seeded into the window's session here. The DSC chain through the fake
// signing service is in signing-dsc-chain.test.mjs.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { freshInstall, withApp, sleep } from '../lib/harness.mjs';
import { everifyReplies, startFakePortal } from '../fakes/portal.mjs';
import {
  WIZARD_ACK, clickWhenEnabled, enterWizard, handOver, openSigningForm, toastText, typeBoxes,
} from '../lib/wizard-steps.mjs';

const ACK = WIZARD_ACK;

test('Aadhaar OTP: link check, OTP, a wrong OTP retried, then back to the return page', async () => {
  const inst = freshInstall({ env: 'development' });
  const portal = await startFakePortal();
  const ev = everifyReplies(portal, { otp: '482913' });
  try {
    await withApp(inst, async (wd) => {
      await enterWizard(wd, handOver(['verifyUsingNewOTP', 'verifyUsingDSC', 'verifyUsingNetBanking', 'alreadyEVCGenerated']));
      assert.equal(await wd.waitForText('#ev-pan'), 'ABCPR1234K');
      assert.equal(await wd.waitForText('#ev-act'), 'Income Tax Act 1961');
      // Without a portal login net banking is not offered.
      assert.equal((await wd.findAll('#method-verifyUsingNetBanking')).length, 0);
      assert.equal((await wd.findAll('#method-verifyUsingDSC')).length, 1);

      await wd.click(await wd.find('#method-verifyUsingNewOTP'));
      await clickWhenEnabled(wd, '#ev-continue');
      await wd.waitFor(async () => (await wd.findAll('#otp-generate-dialog')).length === 1, { what: 'generation dialog' });
      assert.equal((await wd.findAll('#otp-generate:not([disabled])')).length, 0, 'no consent, no OTP');
      await wd.click(await wd.find('#aadhaar-consent'));
      await clickWhenEnabled(wd, '#otp-generate');
      await wd.waitFor(async () => (await wd.findAll('#otp-dialog')).length === 1, { what: 'OTP dialog' });

      // Five digits keep Validate disabled.
      const boxes = await wd.findAll('#new-otp input.otp-box');
      for (let i = 0; i < 5; i++) await wd.type(boxes[i], '1');
      assert.equal((await wd.findAll('#otp-validate:not([disabled])')).length, 0);
      assert.equal(await wd.execute("return document.querySelector('#new-otp input').type"), 'password');

      await typeBoxes(wd, '#new-otp input.otp-box', '111111');
      await clickWhenEnabled(wd, '#otp-validate');
      assert.match(await wd.waitForText('#otp-error'), /within 30 days/);
      assert.equal((await wd.findAll('#otp-dialog')).length, 1, 'the dialog stays open');

      await typeBoxes(wd, '#new-otp input.otp-box', '482913');
      await clickWhenEnabled(wd, '#otp-validate');
      await wd.waitFor(async () => (await wd.findAll('#file-itr-returns-home')).length === 1, { what: 'return page' });
      assert.equal(await wd.execute('return location.hash'), '#/eVerify', 'the address shown stays');
      assert.equal(await wd.execute("return sessionStorage.getItem('orvaneVerify.handOver')"), null, 'hand-over cleared');
    });
    assert.deepEqual(ev.calls, [
      'getEntity:verifyOtpUsingAadhar',
      'saveEntity:verifyOtpUsingAadhar',
      'validateOTP:verifyOtpUsingAadhar',
      'validateOTP:verifyOtpUsingAadhar',
    ]);
    const validate = ev.bodies.at(-1);
    assert.deepEqual(Object.keys(validate), [
      'serviceName', 'verifPan', 'otp', 'assessmntYr', 'ackNum', 'moduleCode', 'otpGenerationSource', 'selectionFlag',
      'formCd', 'aadhaarTxnId', 'preLoginFlag', 'panNumber',
    ]);
    assert.equal(validate.aadhaarTxnId, 'AADHAAR-TXN-1');
    assert.equal(validate.preLoginFlag, 'Y');
    const calls = portal.requests.filter((r) => r.path.includes('verificationservices'));
    assert.ok(calls.every((r) => !r.path.includes('/auth/') && !r.headers.cookie), 'no login: public paths, no cookies');
    const withAck = calls.filter((r) => JSON.parse(r.body).ackNum);
    assert.equal(withAck.length, 2);
    assert.ok(withAck.every((r) => r.headers.acknum === ACK), 'the acknowledgement number rides along');
  } finally {
    await portal.close();
    inst.cleanup();
  }
});

async function toSigningForm(wd, record) {
  await enterWizard(wd, record);
  await openSigningForm(wd);
}

test('DSC with the signing service down: the error shows and nothing is verified or submitted', async () => {
  const inst = freshInstall({ env: 'development' });
  const portal = await startFakePortal();
  const ev = everifyReplies(portal);
  try {
    await withApp(inst, async (wd) => {
      await toSigningForm(wd, handOver(['verifyUsingDSC']));
      assert.equal(await toastText(wd), 'Something went wrong, please try again after sometime');
      await sleep(500);
      assert.equal((await wd.findAll('#data-sign')).length, 1, 'the form stays');
      assert.equal((await wd.findAll('#verify-busy')).length, 0, 'the busy indicator has closed');
      assert.equal(await wd.execute('return document.querySelectorAll("#dsc-token option").length'), 1, 'no tokens');
    });
    assert.deepEqual(ev.calls, ['dsc:registration', 'dsc:expiry', 'dsc:signerType', 'dsc:ListToken:first']);
    assert.ok(!portal.requests.some((r) => /submit|verifyDsc/.test(r.path + r.body)), 'nothing submitted');
  } finally {
    await portal.close();
    inst.cleanup();
  }
});
