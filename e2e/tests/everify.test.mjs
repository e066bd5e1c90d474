// The e-verification wizard in the real window against the fake portal and
// the fake signing service. The hand-over record that the engine's
// verification choice would write is seeded into the window's session here.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { freshInstall, withApp, sleep } from '../lib/harness.mjs';
import { everifyReplies, startFakePortal } from '../fakes/portal.mjs';
import { startFakeSigningService, trustedByBuild } from '../fakes/signing-service.mjs';

const HOME = '#/foreturns-ay26/fo-file-itr-return-home';
// Where the wizard returns after a verification; the home page stands in for
// the submission page so that the wizard's own part is checked on its own.
const RETURN_URL = '/foreturns-ay26/fo-file-itr-return-home';
const ACK = '123456789012345';

const handOver = (options) => ({
  dscId: ACK,
  ackNum: ACK,
  returnUrl: RETURN_URL,
  loggedInPan: 'ABCPR1234K',
  verifPan: 'ABCPR1234K',
  name: 'ITR-1',
  assmentYear: '2026',
  moduleCode: 'ITR',
  formCd: '1',
  selectionFlag: 'N',
  optionsRequired: options,
  mobNo: '9876543210',
  emailId: 'asha@example.in',
  contactPan: '',
  foreignEmailId: '',
  ipAddress: '',
  role: '',
  userName: 'ASHA RAO',
  backButtonUrl: '/foreturns-ay26/fo-file-itr-return-home',
});

async function enterWizard(wd, record) {
  await wd.waitFor(async () => (await wd.execute('return location.hash')) === HOME, { what: 'home route' });
  await wd.execute("sessionStorage.setItem('orvaneVerify.handOver', arguments[0]); location.hash = '#/eVerify';", [JSON.stringify(record)]);
  await wd.waitFor(async () => (await wd.findAll('#verification-options')).length === 1, { what: 'options step' });
}

const clickWhenEnabled = async (wd, css) => {
  const el = await wd.waitFor(async () => {
    const els = await wd.findAll(`${css}:not([disabled])`);
    return els[0];
  }, { what: `${css} enabled` });
  await wd.click(el);
};

async function typeBoxes(wd, css, digits) {
  await wd.execute(
    `for (const b of document.querySelectorAll(arguments[0])) { b.value = ''; b.dispatchEvent(new Event('input')); }`,
    [css],
  );
  const boxes = await wd.findAll(css);
  for (let i = 0; i < 6; i++) await wd.type(boxes[i], digits[i]);
}

const toastText = (wd) => wd.waitForText('.verify-toast-text');
const selectOption = (wd, css, value) =>
  wd.execute(`const s = document.querySelector(arguments[0]); s.value = arguments[1]; s.dispatchEvent(new Event('change'));`, [css, value]);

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
  await wd.click(await wd.find('#method-verifyUsingDSC'));
  await clickWhenEnabled(wd, '#ev-continue');
  await wd.waitFor(async () => (await wd.findAll('#dsc-consent')).length === 1, { what: 'DSC consent' });
  await wd.click(await wd.find('#dsc-instruction'));
  await clickWhenEnabled(wd, '#dsc-continue');
  await wd.waitFor(async () => (await wd.findAll('#data-sign')).length === 1, { what: 'signing form' });
}

test('DSC: token list, certificate list and signing run in order through the signing service', { skip: !trustedByBuild() && 'needs a build that trusts the test authority (tools/test-signing-tls.sh)' }, async () => {
  const inst = freshInstall({ env: 'development' });
  const portal = await startFakePortal();
  const svc = await startFakeSigningService();
  const ev = everifyReplies(portal);
  for (const leg of ['ListToken', 'ListCertificate', 'PKCSSign']) svc.expect(leg, () => ev.prepared[leg]);
  try {
    await withApp(inst, async (wd) => {
      await toSigningForm(wd, handOver(['verifyUsingDSC']));
      await wd.waitFor(async () => (await wd.findAll('#dsc-token option[value="eToken-2"]')).length === 1, { what: 'tokens' });

      // A second token shows only its own certificates.
      await selectOption(wd, '#dsc-token', 'eToken-2');
      await wd.waitFor(async () => (await wd.execute("return [...document.querySelectorAll('#dsc-certificate option')].map(o => o.textContent.trim()).join('|')")) === '|OTHER (Class 2)', { what: 'certificates of token 2' });
      await selectOption(wd, '#dsc-token', 'eToken-1');
      await wd.waitFor(async () => (await wd.execute("return [...document.querySelectorAll('#dsc-certificate option')].map(o => o.textContent.trim()).join('|')")) === '|ASHA RAO (Class 3)', { what: 'certificates of token 1' });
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
      serviceName: 'verifyDsc', dscId: ACK, verifPan: 'ABCPR1234K', assessmntYr: '2026', moduleCode: 'ITR',
      selectionFlag: 'N', noOfDelay: '', delayCd: '', delayOthTxt: '', preLoginFlag: 'Y', panNumber: 'ABCPR1234K',
    });
  } finally {
    await svc.close();
    await portal.close();
    inst.cleanup();
  }
});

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
