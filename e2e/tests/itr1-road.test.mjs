// The whole ITR-1 road in the real window, as a new user takes it: the pre-fill
// document imported, ITR-1 chosen, the questionnaire answered, every section
// confirmed, the computed tax seen, the preview PDF and the sealed JSON saved,
// the portal login asked for by the validation, validation and submission at
// the fake portal, e-verify now with an Aadhaar OTP and the acknowledgement
// PDF; then a restart resumes the kept draft with every value intact.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { freshInstall, withApp } from '../lib/harness.mjs';
import { HOME, atRoute, click, hash, openTab } from '../lib/pages.mjs';
import { PageChecks } from '../lib/page-checks.mjs';
import {
  attr, chooseForm, closeNotice, exists, hashHas, importPrefill as importPrefillOf, keptReturn as keptReturnOf, landed,
  loginForValidation, messages, pageErrors, press, selectValue, startRoadPortal, there, tileValues, verificationPage, watchConsole,
} from '../lib/road-steps.mjs';

const PREFILL_TEXT = readFileSync(join(dirname(fileURLToPath(import.meta.url)), '../fixtures/itr1-prefill.json'), 'utf8');
const FORM = '#/foreturns-ay26/fo-orvane-form1';
const PAN = JSON.parse(PREFILL_TEXT).personalInfo.pan;
const PASSWORD = 'Secret#1';
const OTP = '482913';
const VALIDATED = '100000000000031';
const SUBMITTED = '200000000000031';
const TILES = ['personal_information', 'gross_total_income', 'total_deductions', 'tax_paid', 'total_tax_liability'];
const SECTION_IDS = ['Personal_Information', 'Gross_Total_Income', 'Total_Deductions', 'Tax_Paid', 'Total_Tax_Liability'];

// Every page visited: no key, no bare code, no ungrouped amount; a picture of it under build/.
const checks = new PageChecks('itr1-road');
const noKeysShown = (wd, where) => checks.page(wd, where);

const keptReturn = (wd) => keptReturnOf(wd, `${PAN}_FORM_ITR1_26-27`);

async function chooseItr1(wd) {
  await chooseForm(wd, 'I', 'ITR1', (where) => checks.page(wd, where));
  await atRoute(wd, '/fo-orvane-form1/fo-filing-status-questionnaire');
  await there(wd, '#sp-answer-N');
  await noKeysShown(wd, 'questionnaire');
  // Not filing only because of the seventh proviso.
  await click(wd, '#sp-answer-N');
  await press(wd, '#questionnaire-continue');
  await atRoute(wd, '/fo-orvane-form1/fo-schedules-summary');
}

// The pre-fill leaves the secondary address open: the user opens the contact
// part from the personal-information page and answers that it is the same as
// the primary one, which copies the primary address into it.
async function answerSecondaryAddress(wd) {
  await click(wd, '#tile-personal_information');
  await there(wd, '[data-page="Personal_Information.Contact"]');
  await press(wd, '[data-page="Personal_Information.Contact"] .edit-page');
  await hashHas(wd, 'personal_information-contact');
  const css = '[id="Personal_Information.Contact.AddressDetails.SecondaryAdd"]';
  await there(wd, css);
  await selectValue(wd, css, 'Y');
  await noKeysShown(wd, 'contact page');
  const ALT = 'Personal_Information.Contact.AddressDetails.AlternateAddress.';
  // The copied block is computed: shown, not typed.
  await there(wd, `output[id="${ALT}PinCode"]`);
  assert.equal(await wd.execute('return document.getElementById(arguments[0]).textContent', [`${ALT}PinCode`]),
    String(JSON.parse(PREFILL_TEXT).personalInfo.address.pinCode));
  await press(wd, '#screen-confirm');
  try {
    await wd.waitFor(async () => !(await exists(wd, css)), { what: 'contact page left' });
  } catch (e) {
    throw new Error(`contact page kept: ${JSON.stringify(await messages(wd))}`);
  }
  await press(wd, '#screen-back');
  await hashHas(wd, 'fo-schedules-summary');
}

async function confirmSections(wd) {
  await there(wd, '#itr1-summary');
  await noKeysShown(wd, 'return summary');
  await closeNotice(wd);
  assert.equal(await wd.waitForText('#tile-personal_information .tile-value'), PAN);
  await answerSecondaryAddress(wd);
  await there(wd, '#itr1-summary');
  if (await exists(wd, '#popup_ok')) await closeNotice(wd);
  for (const [i, tile] of TILES.entries()) {
    await click(wd, `#tile-${tile}`);
    try {
      await there(wd, `[data-screen="${SECTION_IDS[i]}"]`);
    } catch (e) {
      await checks.picture(wd, `${tile} not opened`);
      throw new Error(`${tile} did not open: ${await wd.execute(`return location.hash + ' | ' + [...document.querySelectorAll('.tile-row')].map((t) => t.id + ':' + t.className).join(' ') + ' | ' + (document.querySelector('.cdk-overlay-container')?.innerText ?? '')`)}`);
    }
    await noKeysShown(wd, tile);
    await press(wd, '#screen-confirm');
    try {
      await there(wd, '#itr1-summary');
    } catch (e) {
      throw new Error(`${tile} was not confirmed: ${JSON.stringify(await messages(wd))}`);
    }
    await wd.waitFor(async () => (await attr(wd, `#tile-${tile}`, 'class')).includes('tile-confirmed'), { what: `${tile} confirmed` });
  }
  await wd.waitFor(async () => (await wd.waitForText('#progress-figure .progress-text')) === 'You are done! Click Proceed...', { what: 'done' });
  return tileValues(wd);
}

async function taxSummary(wd) {
  await press(wd, '#proceed-to-verification');
  await there(wd, '#tax-summary');
  const tax = await wd.waitForText('[id="TaxSummaryDetails.Calculation_Taxable_Payable.TTFI_Summary.TotTaxPlusIntrstPay_Dummy1"]');
  assert.ok(Number(tax.replace(/,/g, '')) > 0, `computed tax ${tax}`);
  await noKeysShown(wd, 'tax summary');
  return wd.waitForText('#tax-summary-heading');
}

async function everifyNow(wd) {
  await there(wd, '#complete-verification');
  await click(wd, '#choice-now');
  await press(wd, '#verification-continue');
  await there(wd, '#verification-options');
  await click(wd, '#method-verifyUsingNewOTP');
  await press(wd, '#ev-continue');
  await there(wd, '#otp-generate-dialog');
  await click(wd, '#aadhaar-consent');
  await press(wd, '#otp-generate');
  await there(wd, '#otp-dialog');
  const boxes = await wd.findAll('#new-otp input.otp-box');
  for (let i = 0; i < 6; i++) await wd.type(boxes[i], OTP[i]);
  await press(wd, '#otp-validate');
}

test('ITR-1 from an imported pre-fill to the acknowledgement, and the kept draft resumes after a restart', async () => {
  const inst = freshInstall({ env: 'development' });
  const { portal, login, filing, ev } = await startRoadPortal({ pan: PAN, password: PASSWORD, otp: OTP, validated: VALIDATED, submitted: SUBMITTED });
  let tiles;
  let before;
  try {
    await withApp(inst, async (wd) => {
      await there(wd, '#file-return');
      await watchConsole(wd);
      await importPrefillOf(wd, PAN, PREFILL_TEXT, (where) => checks.page(wd, where));
      await chooseItr1(wd);
      tiles = await confirmSections(wd);
      const heading = await taxSummary(wd);
      assert.match(heading, /^You (need to make a payment of|are eligible for a refund of) ₹ [\d,]+$/);

      await verificationPage(wd, (where) => checks.page(wd, where), heading.includes('payment') && !heading.endsWith('₹ 0'), { name: 'Kavita S Menon', father: 'Suresh Menon', pan: PAN, place: 'Bengaluru' });
      try {
        await there(wd, '#validation_success');
        await noKeysShown(wd, 'internal validation');
      } catch (e) {
        throw new Error(`internal validation: ${await wd.execute("const e = document.querySelector('#validation_errors'); return e && e.innerText")}`);
      }

      // The preview PDF.
      let was = readdirSync(inst.downloads);
      await press(wd, '#validation_preview');
      await hashHas(wd, 'fo-pdf-preview');
      await there(wd, '#download_preview');
      // Every schedule's tab draws its part with the imported values.
      const tabs = await wd.execute(`return [...document.querySelectorAll('.preview-tab[data-id]')].map((t) => t.getAttribute('data-id'))`);
      assert.ok(tabs.length >= 5, `preview tabs ${tabs}`);
      for (const id of tabs) {
        await wd.execute('document.querySelector(`.preview-tab[data-id="${arguments[0]}"]`).click()', [id]);
        await there(wd, `.preview-entry[data-id="${id}"] section[data-part="${id}"]`);
        await noKeysShown(wd, `preview ${id}`);
      }
      await wd.execute(`document.querySelector('.preview-tab[data-id="Personal_Information"]').click()`);
      await wd.waitFor(async () => (await wd.execute(`return document.querySelector('.preview-view').innerText`)).includes(PAN), { what: 'the PAN on the preview' });
      await press(wd, '#download_preview');
      const pdf = await landed(wd, inst.downloads, was, (f) => f === 'ITR1-Preview.pdf', 'ITR1-Preview.pdf');
      await wd.waitFor(() => readFileSync(join(inst.downloads, pdf), 'latin1').startsWith('%PDF-'), { what: 'a PDF' });

      // The sealed JSON, creation block first.
      await press(wd, '#preview_back');
      await hashHas(wd, 'fo-internal-validation');
      was = readdirSync(inst.downloads);
      await press(wd, '#download_json');
      const name = await landed(wd, inst.downloads, was, (f) => f.startsWith(`${PAN}_upload_2026-27`) && f.endsWith('.json'), 'sealed JSON');
      const sealed = await wd.waitFor(() => {
        try { return JSON.parse(readFileSync(join(inst.downloads, name), 'utf8')); } catch { return null; }
      }, { what: 'sealed JSON complete' });
      assert.equal(Object.keys(sealed.ITR.ITR1)[0], 'CreationInfo');
      assert.ok(sealed.ITR.ITR1.CreationInfo.Digest.length > 10, 'sealed');
      assert.equal(sealed.ITR.ITR1.PersonalInfo.PAN, PAN);

      // Validation at the portal asks for the login first.
      await press(wd, '#validation_preview');
      await hashHas(wd, 'fo-pdf-preview');
      await press(wd, '#proceed_validation');
      await loginForValidation(wd, PASSWORD);
      await hashHas(wd, 'fo-upload-level-validation');
      await there(wd, '#upload-level-validation[data-state="accepted"]', 20000);
      await noKeysShown(wd, 'portal validation');
      assert.equal(filing.calls('validate').length, 1);
      assert.equal(JSON.parse(filing.calls('validate')[0].json.formData).ITR.ITR1.PersonalInfo.PAN, PAN);
      await press(wd, '#proceed-to-verification');

      // E-verify now with an Aadhaar OTP, then the submission.
      await everifyNow(wd);
      // The submission page asks once more before it sends the verified return.
      await press(wd, '#confirm-submit');
      try {
        await there(wd, '#submit-level-validation[data-state="accepted"]', 20000);
      } catch (e) {
        throw new Error(`after the OTP at ${await hash(wd)}: ${await wd.execute('return [...document.querySelectorAll("[data-state]")].map((e) => e.id + "=" + e.dataset.state).join(" ") + " | " + (document.querySelector("router-outlet + *")?.outerHTML ?? "").slice(-600)')} ${JSON.stringify(ev.calls)} ${JSON.stringify(portal.requests.slice(-4).map((r) => r.path + " " + r.body.slice(0, 200)))}`);
      }
      assert.equal(filing.calls('submit').length, 1);
      await press(wd, '#submission-proceed');
      await hashHas(wd, 'fo-e-verify-now-success');
      await there(wd, '#download-receipt');
      await noKeysShown(wd, 'e-verified');
      was = readdirSync(inst.downloads);
      await press(wd, '#download-receipt');
      const ack = await landed(wd, inst.downloads, was, (f) => f.endsWith('.pdf'), 'acknowledgement PDF');
      await wd.waitFor(() => readFileSync(join(inst.downloads, ack), 'latin1').startsWith('%PDF-'), { what: 'acknowledgement is a PDF' });
      before = await keptReturn(wd);
      assert.deepEqual(checks.faults, [], 'pages that show keys, codes or ungrouped amounts');
      assert.deepEqual(await pageErrors(wd), [], 'errors in the page console');
    });
    assert.deepEqual([...new Set(login.steps)], ['userId', 'password']);
    assert.ok(ev.calls.includes('validateOTP:verifyOtpUsingAadhar'), JSON.stringify(ev.calls));

    // A restart: the draft resumes from the home page with every value.
    await withApp(inst, async (wd) => {
      await atRoute(wd, HOME);
      assert.deepEqual(await keptReturn(wd), before);
      await openTab(wd, 1);
      await click(wd, '.draft-card .edit-draft');
      await there(wd, '#itr1-summary .tile-confirmed');
      assert.deepEqual(await tileValues(wd), tiles);
      // Opened and confirmed again, the section keeps the resumed record as it was.
      await click(wd, '#tile-personal_information');
      await there(wd, '[data-screen="Personal_Information"]');
      await press(wd, '#screen-confirm');
      await there(wd, '#itr1-summary');
      assert.deepEqual(await keptReturn(wd), before);
    });
  } finally {
    await portal.close();
    inst.cleanup();
  }
});
