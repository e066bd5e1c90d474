// The whole filing flow in the real window, on the fixture form that a
// test-started host mounts in place of ITR-1: from home through a new return
// with its pre-fill, the status, the form, the start page, the engine's
// questionnaire and summary, a schedule filled and confirmed, a bank account,
// the verification, the internal validation listing an error and then
// passing, the sealed export in Downloads and the PDF preview saved.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createHmac } from 'node:crypto';
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { freshInstall, withApp } from '../lib/harness.mjs';
import { chooseFile as choose, chooseMode, click, enabled } from '../lib/pages.mjs';
import settings from '../lib/settings.mjs';

const HOME = '#/foreturns-ay26/fo-file-itr-return-home';
const SUMMARY = '#/foreturns-ay26/fo-orvane-form1/fo-schedules-summary';

const hash = (wd) => wd.execute('return location.hash');
const atRoute = (wd, route) => wd.waitFor(async () => (await hash(wd)).startsWith(route), { what: route, timeout: 15000 });

// Sets a field as a user would leave it: value, then its change event.
const setField = (wd, id, value) =>
  wd.execute(
    `const el = document.getElementById(arguments[0]);
     if (!el) return false;
     el.value = arguments[1];
     el.dispatchEvent(new Event('change', { bubbles: true }));
     return true;`,
    [id, value],
  );

const prop = (wd, css, name) => wd.execute('const e = document.querySelector(arguments[0]); return e ? e[arguments[1]] : null;', [css, name]);
const closeNotice = async (wd) => {
  await clickCss(wd, '#popup_ok');
  await wd.waitFor(async () => (await wd.findAll('#popup_ok')).length === 0, { what: 'notice closed' });
};

const clickCss = async (wd, css) => wd.click(await wd.waitFor(async () => (await wd.findAll(css))[0], { what: css }));

const waitFile = (dir, re, what) =>
  new Promise((res, rej) => {
    const end = Date.now() + 20000;
    const tick = () => {
      const f = readdirSync(dir).find((n) => re.test(n));
      if (f) return res(f);
      if (Date.now() > end) return rej(new Error(`no ${what} in ${dir}: ${readdirSync(dir).join(', ')}`));
      setTimeout(tick, 100);
    };
    tick();
  });

function digestOf(text) {
  const key = Buffer.from(settings.digestKey, 'utf8');
  let h = createHmac('sha256', key).update(Buffer.from(text, 'utf8')).digest();
  for (let i = 0; i < Number(settings.digestIteration); i++) h = createHmac('sha256', key).update(h).digest();
  return h.toString('base64');
}

async function verifyAndValidate(wd) {
  await clickCss(wd, '#summary-proceed');
  await atRoute(wd, '#/foreturns-ay26/fo-orvane-shared/fo-preview-submit-form');
  await wd.waitFor(async () => (await wd.findAll('select[name="Verification.Capacity"] option')).length === 3, { what: 'capacities' });
  await setField(wd, 'Verification.Capacity', 'S');
  await setField(wd, 'Verification.Declaration.AssesseeVerName', 'Asha Rao');
  await setField(wd, 'Verification.Declaration.FatherName', 'Ravi Rao');
  await setField(wd, 'Verification.Declaration.AssesseeVerPAN', 'ABCDE1234F');
  await setField(wd, 'Verification.Place', 'Pune');
  await clickCss(wd, '#declaration_tick');
  await clickCss(wd, '#proceed_to_validation');
  await atRoute(wd, '#/foreturns-ay26/fo-orvane-shared/fo-internal-validation');
}

const PAN = 'ABCPR5678K';
const Y = '#/foreturns-ay26';
const F1 = `${Y}/fo-orvane-form1`;
const progress = (wd) => wd.waitForText('#summary-progress');

// Home, a new return from an imported pre-fill, its display, then File Return.
async function newReturnFromPrefill(wd) {
  await chooseMode(wd, 'import_prefill');
  await atRoute(wd, `${Y}/fo-prefill-pan-ay`);
  await wd.type(await wd.find('#prefill-pan'), PAN);
  await wd.execute('document.querySelector("#prefill-pan").blur()');
  await enabled(wd, '#prefill-proceed');
  await click(wd, '#prefill-proceed');
  await atRoute(wd, `${Y}/fo-upload-prefill-json`);
  const doc = { personalInfo: { pan: PAN, status: 'I', assesseeName: { firstName: 'Asha', surNameOrOrgName: 'Rao' } } };
  await choose(wd, '#prefill-json-file', 'prefill.json', JSON.stringify(doc));
  await enabled(wd, '#prefill-import-proceed');
  await click(wd, '#prefill-import-proceed');
  await atRoute(wd, `${Y}/fo-prefilled-data-display`);
  assert.equal(await wd.waitForText('#prefill-display-pan'), PAN);
  await click(wd, '#prefill-display-file-return');
}

// Status, form, start page and the questionnaire, into the summary.
async function statusFormStartQuestionnaire(wd) {
  await atRoute(wd, `${Y}/fo-orvane-shared/fo-select-status`);
  await wd.waitFor(() => prop(wd, '#status-I', 'checked'), { what: 'Individual preselected' });
  await clickCss(wd, '#status-proceed');
  await atRoute(wd, `${Y}/fo-orvane-shared/fo-select-itr-form`);
  await wd.execute(`const s = document.querySelector('#itr-form-select'); s.value = 'ITR1'; s.dispatchEvent(new Event('change'));`);
  await clickCss(wd, '#itr-form-proceed');
  await atRoute(wd, `${Y}/fo-orvane-shared/fo-lets-get-started`);
  await closeNotice(wd);
  await clickCss(wd, '#get-started');
  await atRoute(wd, `${F1}/fo-filing-status-questionnaire`);
  assert.equal((await wd.findAll('lib-fixture-questionnaire lib-filing-status-questionnaire')).length, 1);
  await wd.waitFor(() => prop(wd, '#questionnaire-continue', 'disabled'), { what: 'continue disabled with no answer' });
  await clickCss(wd, '#sp-answer-N');
  await clickCss(wd, '#questionnaire-continue');
  await atRoute(wd, SUMMARY);
  // A fresh filing's summary opens with the pre-fill notice.
  await closeNotice(wd);
  assert.equal((await wd.findAll('lib-fixture-summary lib-schedules-summary')).length, 1);
}

test('home to the saved PDF preview on the fixture form, through the engine questionnaire and summary', async () => {
  const inst = freshInstall({ env: 'development' });
  try {
    await withApp(
      inst,
      async (wd) => {
        await newReturnFromPrefill(wd);
        await statusFormStartQuestionnaire(wd);
        assert.equal(await progress(wd), "Let's Get Started");
        assert.equal(await wd.waitForText('#summary-income_details .tile-label'), 'Income details');
        assert.equal(await wd.waitForText('#summary-income_details button'), 'Provide your confirmation');
        // Back leads to the selection of the schedules, whose Continue returns to the summary.
        await clickCss(wd, '#summary-back');
        await atRoute(wd, `${F1}/fo-select-schedules`);
        assert.match(await wd.waitForText('#schedules-count'), /2/);
        await clickCss(wd, '#schedules-continue');
        await atRoute(wd, SUMMARY);
        assert.equal(await progress(wd), "Let's Get Started");

        // The schedule: an amount above 50000 without its note, confirmed.
        await clickCss(wd, '#summary-income_details button');
        await atRoute(wd, `${F1}/income_details`);
        await wd.waitFor(() => setField(wd, 'Income_Details.Amount', '60000'), { what: 'amount field' });
        await clickCss(wd, '#income_save');
        await atRoute(wd, SUMMARY);
        assert.equal(await wd.waitForText('#summary-income_details button'), 'Modify if required');
        assert.equal(await progress(wd), 'It’s good, keep going…');

        // A bank account through the panel; the card shows it masked.
        await clickCss(wd, '#summary-personal_information button');
        await atRoute(wd, `${F1}/personal_information`);
        await clickCss(wd, '#add_bank_account');
        const acc = 'Personal_Information.Bank_Details.BankAccountDtls.AddtnlBankDetails.0';
        await atRoute(wd, `${F1}/personal_information/bank_details-bankaccountdtls-addtnlbankdetails/${acc}`);
        assert.equal(await wd.waitForText('.bank-account-page h1'), 'Add Bank Account');
        await wd.waitFor(() => setField(wd, `${acc}.IFSCCode`, 'SBIN0001234'), { what: 'IFSC field' });
        await setField(wd, `${acc}.BankName`, 'State Bank');
        await setField(wd, `${acc}.BankAccountNo`, '123456789012');
        await setField(wd, `${acc}.AccountType`, 'SB');
        await clickCss(wd, '#bank_save');
        await atRoute(wd, `${F1}/personal_information`);
        assert.equal(await wd.waitForText('.bank-card .account-no'), 'xxxx xxxx 9012');
        await clickCss(wd, '#personal_confirm');
        await atRoute(wd, SUMMARY);
        assert.equal(await progress(wd), 'You are done! Click Proceed...');

        // The validation lists the missing note; its row leads to the schedule.
        await verifyAndValidate(wd);
        assert.equal(await wd.waitForText('.error-count'), '1 Error(s) found');
        assert.equal(await wd.waitForText('.validation-row .error-link'), 'A note is needed for an amount above 50000');
        assert.equal((await wd.findAll('#validation_preview')).length, 0);
        await clickCss(wd, '.validation-row .field-link');
        await atRoute(wd, `${F1}/income_details`);
        await wd.waitFor(() => setField(wd, 'Income_Details.Note', 'bonus'), { what: 'note field' });
        await clickCss(wd, '#income_save');
        await atRoute(wd, SUMMARY);
        await verifyAndValidate(wd);
        assert.equal(await wd.waitForText('#validation_success h2'), 'Validation successful!');

        // The export: sealed, creation block first, named from the date's fields.
        const before = new Date();
        await clickCss(wd, '#download_json');
        const name = await waitFile(inst.downloads, /\.json$/, 'exported return');
        const m = /^ABCPR5678K_upload_2026-27(\d{1,2})-(\d{1,2})-(\d{4})--(\d{1,2})-(\d{2})-(\d{2})-(AM|PM)\.json$/.exec(name);
        assert.ok(m, name);
        const [, mo, d, yr, h] = m.map(Number);
        assert.deepEqual([mo, d, yr], [before.getMonth() + 1, before.getDate(), before.getFullYear()]);
        assert.ok(h >= 1 && h <= 12 && !m[4].startsWith('0'), name);
        const text = readFileSync(join(inst.downloads, name), 'utf8');
        const doc = JSON.parse(text);
        const part = doc.ITR.ITR1;
        assert.equal(Object.keys(part)[0], 'CreationInfo');
        assert.equal(part.CreationInfo.SWCreatedBy, settings.softwareId);
        assert.equal(part.PersonalInfo.PAN, PAN);
        assert.equal(part.FilingStatus.SeventhProvisio139, 'N');
        assert.equal(part.IncomeDetails.Amount, 60000);
        assert.equal(part.IncomeDetails.Note, 'bonus');
        assert.equal(part.Refund.BankAccountDtls.AddtnlBankDetails[0].BankAccountNo, '123456789012');
        const digest = part.CreationInfo.Digest;
        assert.equal(digestOf(text.replace(`"Digest":"${digest}"`, '"Digest":"-"')), digest);

        // The preview page: one tab for the schedule, one for the verification; the PDF saved.
        await clickCss(wd, '#validation_preview');
        await atRoute(wd, `${Y}/fo-orvane-shared/fo-pdf-preview`);
        await wd.waitFor(async () => (await wd.findAll('.preview-tab')).length === 2, { what: 'two tabs' });
        assert.equal(await wd.waitForText('.pv-amount'), '60000');
        assert.equal((await wd.findAll('#preview_header')).length, 1);
        await clickCss(wd, '.verification-tab');
        assert.match(await wd.waitForText('#preview_verification .declaration'), /^I, Asha Rao, Son\/Daughter of Ravi Rao, /);
        assert.equal((await wd.findAll('#preview_header')).length, 0);
        await clickCss(wd, '#download_preview');
        const pdf = await waitFile(inst.downloads, /^ITR1-Preview\.pdf$/, 'preview PDF');
        assert.equal(readFileSync(join(inst.downloads, pdf)).subarray(0, 5).toString(), '%PDF-');
        // The success toast names the file written, not its full path.
        await wd.waitFor(async () => (await wd.execute('return document.body.innerText')).includes('Saved in Downloads as ITR1-Preview.pdf'), { what: 'toast naming the file' });
        assert.ok(!(await wd.execute('return document.body.innerText')).includes(inst.downloads), 'no full path shown');
      },
      { env: { ORVANE_TEST_FIXTURE_FORMS: '1' } },
    );
  } finally {
    inst.cleanup();
  }
});

test('without the test switch the ITR-1 route stays the real form', async () => {
  const inst = freshInstall({ env: 'development' });
  try {
    await withApp(inst, async (wd) => {
      await atRoute(wd, HOME);
      await wd.execute(`location.hash = arguments[0]`, [SUMMARY]);
      await atRoute(wd, SUMMARY);
      await new Promise((r) => setTimeout(r, 1500));
      assert.equal(await wd.execute('return window.orvaneTestForms === undefined'), true);
      await wd.waitFor(async () => (await wd.findAll('lib-schedules-summary-dashboard')).length === 1, { what: 'the ITR-1 summary' });
      assert.equal((await wd.findAll('lib-fixture-summary')).length, 0);
    });
  } finally {
    inst.cleanup();
  }
});
