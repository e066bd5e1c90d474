// Steps of a whole filing road in the real window that every form takes
// alike: waiting and pressing, the pre-fill import, status and form choice,
// the files that land in Downloads, the kept draft, the portal login asked
// for by the validation and e-verification with an Aadhaar OTP.
import assert from 'node:assert/strict';
import { readFileSync, readdirSync, rmSync } from 'node:fs';
import { join } from 'node:path';
import { HOME, atRoute, chooseFile, chooseMode, click, enabled, hash, openTab, type } from './pages.mjs';
import { callApp } from './app-call.mjs';
import { TAB, fill, chooseOption } from './typing.mjs';
import { enterAadhaarOtp, openAadhaarOtp } from './wizard-steps.mjs';
import { startFakePortal, useFilingReplies, validationReply, submissionReply, everifyReplies } from '../fakes/portal.mjs';
import { scriptLogin } from '../fakes/portal-login.mjs';

export const exists = async (wd, css) => (await wd.findAll(css)).length > 0;
export const there = (wd, css, timeout = 15000) => wd.waitFor(() => exists(wd, css), { what: css, timeout });
export const hashHas = (wd, part, timeout = 20000) => wd.waitFor(async () => String(await hash(wd)).includes(part), { what: part, timeout });

// Buttons at the end of a long page sit below the fixed footer.
export async function press(wd, css) {
  await there(wd, `${css}:not([disabled])`);
  await wd.execute('const e = document.querySelector(arguments[0]); e.scrollIntoView({ block: "center" }); e.click();', [css]);
}

// Answers are typed and chosen as a person gives them (see typing.mjs).
export { fill, chooseOption as selectValue } from './typing.mjs';

export const messages = (wd) =>
  wd.execute(`return [...document.querySelectorAll('.field-msg, .field-err')].filter((e) => e.textContent.trim()).map((e) => e.id + ': ' + e.textContent.trim())`);

/** Closes the notice shown, and any that follows it. */
export async function closeNotice(wd) {
  await there(wd, '#popup_ok');
  for (let i = 0; i < 5 && (await exists(wd, '#popup_ok')); i++) {
    // The dialog may still be sliding in: a page click, not a pointer one.
    await wd.execute('document.querySelector("#popup_ok")?.click()');
    await new Promise((r) => setTimeout(r, 400));
  }
  await wd.waitFor(async () => !(await exists(wd, '#popup_ok')), { what: 'notice closed' });
}

// Errors the page writes to its console, kept in the page for the end of the road.
export const watchConsole = (wd) =>
  wd.execute(`window.__pageErrors = []; const e = console.error.bind(console);
    console.error = (...a) => { window.__pageErrors.push(a.map((x) => (x && x.stack) || String(x)).join(' ').slice(0, 400)); e(...a); };
    window.addEventListener('error', (ev) => window.__pageErrors.push(String(ev.message)));`);
export const pageErrors = (wd) => wd.execute('return window.__pageErrors || []');

// Files in Downloads that were not there before.
export const newFiles = (dir, before) => readdirSync(dir).filter((f) => !before.includes(f));
export const landed = (wd, dir, before, test, what) => wd.waitFor(() => newFiles(dir, before).find(test), { what, timeout: 20000 });

/** The return record of the draft kept under `key` (PAN_FORM_ITRn_26-27). */
export async function keptReturn(wd, key) {
  const drafts = JSON.parse(await callApp(wd, 'GetDrafts'));
  const kept = drafts[key];
  assert.ok(kept, `no draft ${key} among ${Object.keys(drafts)}`);
  return JSON.parse(draftText(kept));
}

/** The text of a kept draft value: UTF-8 (behind its byte-order mark, which the page writes for anything beyond ASCII). */
export function draftText(b64) {
  return Buffer.from(b64, 'base64').toString('utf8').replace(/^\uFEFF/, '');
}

/** The symbols of the schedules selected in the selection kept with the draft under `key`. */
export async function keptSelection(wd, key) {
  const info = JSON.parse(await callApp(wd, 'GetDrafts'))[`${key}_Info`];
  assert.ok(info, `no info kept with ${key}`);
  const { scheduleSelection = [] } = JSON.parse(draftText(info));
  return scheduleSelection.flatMap((c) => c.child ?? []).filter((t) => t.isSelected).map((t) => t.symbolText);
}

/** After a restart: the draft kept under `key` is as it was left (`before`), and its card's Edit on the home page opens it. */
export async function resumeDraft(wd, key, before) {
  await atRoute(wd, HOME);
  assert.deepEqual(await keptReturn(wd, key), before);
  await openTab(wd, 1);
  await click(wd, '.draft-card .edit-draft');
}

/** At the end of a road: no page passed showed a key, a bare code or an ungrouped amount, and the console holds no error. */
export async function pagesClean(wd, checks) {
  assert.deepEqual(checks.faults, [], 'pages that show keys, codes or ungrouped amounts');
  assert.deepEqual(await pageErrors(wd), [], 'errors in the page console');
}

/**
 * Home, pre-fill mode, the PAN, the document, and on to filing from the shown
 * data; `replaceKept` answers Yes when the page asks before it replaces the
 * pre-filled data already kept for the PAN.
 */
export async function importPrefill(wd, pan, text, seen, { replaceKept = false } = {}) {
  await seen('home');
  await chooseMode(wd, 'import_prefill');
  await atRoute(wd, '/fo-prefill-pan-ay');
  await seen('pan and year');
  await type(wd, '#prefill-pan', pan + TAB);
  await enabled(wd, '#prefill-proceed');
  await click(wd, '#prefill-proceed');
  if (replaceKept) {
    await there(wd, '#draft-exist-dialog');
    await seen('kept pre-fill');
    await press(wd, '#draft-exist-yes');
  }
  await atRoute(wd, '/fo-upload-prefill-json');
  await chooseFile(wd, '#prefill-json-file', 'prefill.json', text);
  assert.match(await wd.waitForText('#prefill-import-success'), /Imported prefill JSON file successfully/);
  await seen('pre-fill import');
  await enabled(wd, '#prefill-import-proceed');
  await click(wd, '#prefill-import-proceed');
  await atRoute(wd, '/fo-prefilled-data-display');
  assert.equal(await wd.waitForText('#prefill-display-pan'), pan);
  await seen('pre-filled data');
  await click(wd, '#prefill-display-file-return');
}

/** The status, the form and the start page, up to the form's questionnaire. */
export async function chooseForm(wd, status, form, seen) {
  await atRoute(wd, '/fo-orvane-shared/fo-select-status');
  await there(wd, `#status-${status}`);
  await seen('status');
  await click(wd, `#status-${status}`);
  await press(wd, '#status-proceed');
  await atRoute(wd, '/fo-orvane-shared/fo-select-itr-form');
  await there(wd, '#itr-form-select');
  await chooseOption(wd, '#itr-form-select', form);
  await seen('form selection');
  await press(wd, '#itr-form-proceed');
  await atRoute(wd, '/fo-orvane-shared/fo-lets-get-started');
  await closeNotice(wd);
  await seen('lets get started');
  await press(wd, '#get-started');
}

export async function loginForValidation(wd, password) {
  await atRoute(wd, '/fo-login-userId');
  // The user id goes to the portal first; on a loaded machine that answer can be slow, and a
  // click that lands before the page listens is given again.
  // The button may still be sliding in under the page's header: a page click, not a pointer one.
  for (let attempt = 1; ; attempt++) {
    await press(wd, '#login-continue');
    try {
      await wd.waitFor(async () => String(await hash(wd)).endsWith('/fo-login-password'), { what: '/fo-login-password', timeout: 20000 });
      break;
    } catch (e) {
      if (attempt === 3 || !String(await hash(wd)).endsWith('/fo-login-userId')) throw e;
    }
  }
  await click(wd, '#secure-access-confirm input');
  await type(wd, '#login-password', password + TAB);
  await enabled(wd, '#password-continue');
  await click(wd, '#password-continue');
}

/** E-verify now on the verification choice, with the Aadhaar OTP, as the wizard's own tests take it. */
export async function everifyNow(wd, otp) {
  await there(wd, '#complete-verification');
  await click(wd, '#choice-now');
  await press(wd, '#verification-continue');
  await there(wd, '#verification-options');
  await openAadhaarOtp(wd);
  await enterAadhaarOtp(wd, otp);
}

/** A field's shown value on an edit screen (an output's value, an input's text). */
export const shownValue = (wd, id) =>
  wd.execute('const e = document.getElementById(arguments[0]); return e && (e.getAttribute("data-value") ?? e.value);', [id]);

/** The cells' values of a table's rows as its screen lists them. */
export const tableRows = (wd, table) =>
  wd.execute(`return [...document.querySelectorAll('[data-table="' + arguments[0] + '"] .table-row')]
    .map((r) => [...r.querySelectorAll('.cell')].map((c) => c.getAttribute('data-value')))`, [table]);

/** Deletes the first listed row of `table` with a cell holding one of `values`, as a user does; false when none is left. */
export async function deleteRowHolding(wd, table, values) {
  const rows = await tableRows(wd, table);
  const i = rows.findIndex((cells) => cells.some((v) => values.includes(v)));
  if (i < 0) return false;
  await wd.execute(`document.querySelectorAll('[data-table="' + arguments[0] + '"] .table-row')[arguments[1]].querySelector('.delete-row').click()`, [table, i]);
  await press(wd, '#delete_yes');
  await wd.waitFor(async () => (await tableRows(wd, table)).length === rows.length - 1, { what: `row ${i + 1} of ${table} deleted` });
  return true;
}

/** The header of a bulk table's CSV template, saved into Downloads from its screen as a user saves it. */
export async function csvTemplateHeader(wd, downloads, table) {
  // Tables whose template names alike save over the one before: a template counts once it is new.
  for (const f of readdirSync(downloads).filter((f) => f.endsWith('_template.csv'))) rmSync(join(downloads, f));
  const was = readdirSync(downloads);
  await press(wd, `[id="${table}_csv_template"]`);
  const name = await landed(wd, downloads, was, (f) => f.endsWith('_template.csv'), 'CSV template');
  return wd.waitFor(() => readFileSync(join(downloads, name), 'utf8') || null, { what: 'CSV template written' });
}

/** The rows written under the template's header, as a CSV file's text. */
export const csvText = (header, rows) => [header, ...rows.map((r) => r.join(','))].join('\r\n') + '\r\n';

/**
 * A bulk table filled from a CSV file as a user does it: the screen's template
 * saved into Downloads, the rows written under its header and the file uploaded.
 */
export async function uploadCsvRows(wd, downloads, table, rows) {
  const header = await csvTemplateHeader(wd, downloads, table);
  await chooseFile(wd, `[id="${table}_csv"]`, 'rows.csv', csvText(header, rows));
  try {
    await wd.waitFor(async () => (await tableRows(wd, table)).length === rows.length, { what: `${rows.length} rows from the CSV file` });
  } catch (e) {
    const why = await wd.execute('return [...document.querySelectorAll(".mat-mdc-dialog-container, .toast-message, [role=alert]")].map((d) => d.innerText).join(" | ")');
    throw new Error(`${e.message}; the page says: ${why}`);
  }
}

/** Fields of the row or page shown, by their ids after `prefix` (the row's index is found on the page). */
export async function fillShown(wd, prefix, pairs) {
  for (const [rest, v] of pairs) {
    const css = `[id^="${prefix}"][id$=".${rest}"]:not([id$=".${rest}_input"])`;
    await there(wd, css);
    const id = await wd.execute('return document.querySelector(arguments[0]).id', [css]);
    await fill(wd, id, v);
  }
}

export const attr = (wd, css, name) => wd.execute('const e = document.querySelector(arguments[0]); return e && e.getAttribute(arguments[1]);', [css, name]);
export const tileValues = (wd) => wd.execute(`return [...document.querySelectorAll('.tile-row .tile-value')].map((e) => e.textContent.trim())`);

/**
 * From the tax summary to the internal validation: paying later when there is
 * tax to pay, then the declaration by the assessee herself.
 */
export async function verificationPage(wd, seen, paying, declarant) {
  if (paying) {
    await press(wd, '#pay-later');
    await hashHas(wd, 'fo-e-pay-later');
    await press(wd, '#pay-later-proceed');
  } else {
    await press(wd, '#preview-and-submit');
  }
  await declareAndValidate(wd, seen, declarant);
}

/**
 * On the preview-and-submit page: the declaration by `capacity` ('S' the
 * assessee herself, 'R' a representative), then on to the internal validation.
 */
export async function declareAndValidate(wd, seen, { capacity = 'S', name, father, pan, place }) {
  await hashHas(wd, 'fo-preview-submit-form');
  await there(wd, '#declaration_tick');
  await seen('preview and submit');
  await click(wd, '#declaration_tick');
  await chooseOption(wd, '[id="Verification.Capacity"]', capacity);
  await there(wd, '[id="Verification.Declaration.AssesseeVerName"]:not([disabled])');
  await fill(wd, 'Verification.Declaration.AssesseeVerName', name);
  await fill(wd, 'Verification.Declaration.FatherName', father);
  await fill(wd, 'Verification.Declaration.AssesseeVerPAN', pan);
  await fill(wd, 'Verification.Place', place);
  await press(wd, '#proceed_to_validation');
  try {
    await hashHas(wd, 'fo-internal-validation');
  } catch (e) {
    throw new Error(`verification not accepted: ${JSON.stringify(await messages(wd))}`);
  }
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
