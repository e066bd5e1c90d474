// The DSC chain of e-verification through the fake signing service: token
// list, certificate list and signing, each leg's portal reply handed to the
// service unchanged. Needs the build that trusts the test authority
// (tools/test-signing-tls.sh builds it and runs these tests; make test calls it).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { freshInstall, withApp } from '../lib/harness.mjs';
import { everifyReplies, startFakePortal, submissionReply, useFilingReplies, validationReply } from '../fakes/portal.mjs';
import { startFakeSigningService, trustedByBuild } from '../fakes/signing-service.mjs';
import { NO_FORM, chooseNow, confirmAndFetchReceipt, present, seed, validateAccepted } from '../lib/portal-road.mjs';
import {
  WIZARD_ACK, certificateNames, clickWhenEnabled, enterWizard, handOver, openSigningForm, selectOption,
} from '../lib/wizard-steps.mjs';

const SKIP = !trustedByBuild() && 'needs a build that trusts the test authority (tools/test-signing-tls.sh)';

test('DSC: token list, certificate list and signing run in order through the signing service', { skip: SKIP }, async () => {
  const inst = freshInstall({ env: 'development' });
  const portal = await startFakePortal();
  const svc = await startFakeSigningService();
  const ev = everifyReplies(portal);
  for (const leg of ['ListToken', 'ListCertificate', 'PKCSSign']) svc.expect(leg, () => ev.prepared[leg]);
  try {
    await withApp(inst, async (wd) => {
      await enterWizard(wd, handOver(['verifyUsingDSC']));
      await openSigningForm(wd);
      await wd.waitFor(async () => (await wd.findAll('#dsc-token option[value="eToken-2"]')).length === 1, { what: 'tokens' });

      // A second token shows only its own certificates.
      await selectOption(wd, '#dsc-token', 'eToken-2');
      await wd.waitFor(async () => (await certificateNames(wd)) === '|OTHER (Class 2)', { what: 'certificates of token 2' });
      await selectOption(wd, '#dsc-token', 'eToken-1');
      await wd.waitFor(async () => (await certificateNames(wd)) === '|ASHA RAO (Class 3)', { what: 'certificates of token 1' });
      await selectOption(wd, '#dsc-certificate', '0');

      // The service's own refusal shows unchanged, and the password is gone.
      svc.reply('PKCSSign', { errorMessage: 'Incorrect token password' });
      await wd.type(await wd.find('#dsc-password'), 'wrong-pin');
      await clickWhenEnabled(wd, '#dsc-sign');
      assert.equal(await wd.waitForText('#dsc-error-bar'), 'Incorrect token password');
      assert.equal(await wd.execute("return document.querySelector('#dsc-password').value"), '');

      svc.reply('PKCSSign', { responseData: 'signed-PKCSSign' });
      await wd.type(await wd.find('#dsc-password'), 'right-pin');
      await clickWhenEnabled(wd, '#dsc-sign');
      await wd.waitFor(async () => (await wd.findAll('#file-itr-returns-home')).length === 1, { what: 'return page' });
      assert.equal(await wd.execute("return JSON.stringify(sessionStorage)").then((s) => s.includes('pin')), false);
    });
    assert.deepEqual(svc.requests.map((r) => r.leg), ['ListToken', 'ListCertificate', 'ListCertificate', 'PKCSSign', 'PKCSSign']);
    assert.ok(svc.requests.every((r) => !r.headers.cookie), 'no cookies to the signing service');
    assert.deepEqual(ev.calls, [
      'dsc:registration', 'dsc:expiry', 'dsc:signerType',
      'dsc:ListToken:first', 'dsc:ListToken:last',
      'dsc:ListCertificate:first', 'dsc:ListCertificate:last',
      'dsc:ListCertificate:first', 'dsc:ListCertificate:last',
      'dsc:PKCSSign:first',
      'dsc:PKCSSign:first', 'dsc:PKCSSign:last',
      'saveEntity:verifyDsc',
    ]);
    const withPassword = ev.bodies.filter((b) => 'tokenPass' in b);
    assert.equal(withPassword.length, 2, 'only the first signing legs carry the password');
    assert.deepEqual(ev.bodies.at(-1), {
      serviceName: 'verifyDsc', dscId: WIZARD_ACK, verifPan: 'ABCPR1234K', assessmntYr: '2026', moduleCode: 'ITR',
      selectionFlag: 'N', noOfDelay: '', delayCd: '', delayOthTxt: '', preLoginFlag: 'Y', panNumber: 'ABCPR1234K',
    });
  } finally {
    await svc.close();
    await portal.close();
    inst.cleanup();
  }
});


test('the filing road with DSC: validated, signed through the signing service, then submitted, with the receipt in Downloads', { skip: SKIP }, async (t) => {
  const VALIDATED = '100000000000041';
  const SUBMITTED = '200000000000041';
  const inst = freshInstall({ env: 'development' });
  const portal = await startFakePortal();
  const svc = await startFakeSigningService();
  const filing = useFilingReplies(portal, {
    validate: [validationReply({ arnNumber: VALIDATED })],
    submit: [submissionReply({ arnNumber: SUBMITTED })],
  });
  const ev = everifyReplies(portal, { ackNum: VALIDATED });
  for (const leg of ['ListToken', 'ListCertificate', 'PKCSSign']) svc.expect(leg, () => ev.prepared[leg]);
  try {
    await withApp(inst, async (wd) => {
      if (!(await seed(wd))) return t.skip(NO_FORM);
      await validateAccepted(wd);
      await chooseNow(wd);
      await openSigningForm(wd);
      await present(wd, '#dsc-token option[value="eToken-1"]');
      await selectOption(wd, '#dsc-token', 'eToken-1');
      await wd.waitFor(async () => (await certificateNames(wd)) === '|ASHA RAO (Class 3)', { what: 'certificates' });
      await selectOption(wd, '#dsc-certificate', '0');
      await wd.type(await wd.find('#dsc-password'), 'right-pin');
      await clickWhenEnabled(wd, '#dsc-sign');

      // Back on the submission page, which asks before it submits.
      await confirmAndFetchReceipt(wd, inst.downloads, SUBMITTED);
    });
    assert.deepEqual(svc.requests.map((r) => r.leg), ['ListToken', 'ListCertificate', 'PKCSSign']);
    const verified = portal.requests.findIndex((r) => r.body.includes('"verifyDsc"'));
    const submitted = filing.calls('submit');
    assert.ok(verified >= 0, 'the signature was recorded');
    assert.equal(submitted.length, 1);
    assert.ok(submitted[0].at > verified, 'submitted after the verification');
    assert.equal(submitted[0].json.header.ackNum, VALIDATED);
    assert.equal(JSON.parse(portal.requests[verified].body).dscId, VALIDATED);
  } finally {
    await svc.close();
    await portal.close();
    inst.cleanup();
  }
});
