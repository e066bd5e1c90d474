// Steps of a whole filing road in the real window that every form's road
// takes alike: the pre-fill import, status and form, the verification page,
// the portal login the validation asks for, the files that land in Downloads
// and the draft kept for the PAN. `checks` is the road's PageChecks.
import assert from 'node:assert/strict';
import { readdirSync } from 'node:fs';
import { atRoute, chooseFile, chooseMode, click, enabled, hash, type } from './pages.mjs';
import { callApp } from './app-call.mjs';
import { startFakePortal, useFilingReplies, validationReply, submissionReply, everifyReplies } from '../fakes/portal.mjs';
import { scriptLogin } from '../fakes/portal-login.mjs';

export const exists = async (wd, css) => (await wd.findAll(css)).length > 0;
export const there = (wd, css, timeout = 15000) => wd.waitFor(() => exists(wd, css), { what: css, timeout });
export const attr = (wd, css, name) => wd.execute('const e = document.querySelector(arguments[0]); return e && e.getAttribute(arguments[1]);', [css, name]);
export const hashHas = (wd, part) => wd.waitFor(async () => String(await hash(wd)).includes(part), { what: part, timeout: 20000 });

// Buttons at the end of a long page sit below the fixed footer.
export const press = async (wd, css) => {
  await there(wd, `${css}:not([disabled])`);
  await wd.execute('const e = document.querySelector(arguments[0]); e.scrollIntoView({ block: "center" }); e.click();', [css]);
};

export const messages = (wd) =>
  wd.execute(`return [...document.querySelectorAll('.field-msg, .field-err')].filter((e) => e.textContent.trim()).map((e) => e.id + ': ' + e.textContent.trim())`);
export const tileValues = (wd) => wd.execute(`return [...document.querySelectorAll('.tile-row .tile-value')].map((e) => e.textContent.trim())`);

export const selectValue = (wd, css, value) =>
  wd.execute(`const s = document.querySelector(arguments[0]); s.value = arguments[1]; s.dispatchEvent(new Event('change'));`, [css, value]);

// Errors the page writes to its console, kept in the page for the end of the road.
export const watchConsole = (wd) =>
  wd.execute(`window.__pageErrors = []; const e = console.error.bind(console);
    console.error = (...a) => { window.__pageErrors.push(a.map((x) => (x && x.stack) || String(x)).join(' ').slice(0, 400)); e(...a); };
    window.addEventListener('error', (ev) => window.__pageErrors.push(String(ev.message)));`);
export const pageErrors = (wd) => wd.execute('return window.__pageErrors || []');

export async function closeNotice(wd) {
  await click(wd, '#popup_ok');
  await wd.waitFor(async () => !(await exists(wd, '#popup_ok')), { what: 'notice closed' });
}

// A file in Downloads that was not there before.
export function landed(wd, dir, before, test, what) {
  return wd.waitFor(() => readdirSync(dir).filter((f) => !before.includes(f)).find(test), { what, timeout: 20000 });
}

/** The return record of the draft kept for the PAN and form ("ITR1" ...). */
export async function keptReturn(wd, pan, form) {
  const drafts = JSON.parse(await callApp(wd, 'GetDrafts'));
  const kept = drafts[`${pan}_FORM_${form}_26-27`];
  assert.ok(kept, `no ${form} draft among ${Object.keys(drafts)}`);
  return JSON.parse(Buffer.from(kept, 'base64').toString('utf8'));
}

/**
 * From the home page: the pre-fill file of the PAN imported, shown, and on to
 * File Return; `replaceKept` answers Yes when the page asks before it replaces
 * the pre-filled data already kept for the PAN.
 */
export async function importPrefill(wd, checks, pan, text, { replaceKept = false } = {}) {
  await chooseMode(wd, 'import_prefill');
  await atRoute(wd, '/fo-prefill-pan-ay');
  await checks.page(wd, 'pan and year');
  await type(wd, '#prefill-pan', pan);
  await wd.execute('document.querySelector("#prefill-pan").blur()');
  await enabled(wd, '#prefill-proceed');
  await click(wd, '#prefill-proceed');
  if (replaceKept) {
    await there(wd, '#draft-exist-dialog');
    await checks.page(wd, 'kept pre-fill');
    await press(wd, '#draft-exist-yes');
  }
  await atRoute(wd, '/fo-upload-prefill-json');
  await chooseFile(wd, '#prefill-json-file', 'prefill.json', text);
  assert.match(await wd.waitForText('#prefill-import-success'), /Imported prefill JSON file successfully/);
  await checks.page(wd, 'pre-fill import');
  await enabled(wd, '#prefill-import-proceed');
  await click(wd, '#prefill-import-proceed');
  await atRoute(wd, '/fo-prefilled-data-display');
  assert.equal(await wd.waitForText('#prefill-display-pan'), pan);
  await checks.page(wd, 'pre-filled data');
  await click(wd, '#prefill-display-file-return');
}

/** Status "I" and the form ("ITR1" ...), through the start page to the form's own first page. */
export async function chooseIndividualAndForm(wd, checks, form) {
  await atRoute(wd, '/fo-orvane-shared/fo-select-status');
  await there(wd, '#status-I');
  await checks.page(wd, 'status');
  await click(wd, '#status-I');
  await press(wd, '#status-proceed');
  await atRoute(wd, '/fo-orvane-shared/fo-select-itr-form');
  await there(wd, '#itr-form-select');
  await selectValue(wd, '#itr-form-select', form);
  await checks.page(wd, 'form selection');
  await press(wd, '#itr-form-proceed');
  await atRoute(wd, '/fo-orvane-shared/fo-lets-get-started');
  await closeNotice(wd);
  await checks.page(wd, 'lets get started');
  await press(wd, '#get-started');
}

/**
 * From the tax summary to the internal validation: paying later when there is
 * tax to pay, then the declaration by the assessee herself.
 */
export async function verificationPage(wd, checks, paying, { name, father, pan, place }) {
  if (paying) {
    await press(wd, '#pay-later');
    await hashHas(wd, 'fo-e-pay-later');
    await press(wd, '#pay-later-proceed');
  } else {
    await press(wd, '#preview-and-submit');
  }
  await hashHas(wd, 'fo-preview-submit-form');
  await there(wd, '#declaration_tick');
  await checks.page(wd, 'preview and submit');
  await click(wd, '#declaration_tick');
  await selectValue(wd, '[id="Verification.Capacity"]', 'S');
  await there(wd, '[id="Verification.Declaration.AssesseeVerName"]:not([disabled])');
  const fill = (id, v) =>
    wd.execute(`const e = document.getElementById(arguments[0]); e.value = arguments[1]; e.dispatchEvent(new Event('change'));`, [id, v]);
  await fill('Verification.Declaration.AssesseeVerName', name);
  await fill('Verification.Declaration.FatherName', father);
  await fill('Verification.Declaration.AssesseeVerPAN', pan);
  await fill('Verification.Place', place);
  await press(wd, '#proceed_to_validation');
  try {
    await hashHas(wd, 'fo-internal-validation');
  } catch (e) {
    throw new Error(`verification not accepted: ${JSON.stringify(await messages(wd))}`);
  }
}

/** The portal login the validation sends the user to: the user id shown, then the password. */
export async function loginForValidation(wd, password) {
  await atRoute(wd, '/fo-login-userId');
  // The user id goes to the portal first; on a loaded machine that answer can be slow, and a
  // click that lands before the page listens is given again.
  for (let attempt = 1; ; attempt++) {
    await enabled(wd, '#login-continue');
    await click(wd, '#login-continue');
    try {
      await wd.waitFor(async () => String(await hash(wd)).endsWith('/fo-login-password'), { what: '/fo-login-password', timeout: 20000 });
      break;
    } catch (e) {
      if (attempt === 3 || !String(await hash(wd)).endsWith('/fo-login-userId')) throw e;
    }
  }
  await click(wd, '#secure-access-confirm input');
  await type(wd, '#login-password', password);
  await wd.execute('document.querySelector("#login-password").blur()');
  await enabled(wd, '#password-continue');
  await click(wd, '#password-continue');
}

/**
 * The fake portal of a road: the PAN's login, one accepted validation and
 * submission, and e-verification by the Aadhaar OTP.
 */
export async function startRoadPortal({ pan, password, otp, validated, submitted }) {
  const portal = await startFakePortal();
  const login = scriptLogin(portal, { users: { [pan]: { password } } });
  const filing = useFilingReplies(portal, {
    validate: [validationReply({ arnNumber: validated })],
    submit: [submissionReply({ arnNumber: submitted })],
  });
  const ev = everifyReplies(portal, { otp, ackNum: validated });
  return { portal, login, filing, ev };
}
