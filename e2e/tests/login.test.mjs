// The portal login in the real window against the fake portal: user id,
// password and OTP (with Cancel and Resend OTP on the way), the session cookie reaching the pre-fill download, the
// pre-fill draft after a restart, and the password attempts.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { freshInstall, withApp } from '../lib/harness.mjs';
import { HOME, atRoute, chooseMode, click, enabled, hash, openTab, type } from '../lib/pages.mjs';
import { startFakePortal, SESSION_COOKIE } from '../fakes/portal.mjs';
import { scriptLogin } from '../fakes/portal-login.mjs';

const PAN = 'ABCDE1234F';

// Home, File Return, download mode, PAN and year, then the user-id page.
async function toUserIdPage(wd, pan = PAN) {
  await chooseMode(wd, 'download_prefill');
  await atRoute(wd, '/fo-prefill-pan-ay');
  await type(wd, '#prefill-pan', pan.toLowerCase());
  await wd.execute('document.querySelector("#prefill-pan").blur()');
  await enabled(wd, '#prefill-proceed');
  await click(wd, '#prefill-proceed');
  await atRoute(wd, '/fo-login-userId');
}

async function toPasswordPage(wd) {
  await toUserIdPage(wd);
  await enabled(wd, '#login-continue');
  await click(wd, '#login-continue');
  await atRoute(wd, '/fo-login-password');
  await click(wd, '#secure-access-confirm input');
}

async function enterPassword(wd, password) {
  await type(wd, '#login-password', password);
  await wd.execute('document.querySelector("#login-password").blur()');
  await enabled(wd, '#password-continue');
  await click(wd, '#password-continue');
}

test('log in with user id, password and OTP; the login cookie reaches the pre-fill; its draft is listed after a restart', async () => {
  const inst = freshInstall({ env: 'development' });
  const portal = await startFakePortal();
  const login = scriptLogin(portal, { users: { [PAN]: { password: 'Secret#1', otp: '246810' } } });
  try {
    await withApp(inst, async (wd) => {
      await toPasswordPage(wd);
      assert.equal(await wd.waitForText('#secure-access-message'), 'Blue river');
      await enterPassword(wd, 'Secret#1');
      await atRoute(wd, '/fo-select-mode-for-otp');
      assert.match(await wd.waitForText('#otp-channel-note'), /98xxxxxx10 and email ID axxa@example\.in/);
      await click(wd, '#otp-channel-continue');
      await atRoute(wd, '/fo-login-otp');
      // Cancel goes back to the channel page; the next channel request still carries the echo.
      await click(wd, '#otp-cancel');
      await atRoute(wd, '/fo-select-mode-for-otp');
      await click(wd, '#otp-channel-continue');
      await atRoute(wd, '/fo-login-otp');
      await click(wd, '#otp-resend');
      await wd.waitFor(async () => login.steps.filter((s) => s === 'channel').length === 3, { what: 'Resend OTP sent' });
      await wd.waitFor(async () => (await wd.findAll('.cdk-overlay-pane')).length === 0, { what: 'busy dialog closed' });
      assert.match(await wd.waitForText('#otp-countdown'), /OTP expires in (10 : 00|09 : 5\d)/);
      const boxes = await wd.waitFor(async () => {
        const all = await wd.findAll('#otp-boxes input.otp-input');
        return all.length === 6 && all;
      }, { what: 'six OTP boxes' });
      for (const [i, d] of [...'246810'].entries()) await wd.type(boxes[i], d);
      await enabled(wd, '#otp-verify');
      await click(wd, '#otp-verify');
      await atRoute(wd, '/fo-prefilled-data-display');
      assert.equal(await wd.waitForText('#prefill-display-pan'), PAN);
      assert.equal(await wd.waitForText('#prefill-display-name'), 'Asha Rao');
      assert.match(await wd.waitForText('#prefill-display-date'), /^\d{1,2}-[A-Z][a-z]{2,3}-\d{4}$/);
    });
    assert.deepEqual(login.steps, ['userId', 'password', 'channel', 'channel', 'channel', 'otp']);
    const bodies = portal.requests.filter((r) => r.path === login.paths.login).map((r) => JSON.parse(r.body));
    assert.deepEqual(Object.keys(bodies[0]), ['serviceName', 'entity']);
    assert.equal(bodies[0].entity, PAN);
    assert.equal(bodies[1].pass, Buffer.from('Secret#1').toString('base64'));
    for (const i of [2, 3, 4]) assert.equal(bodies[i].pass, bodies[1].pass, `channel request ${i - 1} copies the echo back`);
    assert.ok(!('pass' in bodies[5]), 'the OTP request carries no password');
    assert.equal(bodies[5].reqId, 'REQ1');
    const get = portal.requests.find((r) => r.path === login.paths.prefill);
    assert.ok(get, 'a pre-fill request was sent');
    assert.match(get.headers.cookie || '', new RegExp(`${SESSION_COOKIE}=login1`));
    const body = JSON.parse(get.body);
    assert.deepEqual(Object.keys(body), ['assessmentYear', 'pan', 'traceId', 'loggedInUserId']);
    assert.deepEqual([body.assessmentYear, body.pan, body.loggedInUserId], ['2026', PAN, PAN]);
    assert.match(body.traceId, /^\d{1,11}$/);

    await withApp(inst, async (wd) => {
      await atRoute(wd, HOME);
      await openTab(wd, 2);
      await wd.waitFor(async () => (await wd.findAll('.prefill-card')).length === 1, { what: 'one pre-fill card' });
      assert.equal(await wd.waitForText('.prefill-card .pan'), PAN);
      const keys = JSON.parse(await wd.executeAsync(
        'const done = arguments[0]; window.orvane.App.GetDrafts().then(done);'));
      assert.ok(`${PAN}_PREFILL_26` in keys);
      // Nothing of the password is kept in a draft.
      assert.ok(!JSON.stringify(keys).includes(Buffer.from('Secret#1').toString('base64')));
    });
  } finally {
    await portal.close();
    inst.cleanup();
  }
});

test('a wrong password shows the message; the sixth opens the attempts dialog and nothing more is sent', async () => {
  const inst = freshInstall({ env: 'development' });
  const portal = await startFakePortal();
  const login = scriptLogin(portal, { users: { [PAN]: { password: 'right' } } });
  try {
    await withApp(inst, async (wd) => {
      await toPasswordPage(wd);
      for (let i = 1; i <= 5; i++) {
        await enterPassword(wd, `wrong${i}`);
        await wd.waitFor(async () => login.steps.filter((s) => s === 'password').length === i, { what: `attempt ${i}` });
        assert.equal(await wd.waitForText('#password-error'), 'Invalid Password, Please retry.');
        assert.equal((await wd.findAll('#login-attempts-dialog')).length, 0);
      }
      await enterPassword(wd, 'wrong6');
      await wd.waitForText('#login-attempts-dialog');
      assert.match(await wd.waitForText('#login-attempts-dialog'), /excceded the number of login attempts/);
      // Behind the dialog, another Continue sends nothing.
      await wd.execute(`
        const input = document.querySelector('#login-password');
        input.value = 'right'; input.dispatchEvent(new Event('input'));`);
      await wd.execute('document.querySelector("#password-continue").click()');
      await new Promise((r) => setTimeout(r, 500));
      assert.equal(login.steps.filter((s) => s === 'password').length, 6);
      await click(wd, '#login-attempts-close');
      await atRoute(wd, HOME);
    });
    assert.ok(!portal.requests.some((r) => r.path === login.paths.prefill));
  } finally {
    await portal.close();
    inst.cleanup();
  }
});

test('a dual login continues with Login Here; a pre-fill reply without content leaves the user on the login page', async () => {
  const inst = freshInstall({ env: 'development' });
  const portal = await startFakePortal();
  const login = scriptLogin(portal, { users: { [PAN]: { password: 'pw', dualLogin: true, prefill: null } } });
  try {
    await withApp(inst, async (wd) => {
      await toPasswordPage(wd);
      await enterPassword(wd, 'pw');
      assert.match(await wd.waitForText('#dual-login-dialog'), /Dual Login Detected/);
      await click(wd, '#dual-login-here');
      await wd.waitFor(async () => portal.requests.some((r) => r.path === login.paths.prefill), { what: 'pre-fill request' });
      await wd.waitFor(async () => (await wd.findAll('.cdk-overlay-pane')).length === 0, { what: 'dialogs closed' });
      assert.ok((await hash(wd)).endsWith('/fo-login-password'));
      const drafts = JSON.parse(await wd.executeAsync('const done = arguments[0]; window.orvane.App.GetDrafts().then(done);'));
      assert.deepEqual(drafts, {});
    });
    assert.deepEqual(login.steps, ['userId', 'password', 'dualContinue']);
    const continued = JSON.parse(portal.requests.filter((r) => r.path === login.paths.login)[2].body);
    assert.deepEqual(Object.keys(continued).slice(-3), ['imagePath', 'remark', 'serviceName']);
  } finally {
    await portal.close();
    inst.cleanup();
  }
});
