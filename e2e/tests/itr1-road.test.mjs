// The whole ITR-1 road in the real window, as a new user takes it: the pre-fill
// document imported, ITR-1 chosen, the questionnaire answered, every section
// confirmed, the computed tax seen, the preview PDF and the sealed JSON saved,
// the portal login asked for by the validation, validation and submission at
// the fake portal, e-verify now with an Aadhaar OTP and the acknowledgement
// PDF; then a restart resumes the kept draft with every value intact.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { freshInstall, withApp } from '../lib/harness.mjs';
import { atRoute, click } from '../lib/pages.mjs';
import { PageChecks } from '../lib/page-checks.mjs';
import {
  attr, chooseForm, closeNotice, exists, hashHas, importPrefill as importPrefillOf, keptReturn as keptReturnOf, messages,
  pagesClean, press, resumeDraft, selectValue, there, tileValues, verificationPage, watchConsole,
} from '../lib/road-steps.mjs';
import { fileAtPortal, internalValidationPassed, savePreviewPdf, saveSealedJson, startFilingRoad } from '../lib/filing-road.mjs';

const PREFILL_TEXT = readFileSync(join(dirname(fileURLToPath(import.meta.url)), '../fixtures/itr1-prefill.json'), 'utf8');
const FORM = '#/foreturns-ay26/fo-orvane-form1';
const PAN = JSON.parse(PREFILL_TEXT).personalInfo.pan;
// The return at the fake portal: where its PAN stands, the login, the OTP, the acknowledgement numbers.
const ROAD = {
  form: 'ITR1', pan: PAN, panOf: (r) => r.PersonalInfo.PAN,
  password: 'Secret#1', otp: '482913', validated: '100000000000031', submitted: '200000000000031',
};
const TILES = ['personal_information', 'gross_total_income', 'total_deductions', 'tax_paid', 'total_tax_liability'];
const SECTION_IDS = ['Personal_Information', 'Gross_Total_Income', 'Total_Deductions', 'Tax_Paid', 'Total_Tax_Liability'];

// Every page visited: no key, no bare code, no ungrouped amount; a picture of it under build/.
const checks = new PageChecks('itr1-road');
const noKeysShown = (wd, where) => checks.page(wd, where);

const DRAFT = `${PAN}_FORM_ITR1_26-27`;
const keptReturn = (wd) => keptReturnOf(wd, DRAFT);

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

test('ITR-1 from an imported pre-fill to the acknowledgement, and the kept draft resumes after a restart', async () => {
  const inst = freshInstall({ env: 'development' });
  const road = await startFilingRoad({ ...ROAD, checks, downloads: inst.downloads });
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
      await internalValidationPassed(wd, road);
      await savePreviewPdf(wd, road, { minTabs: 5, panTab: 'Personal_Information' });
      await saveSealedJson(wd, road);
      await fileAtPortal(wd, road);
      before = await keptReturn(wd);
      await pagesClean(wd, checks);
    });
    assert.deepEqual([...new Set(road.login.steps)], ['userId', 'password']);

    // A restart: the draft resumes from the home page with every value.
    await withApp(inst, async (wd) => {
      await resumeDraft(wd, DRAFT, before);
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
    await road.portal.close();
    inst.cleanup();
  }
});
