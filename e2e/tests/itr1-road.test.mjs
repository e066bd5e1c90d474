// The whole ITR-1 road in the real window, as a new user takes it: the pre-fill
// document imported, ITR-1 chosen, the questionnaire answered, every sub-page
// of the personal information visited, a deduction and a tax payment typed in
// (the payment's row added with the page's button), every section confirmed
// with what was typed read back after each page, the computed tax seen, the
// preview PDF printing the tax summary's figures and the sealed JSON saved,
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
  pagesClean, press, resumeDraft, there, tileValues, verificationPage, watchConsole,
} from '../lib/road-steps.mjs';
import { fileAtPortal, internalValidationPassed, savePreviewPdf, saveSealedJson, startFilingRoad } from '../lib/filing-road.mjs';
import { Typed } from '../lib/typing.mjs';
import { onSubPage, screenShown, throughSubPages } from '../lib/sub-pages.mjs';
import { pdfShows, pdfText } from '../lib/pdf-text.mjs';
import { rowBeingAdded, taxSummaryFigures } from '../lib/screen-figures.mjs';
import { backAnsweredBothWays } from '../lib/back-asks.mjs';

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

const typed = new Typed();
const seen = (wd) => (where) => checks.page(wd, where);

// The employer's contribution to the pension scheme, which the new regime still allows.
const PENSION = 'Total_Deductions.ScheduleVIA.Sec80CCD2.UsrSection80CCDEmployer';
// A self-assessment payment after the year, typed as its challan reads.
const PAYMENTS = 'Tax_Paid.TaxPayments.TaxPayment';
const PAYMENT = [['BSRCode', '0510032'], ['DateDep', '10/07/2026'], ['SrlNoOfChaln', '40211'], ['Amt', '5000']];

// What the user does on a section's screen before it is confirmed.
const SECTION_STEPS = {
  // Every sub-page visited; the pre-fill leaves the secondary address open: the same as the primary one,
  // which copies the primary address into it.
  personal_information: async (wd) => {
    const pages = await throughSubPages(wd, { typed, seen: seen(wd), answers: {
      'Personal_Information.Contact': async (wd, page) => {
        await typed.fill(wd, page, 'Personal_Information.Contact.AddressDetails.SecondaryAdd', 'Y');
        const ALT = 'Personal_Information.Contact.AddressDetails.AlternateAddress.';
        // The copied block is computed: shown, not typed.
        await there(wd, `output[id="${ALT}PinCode"]`);
        assert.equal(await wd.execute('return document.getElementById(arguments[0]).textContent', [`${ALT}PinCode`]),
          String(JSON.parse(PREFILL_TEXT).personalInfo.address.pinCode));
      },
    } });
    assert.deepEqual(pages, ['Personal_Information.Profile', 'Personal_Information.Contact']);
  },
  // A figure typed and left with Back: the page asks; Stay keeps it, Discard drops it. Then the figure meant.
  total_deductions: async (wd) => {
    await backAnsweredBothWays(wd, { page: 'Total_Deductions.ScheduleVIA.Sec80CCD2', id: PENSION, value: '31000', picture: (what) => checks.picture(wd, what) });
    await onSubPage(wd, 'Total_Deductions.ScheduleVIA.Sec80CCD2', { typed, seen: seen(wd), answer: async (wd, page) => {
      await typed.fill(wd, page, PENSION, '25000');
    } });
  },
  tax_paid: async (wd) => {
    const screen = await screenShown(wd);
    await press(wd, `[id="${PAYMENTS}_add_another"]`);
    const row = await rowBeingAdded(wd, PAYMENTS);
    for (const [col, v] of PAYMENT) await typed.fill(wd, row.page, `${row.prefix}.${col}`, v);
    await checks.page(wd, 'tax payment');
    await press(wd, '#screen-confirm');
    await there(wd, `section[data-screen="${screen}"]`, 15000).catch(async () => {
      throw new Error(`tax payment not accepted: ${JSON.stringify(await messages(wd))}`);
    });
  },
};

async function confirmSections(wd) {
  await there(wd, '#itr1-summary');
  await noKeysShown(wd, 'return summary');
  await closeNotice(wd);
  assert.equal(await wd.waitForText('#tile-personal_information .tile-value'), PAN);
  for (const [i, tile] of TILES.entries()) {
    if (await exists(wd, '#popup_ok')) await closeNotice(wd);
    await click(wd, `#tile-${tile}`);
    try {
      await there(wd, `[data-screen="${SECTION_IDS[i]}"]`);
    } catch (e) {
      await checks.picture(wd, `${tile} not opened`);
      throw new Error(`${tile} did not open: ${await wd.execute(`return location.hash + ' | ' + [...document.querySelectorAll('.tile-row')].map((t) => t.id + ':' + t.className).join(' ') + ' | ' + (document.querySelector('.cdk-overlay-container')?.innerText ?? '')`)}`);
    }
    await noKeysShown(wd, tile);
    await SECTION_STEPS[tile]?.(wd);
    await typed.readBack(wd, SECTION_IDS[i]);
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
  return { heading: await wd.waitForText('#tax-summary-heading'), figures: await taxSummaryFigures(wd) };
}

test('ITR-1 from an imported pre-fill to the acknowledgement, and the kept draft resumes after a restart', async () => {
  const inst = freshInstall({ env: 'development' });
  const road = await startFilingRoad({ ...ROAD, checks, downloads: inst.downloads });
  let tiles;
  let before;
  try {
    await withApp(inst, async (wd) => {
      // The first page can be slow to come on a loaded machine.
      await there(wd, '#file-return', 60000);
      await watchConsole(wd);
      await importPrefillOf(wd, PAN, PREFILL_TEXT, (where) => checks.page(wd, where));
      await chooseItr1(wd);
      tiles = await confirmSections(wd);
      const { heading, figures } = await taxSummary(wd);
      assert.match(heading, /^You (need to make a payment of|are eligible for a refund of) ₹ [\d,]+$/);

      await verificationPage(wd, (where) => checks.page(wd, where), heading.includes('payment') && !heading.endsWith('₹ 0'), { name: 'Kavita S Menon', father: 'Suresh Menon', pan: PAN, place: 'Bengaluru' });
      await internalValidationPassed(wd, road);
      const pdf = await savePreviewPdf(wd, road, { minTabs: 5, panTab: 'Personal_Information' });
      // The PDF prints the total income, the tax, the interest and what is payable or refunded as the tax summary showed them.
      pdfShows(pdfText(pdf), figures);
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
