// The start of a filing in the real window: from a kept pre-fill draft on the
// home page through the status, the form, the start page and the ITR-1
// questionnaire, with what each page stored read back on the way.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { join } from 'node:path';
import { freshInstall, withApp } from '../lib/harness.mjs';

const Y = '#/foreturns-ay26';
const HOME = `${Y}/fo-file-itr-return-home`;
const b64 = (v) => Buffer.from(JSON.stringify(v), 'latin1').toString('base64');

function call(wd, op, ...args) {
  return wd.executeAsync(
    `const done = arguments[arguments.length - 1];
     window.orvane.App[arguments[0]](...arguments[1]).then((v) => done(v === undefined ? null : v), (e) => done({ rejected: String(e) }));`,
    [op, args]);
}

const hash = (wd) => wd.execute('return location.hash');
const atRoute = (wd, route) => wd.waitFor(async () => (await hash(wd)) === route, { what: route });
// Scrolled to the middle of the view first: a button below the fold (the wizard's
// Continue, once the residential summary has grown the page) is otherwise refused.
// At once, not smoothly: the click is aimed where the button stands.
const clickCss = async (wd, css) => {
  const el = await wd.waitFor(async () => (await wd.findAll(css))[0], { what: css });
  await wd.execute(`document.querySelector(${JSON.stringify(css)})?.scrollIntoView({ block: 'center', behavior: 'instant' });`);
  return wd.click(el);
};
// A wizard answer counts once its button shows pressed.
const answer = async (wd, css) => {
  await clickCss(wd, css);
  await wd.waitFor(async () =>
    (await wd.execute('return document.querySelector(arguments[0])?.getAttribute("aria-pressed")', [css])) === 'true',
  { what: `${css} pressed`, timeout: 3000 });
};
const prop = (wd, css, name) => wd.execute('const e = document.querySelector(arguments[0]); return e ? e[arguments[1]] : null;', [css, name]);
// Closes the open notice (the new-regime notice of the start page).
const closeNotice = async (wd) => {
  await clickCss(wd, '#popup_ok');
  await wd.waitFor(async () => (await wd.findAll('#popup_ok')).length === 0, { what: 'notice closed' });
};
const selectForm = (wd, value) =>
  wd.execute(
    `const s = document.querySelector('#itr-form-select'); s.value = arguments[0]; s.dispatchEvent(new Event('change'));`, [value]);

test('a kept pre-fill leads through status, form and start page into the ITR-1 questionnaire', async () => {
  const inst = freshInstall({ env: 'development' });
  const prefill = {
    personalInfo: { pan: 'ABCDE1234F', status: 'I', assesseeName: { firstName: 'Asha', surNameOrOrgName: 'Rao' } },
    verification: { capacity: 'Self' },
  };
  try {
    await withApp(inst, async (wd) => {
      await atRoute(wd, HOME);
      await call(wd, 'SaveDraft', 'ABCDE1234F_PREFILL_26', b64(prefill), b64({ time: new Date().toDateString() }));
    });
    await withApp(inst, async (wd) => {
      await atRoute(wd, HOME);
      // A new return starts with the choice of where its data comes from.
      await clickCss(wd, '#file-return');
      await atRoute(wd, `${Y}/fo-add-prefilled-data`);
      await clickCss(wd, '#mode-back');
      await atRoute(wd, HOME);

      const tabs = await wd.waitFor(async () => {
        const all = await wd.findAll('[role="tab"]');
        return all.length === 3 && all;
      }, { what: 'three tabs' });
      await wd.click(tabs[2]);
      await clickCss(wd, '.prefill-card .file-prefill');

      // Status: preselected from the pre-fill.
      await atRoute(wd, `${Y}/fo-orvane-shared/fo-select-status`);
      await wd.waitFor(() => prop(wd, '#status-I', 'checked'), { what: 'Individual preselected' });
      assert.equal(await prop(wd, '#status-proceed', 'disabled'), false);
      // "Others" needs its second choice before Proceed.
      await clickCss(wd, '#status-O');
      await wd.waitFor(() => prop(wd, '#status-proceed', 'disabled'), { what: 'proceed disabled for Others' });
      await clickCss(wd, '#status-I');
      await clickCss(wd, '#status-proceed');

      // Form: the forms of an individual.
      await atRoute(wd, `${Y}/fo-orvane-shared/fo-select-itr-form`);
      const offered = await wd.execute(`return [...document.querySelectorAll('#itr-form-select option')].map((o) => o.value);`);
      assert.deepEqual(offered, ['', 'ITR1', 'ITR2', 'ITR3', 'ITR4']);
      assert.equal((await wd.findAll('#itr-form-proceed')).length, 0);

      // Help-me-select, after the general disclaimer: a resident's first section, then Skip back to the form page.
      await clickCss(wd, '#help-me-select');
      await clickCss(wd, '#disclaimer_continue');
      await atRoute(wd, `${Y}/fo-orvane-shared/fo-help-me-select-ITR`);
      await wd.waitFor(async () => (await wd.findAll('.cdk-overlay-backdrop')).length === 0, { what: 'disclaimer gone' });
      assert.equal(await prop(wd, '#wizard-continue', 'disabled'), true);
      await answer(wd, '#wizard-q-2-o-0');
      await answer(wd, '#wizard-q-41-o-1');
      assert.match(await wd.waitForText('#wizard-residential'), /Resident and Ordinarily Resident/);
      await clickCss(wd, '#wizard-continue');
      await wd.waitFor(async () => (await wd.findAll('#wizard-q-10')).length === 1, { what: 'general section' });
      await clickCss(wd, '#wizard-skip');
      await atRoute(wd, `${Y}/fo-orvane-shared/fo-select-itr-form`);
      await selectForm(wd, 'ITR1');
      assert.match(await wd.waitForText('#itr-form-proceed'), /Proceed With ITR - 1/);
      await clickCss(wd, '#itr-form-proceed');

      // Start page, with its notice; Back shows the stored form chosen.
      await atRoute(wd, `${Y}/fo-orvane-shared/fo-lets-get-started`);
      await closeNotice(wd);
      assert.match(await wd.waitForText('#get-started-title'), /ITR 1 - \(Income Tax Return 1\)/);
      // Its documents list opens the documents help on the document's tab, whose sample is saved into Downloads.
      await clickCss(wd, '#doc-house-rent');
      assert.match(await wd.waitForText('[role="tab"][aria-selected="true"]'), /Rental Agreement, Rent Receipts/);
      await clickCss(wd, '#help_sample_6');
      await wd.waitFor(() => existsSync(join(inst.downloads, 'Rent_Receipt_Sample.pdf')), { what: 'rent receipt sample saved' });
      await clickCss(wd, '#help_close');
      await wd.waitFor(async () => (await wd.findAll('.cdk-overlay-backdrop')).length === 0, { what: 'documents help closed' });
      // Its FAQ question opens the FAQ dialog.
      await clickCss(wd, '#faq-faq3');
      assert.match(await wd.waitForText('.faq-question'), /What should I keep ready/);
      await clickCss(wd, '#faq_close');
      await wd.waitFor(async () => (await wd.findAll('.cdk-overlay-backdrop')).length === 0, { what: 'FAQ closed' });
      await clickCss(wd, '#get-started-back');
      await atRoute(wd, `${Y}/fo-orvane-shared/fo-select-itr-form`);
      await wd.waitFor(async () => (await prop(wd, '#itr-form-select', 'value')) === 'ITR1', { what: 'ITR1 kept' });
      await clickCss(wd, '#itr-form-proceed');
      await atRoute(wd, `${Y}/fo-orvane-shared/fo-lets-get-started`);
      await closeNotice(wd);
      await clickCss(wd, '#get-started');

      // Questionnaire of ITR-1: the deposit condition is not offered.
      const Q = `${Y}/fo-orvane-form1/fo-filing-status-questionnaire`;
      await atRoute(wd, Q);
      await wd.waitFor(() => prop(wd, '#questionnaire-continue', 'disabled'), { what: 'continue disabled with no answer' });
      await clickCss(wd, '#sp-answer-Y');
      assert.equal(await prop(wd, '#sp-condition-1', 'disabled'), true);
      assert.equal(await prop(wd, '#sp-condition-2', 'disabled'), false);
      assert.equal(await prop(wd, '#questionnaire-continue', 'disabled'), true);
      await clickCss(wd, '#sp-condition-3');
      await clickCss(wd, '#questionnaire-continue');
      await atRoute(wd, `${Y}/fo-orvane-form1/fo-schedules-summary`);

      // Opened again, the page shows what was stored in the return.
      await wd.execute('history.back()');
      await atRoute(wd, Q);
      await wd.waitFor(() => prop(wd, '#sp-answer-Y', 'checked'), { what: 'Y stored' });
      assert.equal(await prop(wd, '#sp-condition-3', 'checked'), true);
      assert.equal(await prop(wd, '#sp-condition-2', 'checked'), false);

      // "N" clears the conditions.
      await clickCss(wd, '#sp-answer-N');
      await clickCss(wd, '#questionnaire-continue');
      await atRoute(wd, `${Y}/fo-orvane-form1/fo-schedules-summary`);
      await wd.execute('history.back()');
      await atRoute(wd, Q);
      await wd.waitFor(() => prop(wd, '#sp-answer-N', 'checked'), { what: 'N stored' });
      assert.equal(await prop(wd, '#sp-condition-3', 'checked'), false);
      // Opened from a kept draft, Back leads home.
      await clickCss(wd, '#questionnaire-back');
      await atRoute(wd, HOME);
    });
  } finally {
    inst.cleanup();
  }
});
