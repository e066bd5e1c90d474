// The whole ITR-4 road in the real window, as a new user takes it: the pre-fill
// document imported, status "I" and ITR-4 chosen, the questionnaire answered,
// the seven sections opened and confirmed in order (every sub-page of the
// personal information visited; the business receipts and income, a deduction
// and a tax payment typed in on the way, the payment's row added with the
// page's button; what was typed read back after each page), the computed tax
// seen on the tax liability page and the tax summary, the preview PDF printing
// the tax summary's figures and the sealed JSON saved, the portal login asked for by the validation, validation
// and submission at the fake portal, e-verify now with an Aadhaar OTP and the
// acknowledgement PDF. A restart resumes the kept draft with every value and
// confirmation; a malformed pre-fill document then still opens the form with
// one warning and leaves the kept draft as it was.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { freshInstall, withApp } from '../lib/harness.mjs';
import { HOME, atRoute, click, hash } from '../lib/pages.mjs';
import { PageChecks } from '../lib/page-checks.mjs';
import {
  attr, chooseForm, closeNotice, exists, hashHas, importPrefill as importPrefillOf, keptReturn as keptReturnOf, messages,
  pagesClean, press, resumeDraft, there, tileValues, verificationPage, watchConsole,
} from '../lib/road-steps.mjs';
import { fileAtPortal, internalValidationPassed, savePreviewPdf, saveSealedJson, startFilingRoad } from '../lib/filing-road.mjs';
import { Typed } from '../lib/typing.mjs';
import { onSubPage as subPage, screenShown, throughSubPages } from '../lib/sub-pages.mjs';
import { backAnsweredBothWays } from '../lib/back-asks.mjs';
import { pdfShows, pdfText } from '../lib/pdf-text.mjs';
import { rowBeingAdded, taxSummaryFigures } from '../lib/screen-figures.mjs';

const PREFILL_TEXT = readFileSync(join(dirname(fileURLToPath(import.meta.url)), '../fixtures/itr4-prefill.json'), 'utf8');
const PREFILL = JSON.parse(PREFILL_TEXT);
const PAN = PREFILL.personalInfo.pan;
// The return at the fake portal: where its PAN stands, the login, the OTP, the acknowledgement numbers.
const ROAD = {
  form: 'ITR4', pan: PAN, panOf: (r) => r.PersonalInfo.PAN,
  password: 'Secret#4', otp: '719364', validated: '100000000000044', submitted: '200000000000044',
};
const FORM = '/fo-orvane-form4/';
const TILES = ['personal_information', 'gross_total_income', 'disclosure_exempt_income', 'ltcg112a', 'total_deductions', 'tax_paid', 'total_tax_liability'];
const SECTIONS = ['Personal_Information', 'Gross_Total_Income', 'Disclosure_Exempt_Income', 'LTCG112A', 'Total_Deductions', 'Tax_Paid', 'Total_Tax_Liability'];
// The keys of the return block in the order the year's layout gives them.
const LAYOUT = ['Form_ITR4', 'PersonalInfo', 'FilingStatus', 'Refund', 'ScheduleBP', 'IncomeDeductions', 'ScheduleEA10_13A', 'TaxExmpIntIncDtls',
  'LTCG112A', 'Schedule80C', 'Schedule80D', 'Schedule80DD', 'Schedule80E', 'Schedule80EE', 'Schedule80EEA', 'Schedule80EEB', 'Schedule80G',
  'Schedule80GGC', 'Schedule80U', 'TDSonSalaries', 'TDSonOthThanSals', 'ScheduleTDS3Dtls', 'ScheduleTCS', 'ScheduleIT', 'TaxPaid',
  'TaxComputation', 'Verification', 'TaxReturnPreparer'];

const BP = 'Gross_Total_Income.Income_From_BP.';
const OS_ROWS = 'Gross_Total_Income.Income_From_OS.OthersIncDtlsOthSrc';
const PROPERTIES = 'Gross_Total_Income.Income_From_HP.PropertyDetails';
const PAYMENTS = 'Tax_Paid.ScheduleIT.TaxPayment';
// A self-assessment payment after the year, typed as its challan reads.
const PAYMENT = [['BSRCode', '0240020'], ['DateDep', '10/07/2026'], ['SrlNoOfChaln', '31877'], ['Amt', '50000']];
// Form 10-IEA was never furnished: the new regime of a belated return.
const FORM_10IEA = 'Personal_Information.FilingStatus.TaxRegimeDetails.Form10IEAEarlierAYOldRegime';
// New regime: 4,00,000 at 0, then 5 % and 10 % of 4,00,000 each, 15 % of 3,59,900 on the total
// income of 15,59,900 (salary 4,65,000, business 11,09,000, other sources 15,900, less 30,000
// under 80CCD(2)) is 1,13,985; with 4 % cess 1,18,544; less the relief of 1,800.
const NET_TAX = '1,16,744';

const byId = (id) => `[id="${id}"]`;
const textOf = (wd, css) => wd.execute('const e = document.querySelector(arguments[0]); return e ? e.textContent.trim() : null;', [css]);
const confirmedTiles = (wd) => wd.execute(`return [...document.querySelectorAll('.tile-row.tile-confirmed')].map((e) => e.id)`);

// Every page visited: no key, no bare code, no ungrouped amount; a picture of it under build/.
const checks = new PageChecks('itr4-road');
const noKeysShown = (wd, where) => checks.page(wd, where);

const DRAFT = `${PAN}_FORM_ITR4_26-27`;
const keptReturn = (wd) => keptReturnOf(wd, DRAFT);
const importPrefill = (wd, text, options) => importPrefillOf(wd, PAN, text, (where) => checks.page(wd, where), options);

// Status "I", ITR-4, the start page, up to the questionnaire.
async function chooseItr4(wd) {
  await chooseForm(wd, 'I', 'ITR4', (where) => checks.page(wd, where));
  await atRoute(wd, FORM + 'fo-filing-status-questionnaire');
  await there(wd, '#sp-answer-N');
}

// Not filing only because of the seventh proviso; on to the summary.
async function answerQuestionnaire(wd) {
  await noKeysShown(wd, 'questionnaire');
  await click(wd, '#sp-answer-N');
  await press(wd, '#questionnaire-continue');
  await atRoute(wd, FORM + 'fo-schedules-summary');
  await there(wd, '#itr4-summary');
}

// What was typed, read back after each page.
const typed = new Typed();
const seen = (wd) => (where) => checks.page(wd, where);
const onSubPage = (wd, page, answer) => subPage(wd, page, { typed, seen: seen(wd), answer });

// Confirm on the page shown; it must leave the page (else its messages say why).
async function confirmPage(wd, route) {
  const at = await hash(wd);
  await press(wd, '#screen-confirm');
  try {
    await wd.waitFor(async () => (await hash(wd)) !== at, { what: `${route} left` });
  } catch (e) {
    await checks.picture(wd, `${route} kept`);
    throw new Error(`${route} was not confirmed: ${JSON.stringify(await messages(wd))}`);
  }
}

const FINANCIAL_PARTICULARS = [['SundryCreditors', '40000'], ['Inventories', '120000'], ['SundryDebtors', '35000'], ['BalWithBanks', '210000'], ['CashInHand', '15000']];

// What the user types into the sections on the way.
const SECTION_ENTRIES = {
  // The regime question answered on the page, then every sub-page visited; the pre-fill leaves the
  // secondary address open: the same as the primary one.
  personal_information: async (wd) => {
    if (await wd.execute('const e = document.getElementById(arguments[0]); return !!e && !e.disabled', [FORM_10IEA])) {
      await typed.fill(wd, 'Personal_Information', FORM_10IEA, 'N');
    }
    const pages = await throughSubPages(wd, { typed, seen: seen(wd), answers: {
      'Personal_Information.Contact': async (wd, page) => {
        await typed.fill(wd, page, 'Personal_Information.Contact.Address.SecondaryAdd', 'Y');
        const pin = 'Personal_Information.Contact.Address.AlternateAddress.PinCode';
        await wd.waitFor(async () => (await textOf(wd, `output${byId(pin)}`)) === String(PREFILL.personalInfo.address.pinCode), { what: 'the copied address' });
      },
    } });
    // The profile comes from the registration and does not open here.
    assert.deepEqual(pages, ['Personal_Information.Contact']);
  },
  // The cash receipts and the presumptive incomes of the shop, the practice and the lorry.
  gross_total_income: async (wd) => {
    // The salary page as the employer's statement fills it, and the first row of other sources, seen and confirmed.
    await onSubPage(wd, 'Gross_Total_Income.Income_From_Salary');
    if (await exists(wd, `[data-table="${OS_ROWS}"] .table-row .edit-row`)) {
      await press(wd, `[data-table="${OS_ROWS}"] .table-row .edit-row`);
      await there(wd, `section[data-screen="${OS_ROWS}"]`);
      await noKeysShown(wd, 'other sources row');
      await confirmPage(wd, 'other sources row');
      await there(wd, '[data-screen="Gross_Total_Income"]');
    }
    // The first house property the last return brought, seen and confirmed as it is.
    if (await exists(wd, '.house-card .edit-row')) {
      await press(wd, '.house-card .edit-row');
      await there(wd, `section[data-screen="${PROPERTIES}"]`);
      await noKeysShown(wd, 'house property');
      await confirmPage(wd, 'house property');
      await there(wd, '[data-screen="Gross_Total_Income"]');
    }
    await onSubPage(wd, 'Gross_Total_Income.Income_From_BP', async (wd, page) => {
      const enter = (id, v) => typed.fill(wd, page, BP + id, v);
      // The three blocks open closed: a person shows each one's details first.
      for (const block of ['P44ADObject', 'P44ADAObject', 'P44AEObject']) await press(wd, `[data-panel="${BP}${block}"]`);
      await enter('P44ADObject.PersumptiveInc44AD.Grp1.GrsTotalTrnOverInCash', '250000');
      await enter('P44ADObject.PersumptiveInc44AD.Grp2.PersumptiveInc44AD6Per', '99000');
      await enter('P44ADObject.PersumptiveInc44AD.Grp2.PersumptiveInc44AD8Per', '20000');
      await enter('P44ADAObject.PersumptiveInc44ADA.GrsTotalTrnOverInCash44ADA', '150000');
      await wd.waitFor(async () => (await wd.execute('return document.getElementById(arguments[0]).value || document.getElementById(arguments[0]).textContent',
        [BP + 'P44ADAObject.PersumptiveInc44ADA.GrsReceipt'])).trim().endsWith('18,00,000'), { what: 'gross receipts of the practice' });
      await enter('P44ADAObject.PersumptiveInc44ADA.TotPersumptiveInc44ADA', '900000');
      // The lorry's row of the goods-carriage grid.
      await enter('P44AEObject.GoodsDtlsUs44AE.0.PresumptiveIncome', '90000');
    });
  },
  // The shop's financial particulars its note calls mandatory: creditors, stock, debtors, bank and cash (E15, E19 to E22).
  disclosure_exempt_income: async (wd) => {
    await onSubPage(wd, 'Disclosure_Exempt_Income.FinanclPartclrOfBusiness', async (wd, page) => {
      for (const [key, v] of FINANCIAL_PARTICULARS) await typed.fill(wd, page, `Disclosure_Exempt_Income.FinanclPartclrOfBusiness.${key}`, v);
    });
  },
  // Under the new regime the employer's pension contribution still counts.
  // A figure typed and left with Back first: the page asks; Stay keeps it, Discard drops it.
  total_deductions: async (wd) => {
    await backAnsweredBothWays(wd, {
      page: 'Total_Deductions.ScheduleVIA.Sec80CCD2', id: 'Total_Deductions.ScheduleVIA.Sec80CCD2.UsrSection80CCDEmployer', value: '41000',
      picture: (what) => checks.picture(wd, what),
    });
    await onSubPage(wd, 'Total_Deductions.ScheduleVIA.Sec80CCD2', (wd, page) =>
      typed.fill(wd, page, 'Total_Deductions.ScheduleVIA.Sec80CCD2.UsrSection80CCDEmployer', '30000'));
  },
  // A self-assessment payment after the year, on the row page its table's button opens.
  tax_paid: async (wd) => {
    const screen = await screenShown(wd);
    await press(wd, byId(`${PAYMENTS}_add_another`));
    await hashHas(wd, 'tax_paid-scheduleit-taxpayment');
    const row = await rowBeingAdded(wd, PAYMENTS);
    for (const [col, v] of PAYMENT) await typed.fill(wd, row.page, `${row.prefix}.${col}`, v);
    await noKeysShown(wd, 'tax payment');
    await confirmPage(wd, 'tax payment');
    await there(wd, `[data-screen="${screen}"]`);
  },
  // The computed tax as this page shows it.
  total_tax_liability: async (wd) => {
    const net = await textOf(wd, byId('Total_Tax_Liability.Computatin_of_Tax.NetTaxLiability'));
    assert.match(net ?? '', new RegExp(`${NET_TAX}$`), 'net tax liability on the tax liability page');
  },
};

// A tile opens once the summary has drawn it open; a click that lands before that is tried again.
async function openTile(wd, tile, section) {
  for (let attempt = 1; ; attempt++) {
    if (await exists(wd, '#popup_ok')) await closeNotice(wd);
    await there(wd, `#tile-${tile}:not(.tile-disabled)`);
    await press(wd, `#tile-${tile}`);
    try {
      await there(wd, `[data-screen="${section}"]`, 5000);
      return;
    } catch (e) {
      if (attempt === 3) {
        await checks.picture(wd, `${tile} not opened`);
        throw new Error(`${tile} did not open at ${await hash(wd)}`);
      }
    }
  }
}

async function confirmSections(wd) {
  await noKeysShown(wd, 'return summary');
  await closeNotice(wd);
  assert.equal(await wd.waitForText('#tile-personal_information .tile-value'), PAN);
  for (const [i, tile] of TILES.entries()) {
    await openTile(wd, tile, SECTIONS[i]);
    await noKeysShown(wd, tile);
    if (SECTION_ENTRIES[tile]) {
      await SECTION_ENTRIES[tile](wd);
      await there(wd, `[data-screen="${SECTIONS[i]}"]`);
    }
    await typed.readBack(wd, SECTIONS[i]);
    await confirmPage(wd, tile);
    await there(wd, '#itr4-summary');
    await wd.waitFor(async () => (await attr(wd, `#tile-${tile}`, 'class')).includes('tile-confirmed'), { what: `${tile} confirmed` });
  }
  await wd.waitFor(async () => (await wd.waitForText('#progress-figure .progress-text')) === 'You are done! Click Proceed...', { what: 'done' });
  return tileValues(wd);
}

async function taxSummary(wd) {
  await press(wd, '#proceed-to-verification');
  await there(wd, '#tax-summary');
  const liability = await wd.waitForText(byId('TaxSummaryDetails.Amount_Payable.TotTaxPlusIntrstPay_Dummy2'));
  assert.ok(Number(liability.replace(/[^\d]/g, '')) > Number(NET_TAX.replace(/,/g, '')) - 1, `tax with interest and fees ${liability}`);
  await noKeysShown(wd, 'tax summary');
  return { heading: await wd.waitForText('#tax-summary-heading'), figures: await taxSummaryFigures(wd) };
}

test('ITR-4 from an imported pre-fill to the acknowledgement; the kept draft resumes after a restart, and a malformed pre-fill leaves it as it was', async () => {
  const inst = freshInstall({ env: 'development' });
  const road = await startFilingRoad({ ...ROAD, checks, downloads: inst.downloads });
  let tiles;
  let before;
  try {
    await withApp(inst, async (wd) => {
      // The first page can be slow to come on a loaded machine.
      await there(wd, '#file-return', 60000);
      await watchConsole(wd);
      await importPrefill(wd, PREFILL_TEXT);
      await chooseItr4(wd);
      assert.equal(await exists(wd, '#prefill-skipped'), false, 'a warning for a sound document');
      await answerQuestionnaire(wd);
      tiles = await confirmSections(wd);
      const { heading, figures } = await taxSummary(wd);
      assert.match(heading, /^You (need to make a payment of|are eligible for a refund of) ₹ [\d,]+$/);

      const { assesseeVerName: name, fatherName: father } = PREFILL.verification.declaration;
      await verificationPage(wd, (where) => checks.page(wd, where), heading.includes('payment') && !heading.endsWith('₹ 0'), { name, father, pan: PAN, place: 'Chennai' });
      await internalValidationPassed(wd, road);
      const pdf = await savePreviewPdf(wd, road, { tabs: 18, panTab: 'Personal_Information' });
      // The PDF prints the total income, the tax, the interest and what is payable or refunded as the tax summary showed them.
      pdfShows(pdfText(pdf), figures);

      // The sealed JSON: after the creation block, the layout's order.
      const { block: sealed } = await saveSealedJson(wd, road);
      const keys = Object.keys(sealed);
      assert.deepEqual(keys, ['CreationInfo', ...LAYOUT.filter((k) => keys.includes(k))]);
      assert.ok(['ScheduleBP', 'TDSonOthThanSals', 'ScheduleTCS', 'ScheduleIT'].every((k) => keys.includes(k)), keys.join());
      assert.equal(sealed.TaxComputation.NetTaxLiability, Number(NET_TAX.replace(/,/g, '')));

      // Validation at the portal asks for the login first; the fake refuses a return lacking a required member.
      await fileAtPortal(wd, road);
      before = await keptReturn(wd);
      await pagesClean(wd, checks);
    });
    assert.deepEqual([...new Set(road.login.steps)], ['userId', 'password']);

    await withApp(inst, async (wd) => {
      // A restart: the draft resumes from the home page with every value and confirmation.
      await resumeDraft(wd, DRAFT, before);
      await there(wd, '#itr4-summary .tile-confirmed');
      assert.deepEqual(await tileValues(wd), tiles);
      assert.deepEqual(await confirmedTiles(wd), TILES.map((t) => `tile-${t}`));
      // The typed income shows again on its page.
      await openTile(wd, 'gross_total_income', 'Gross_Total_Income');
      await press(wd, '[data-page="Gross_Total_Income.Income_From_BP"] .edit-page');
      await press(wd, `[data-panel="${BP}P44ADAObject"]`);
      await wd.waitFor(async () => (await wd.execute('return document.getElementById(arguments[0])?.value',
        [BP + 'P44ADAObject.PersumptiveInc44ADA.TotPersumptiveInc44ADA'])) === '9,00,000', { what: 'the practice income resumed' });

      // A malformed pre-fill of the same PAN: one warning names what was left out, the form still opens.
      await wd.execute('location.hash = arguments[0]', [HOME]);
      const bad = structuredClone(PREFILL);
      bad.personalInfo.aadhaarCardNo = '***not base64***';
      bad.bankAccountDtls = 'none';
      bad.form26as.taxPayments.taxPayment[0].amt = 'twenty thousand';
      // The page asks before it replaces the pre-filled data kept for the PAN; the return draft is another.
      await importPrefill(wd, JSON.stringify(bad), { replaceKept: true });
      await chooseItr4(wd);
      const warning = await wd.waitFor(async () => {
        const t = await wd.waitForText('#prefill-skipped');
        return !t.startsWith('itr4.') && t;
      }, { what: 'the pre-fill warning text' });
      assert.equal((await wd.findAll('#prefill-skipped')).length, 1);
      for (const part of ['personalInfo.aadhaarCardNo', 'bankAccountDtls', 'form26as.taxPayments.taxPayment.0.amt']) assert.ok(warning.includes(part), warning);
      await answerQuestionnaire(wd);
      assert.equal(await wd.waitForText('#tile-personal_information .tile-value'), PAN);
      assert.deepEqual(await keptReturn(wd), before);
    });
  } finally {
    await road.portal.close();
    inst.cleanup();
  }
});
