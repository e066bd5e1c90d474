// The whole ITR-2 road in the real window, as a new user takes it: the
// pre-fill document imported (one that brings no salary), ITR-2 chosen, the
// questionnaire answered, the schedules selected and their questions
// answered, every sub-page of Part A General visited, the employer and the
// basic salary typed into the salary table (its rows added with the page's
// buttons), the employer's pension contribution typed on Schedule VI-A and
// seen on Part B-TI's Chapter VI-A line in the new regime, every selected schedule confirmed with what was typed read back,
// the computed tax seen on Part B-TTI, the preview PDF printing the screen's
// total income, tax, interest and refund, and the sealed JSON saved, the portal login asked for by the validation,
// validation and submission at the fake portal, e-verify now with an Aadhaar
// OTP and the acknowledgement PDF; then a restart resumes the kept draft
// with every value intact.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { freshInstall, withApp } from '../lib/harness.mjs';
import { atRoute, chooseFile, chooseMode, click } from '../lib/pages.mjs';
import { callApp } from '../lib/app-call.mjs';
import { PageChecks } from '../lib/page-checks.mjs';
import {
  chooseForm, closeNotice, declareAndValidate, exists, fillShown, hashHas, importPrefill, keptReturn, messages, pagesClean,
  press, resumeDraft, tableRows, there, uploadCsvRows, watchConsole,
} from '../lib/road-steps.mjs';
import {
  amountShown, atSummary, changedAcrossRestart, changedValues, confirmAll, expectShown, partAGeneral, questionnaire, scheduleQuestions, selectSchedules, selectTiles, summaryRows, under,
} from '../lib/schedule-road.mjs';
import { fileAtPortal, internalValidationPassed, savePreviewPdf, saveSealedJson, startFilingRoad } from '../lib/filing-road.mjs';
import { Typed } from '../lib/typing.mjs';
import { screenShown } from '../lib/sub-pages.mjs';
import { backAnsweredBothWays } from '../lib/back-asks.mjs';
import { pdfShows, pdfText } from '../lib/pdf-text.mjs';
import { addButtonOf, rowBeingAdded, PART_B_TI_FIGURES, PART_B_TTI_FIGURES, shownFigures } from '../lib/screen-figures.mjs';

// The pre-fill of a salaried investor, without the salary its employer's statement brings: the user types it.
const PREFILL = (() => {
  const doc = JSON.parse(readFileSync(join(dirname(fileURLToPath(import.meta.url)), '../fixtures/itr2-prefill.json'), 'utf8'));
  delete doc.form24q.salaries;
  delete doc.form24q.allwncExemptUs10DtlsType;
  // One employer this year: the second employer's tax statement goes with its salary, else the return would
  // report less salary than the tax deducted on it (a defect the validation rightly refuses).
  doc.form26as.tdsOnSalaries.tdsOnSalary = doc.form26as.tdsOnSalaries.tdsOnSalary.filter((t) => t.employerOrDeductorOrCollectDetl.tan === 'MUMC12345D');
  return doc;
})();
const PREFILL_TEXT = JSON.stringify(PREFILL);
const PAN = PREFILL.personalInfo.pan;
const DRAFT = `${PAN}_FORM_ITR2_26-27`;
const REP_PAN = 'AAZPI7654M';
const OTHER_PAN = 'AKRPN4322M';
// The return at the fake portal: where its PAN stands, the login, the OTP, the acknowledgement numbers.
const ROAD = {
  form: 'ITR2', pan: PAN, panOf: (r) => r.PartA_GEN1.PersonalInfo.PAN,
  password: 'Secret#2', otp: '573920', validated: '100000000000032', submitted: '200000000000032',
};

// The parts of the return in the order the return JSON holds them.
const PART_ORDER = [
  'CreationInfo', 'Form_ITR2', 'PartA_GEN1', 'ScheduleS', 'ScheduleHP', 'ScheduleCGFor23', 'Schedule112A', 'Schedule115AD', 'ScheduleVDA',
  'ScheduleOS', 'ScheduleCYLA', 'ScheduleBFLA', 'ScheduleCFL', 'ScheduleVIA', 'Schedule80C', 'Schedule80D', 'Schedule80G', 'Schedule80GGC',
  'Schedule80DD', 'Schedule80U', 'Schedule80E', 'Schedule80EE', 'Schedule80EEA', 'Schedule80EEB', 'Schedule80GGA', 'ScheduleAMT',
  'ScheduleAMTC', 'ScheduleSPI', 'ScheduleSI', 'ScheduleEI', 'SchedulePTI', 'ScheduleFSI', 'ScheduleTR1', 'ScheduleFA', 'Schedule5A2014',
  'ScheduleAL', 'PartB-TI', 'PartB_TTI', 'ScheduleIT', 'ScheduleTDS1', 'ScheduleTDS2', 'ScheduleTDS3', 'ScheduleTCS', 'Verification',
  'TaxReturnPreparer', 'ScheduleESOP', 'TaxPaid', 'PartB_ATI', 'PartA_139_8A',
];

const checks = new PageChecks('itr2-road');
const seen = (wd) => (where) => checks.page(wd, where);
// What was typed, read back after each page.
const typed = new Typed();

/** The figures worked by hand, as a return holds them. */
function sealedFigures(r) {
  const pick = (o, keys) => Object.fromEntries(keys.map((k) => [k, o?.[k] ?? 0]));
  assert.deepEqual(pick(r.Schedule112A, ['SaleValue112A', 'TotalBalance112A']), { SaleValue112A: 575000, TotalBalance112A: 242500 });
  assert.equal(r.Schedule112A.Schedule112ADtls.length, 2);
  const land = r.ScheduleCGFor23.LongTermCapGain23.SaleofLandBuild;
  assert.deepEqual(pick(land.SaleofLandBuildDtls[0], Object.keys(LAND_FIGURES)), LAND_FIGURES);
  assert.deepEqual(pick(land, ['TotalLTCGImmblPrprty', 'TotalExcessTax']), { TotalLTCGImmblPrprty: 4400000, TotalExcessTax: 295749 });
  assert.equal(r.ScheduleCGFor23.CurrYrLosses.InLtcg12_5Per.StclSetoffAppRate, 60000);
  assert.equal(r.ScheduleBFLA.LTCG12_5Per.IncBFLA.BFlossPrevYrUndSameHeadSetoff, 117000);
  assert.equal(r.ScheduleBFLA.LTCG12_5Per.IncBFLA.IncOfCurYrAfterSetOffBFLosses, LTCG_AFTER_LOSSES);
  assert.deepEqual(pick(r.ScheduleCFL.TotalLossCFSummary.LossSummaryDetail, Object.keys(CARRIED_FIGURES)), CARRIED_FIGURES);
  const allowances = (r.ScheduleS.AllwncExemptUs10?.AllwncExemptUs10Dtls ?? []).map((a) => a.SalNatureDesc);
  assert.deepEqual(allowances.filter((c) => c === '10(13A)' || c === '10(5)'), [], 'no old-regime allowance in a new-regime return');
  // The salary as typed.
  const [employer] = r.ScheduleS.Salaries;
  assert.deepEqual([employer.NameOfEmployer, employer.TANofEmployer, employer.Salarys.Salary], [EMPLOYER[0][1], EMPLOYER[2][1], BASIC_SALARY]);
  assert.equal(r.ScheduleS.TotalGrossSalary, BASIC_SALARY);
  assert.deepEqual([r.ScheduleVIA.UsrDeductUndChapVIA.Section80CCDEmployer, r.ScheduleVIA.DeductUndChapVIA.Section80CCDEmployer, r['PartB-TI'].DeductionsUnderScheduleVIA],
    [EMPLOYER_PENSION, EMPLOYER_PENSION, EMPLOYER_PENSION]);
}

/** The field of `id` brought to the middle of the screen, to be seen in the picture taken next. */
async function inView(wd, id) {
  await wd.execute('document.getElementById(arguments[0])?.scrollIntoView({ block: "center", behavior: "instant" })', [id]);
  await new Promise((r) => setTimeout(r, 300));
}

// The road runs after the due date: a belated return stays in the new regime, so opting out is shown, not offered.
async function regimeLocked(wd) {
  if (await exists(wd, '[data-q="g4"] input[value="Y"]')) {
    const offered = await wd.execute('return [...document.querySelectorAll(\'[data-q="g4"] input\')].map((r) => [r.value, r.disabled, r.checked])');
    assert.deepEqual(offered, [['Y', true, false], ['N', true, true]], 'regime question on a belated return');
  }
}

// Part A General's answers where the pre-fill leaves a question open, on its screen or its sub-pages:
// the secondary address is the primary one.
const GENERAL = [['PartA_GEN1.PersonalInfo.SecondaryAdd', 'Y'], ['PartA_GEN1.FilingStatus.ConditionsResStatus', '1']];
// What a new user answers on a schedule before confirming it, where the pre-fill leaves a question open.
const ANSWERS = {
  // Nothing of the tax paid abroad came back.
  scheduletr1: [['ScheduleTR1.TaxPaidOutsideIndFlg', 'NO']],
  // The 80DDB claim's patient and disease, where the page asks for them again.
  schedulevia: [
    ['ScheduleVIA.UsrDeductUndChapVIA.Section80DDBUsrType', '1', true],
    ['ScheduleVIA.UsrDeductUndChapVIA.NameOfSpecDisease80DDB', 'a', true],
  ],
  // The tax deferred on the start-up's options names the start-up.
  scheduleesop: [['ScheduleESOP.PanofStartUp', 'AABCK7788M'], ['ScheduleESOP.DPIITRegNo', 'DIPP23456']],
};
// The tiles selected when the exported return is imported again, by their symbols in catalogue order.
const IMPORTED_SCHEDULES = ['Part A-Gen', 'S', 'HP', 'CG', '112A', 'OS', 'PTI', 'FSI', 'TR', 'VI-A', 'Part B TI', 'Part B TTI', 'TP', 'ESOP', 'CYLA', 'BFLA', 'CFL', 'FA', 'AMTC'];
const TAX_DUE = 'PartB_TTI.ComputationOfTaxLiability.AggregateTaxInterestLiability';
// Part B-TI's and Part B-TTI's figures the PDF must print as the screens show them, with the refund or the amount payable.
const TI_FIGURES = PART_B_TI_FIGURES;
const TTI_FIGURES = { ...PART_B_TTI_FIGURES, 'refund or payable': [['RefundDue', 'BalTaxPayable'], /Refund|payable/i] };
// The employer of the year, typed by hand, and the basic salary of the salary's nature table.
const EMPLOYERS = 'ScheduleS.Salaries';
const EMPLOYER = [
  ['NameOfEmployer', 'Coastal Analytics Pvt Ltd'], ['NatureOfEmployment', 'OTH'], ['TANofEmployer', 'MUMC12345D'],
  ['AddressDetail.AddrDetail', 'Tower B, BKC'], ['AddressDetail.CityOrTownOrDistrict', 'Mumbai'], ['AddressDetail.StateCode', '19'],
  ['AddressDetail.PinCode', '400051'],
];
const BASIC_SALARY = 2450000;
// The employer's contribution to the pension scheme (80CCD(2)): within 14 % of the salary, the new regime allows it whole.
const VIA_CLAIMED = 'ScheduleVIA.UsrDeductUndChapVIA';
const VIA_ALLOWED = 'ScheduleVIA.DeductUndChapVIA';
const EMPLOYER_PENSION = 120000;

// The data a new user types beyond the pre-fill, with the figures worked by hand.
const PROPERTIES = 'ScheduleHP.PropertyDetails';
const LOAN_AMOUNT = `${PROPERTIES}.0.Rentdetails.Section24B.Section24BDtls.0.TotalLoanAmt`;
const LOAN_SANCTIONED = 4500000;
const SCRIPS = 'Schedule112A.Schedule112ADtls';
// Listed shares sold: one bought before 1 February 2018 (its cost floored at the 31 January 2018 value), one after.
// 200 x 2,500 = 5,00,000 against max(1,60,000, min(5,00,000, 200 x 1,200)) = 2,40,000 and 2,000 of costs: 2,58,000;
// 50 x 1,500 = 75,000 against 90,000 and 500 of costs: -15,500. Together 5,75,000 sold and 2,42,500 gained.
const SCRIP_ROWS = [
  ['BE', 'INE002A01018', 'Coastal Paints Ltd', '200', '2500', '500000', '240000', '160000', '240000', '1200', '240000', '2000', '242000', '258000'],
  ['AE', 'INE009A01021', 'Harbour Tech Ltd', '50', '1500', '75000', '90000', '90000', '0', '0', '0', '500', '90500', '-15500'],
];
const TDS3 = 'ScheduleTDS3.TDS3onOthThanSalDtls';
const LAND = 'ScheduleCGFor23.LongTermCapGain23.SaleofLandBuild.SaleofLandBuildDtls';
// A flat bought on 15 August 2010 (index 167) for 25,00,000 and sold on 20 September 2025 (index 376) for 70,00,000
// (stamp value 68,00,000), 1,00,000 spent on the sale. Without indexation 70,00,000 - 26,00,000 = 44,00,000 at
// 12.5 % is 5,50,000; indexed cost round(25,00,000 x 376 / 167) = 56,28,743 leaves 12,71,257 at 20 % = 2,54,251;
// the lower tax is paid: 2,95,749 less.
const LAND_ROW = [
  ['FullConsideration', '7000000'], ['PropertyValuation', '6800000'], ['AquisitCost', '2500000'], ['ExpOnTrans', '100000'],
  ['DateofPurchase', '15/08/2010'], ['DateofSale', '20/09/2025'],
];
const BUYER = 'TrnsfImmblPrprty.TrnsfImmblPrprtyDtls';
const BUYER_ROW = [
  ['NameOfBuyer', 'Meera Nair'], ['PANofBuyer', 'ABNPN4321K'], ['PercentageShare', '100'], ['Amount', '7000000'],
  ['AddressOfProperty', 'Flat 12, Sea View, Hill Road, Bandra West'], ['CountryCode', '91'], ['StateCode', '19'], ['PinCode', '400050'],
];
const LAND_FIGURES = {
  AquisitCostIndex: 5628743, LTCGonImmvblPrprty: 4400000, LTCGonImmvblPrprtyBE: 1271257, TaxSec1121a: 254251, TaxSec1121aiiB: 550000,
  ExcessAmtSec1121a: 295749,
};
// Gold sold within two years for 3,00,000 after buying it for 3,60,000: a short-term loss of 60,000 this year,
// set off against the long-term gains (the only gains of the year).
const OTHER_ASSETS = 'ScheduleCGFor23.ShortTermCapGainFor23.SaleOnOtherAssets';
const LOSS_SET_OFF = 'ScheduleCGFor23.CurrYrLosses.InLtcg12_5Per.StclSetoffAppRate';
// Long-term gains 44,00,000 + 2,42,500 = 46,42,500, less the 60,000 set off, less the losses brought forward
// (long-term 75,000 + 12,000, short-term 30,000): 44,65,500, accrued by the shares up to 15 June and the flat after.
const BFLA_LTCG = 'ScheduleBFLA.LTCG12_5Per.IncBFLA';
const LTCG_AFTER_LOSSES = 4465500;
const ACCRUAL = 'ScheduleCGFor23.AccruOrRecOfCG.LongTermUnder12_5Per.DateRange';
const ACCRUED = [['Upto15Of6', '242500'], ['Up16Of9To15Of12', String(LTCG_AFTER_LOSSES - 242500)]];
// Of the losses brought forward nothing is left but the race-horse loss of 2023-24 (5,000); that of 2019-20 is
// past its four years. It is carried forward.
const CARRIED = 'ScheduleCFL.TotalLossCFSummary.LossSummaryDetail';
const CARRIED_FIGURES = { TotalHPPTILossCF: 0, TotalSTCGPTILossCF: 0, TotalLTCGPTILossCF: 0, OthSrcLossRaceHorseCF: 5000 };

// What a new user does on a schedule before its questions are answered and it is confirmed.
const STEPS = {
  // Every sub-page of Part A General, its open questions answered where they are asked.
  parta_gen1: (wd) => partAGeneral(wd, { pairs: GENERAL, typed, seen: seen(wd) }),
  // No salary came with the pre-fill: the employer's row added with the table's button and typed, the
  // basic salary chosen from the salary's natures and typed into its row; the salary counts as it is typed.
  schedules: async (wd) => {
    const screen = await screenShown(wd);
    await press(wd, `[id="${EMPLOYERS}_add_another"]`);
    const row = await rowBeingAdded(wd, EMPLOYERS);
    for (const [k, v] of EMPLOYER) await typed.fill(wd, row.page, `${row.prefix}.${k}`, v);
    await press(wd, await addButtonOf(wd, 'Salarys.NatureOfSalary.OthersIncDtls'));
    const natures = await wd.waitFor(() => wd.execute(`return document.querySelector('section[data-screen] [id$="NatureOfSalary.OthersIncDtls.0.OthAmount"]')?.id.replace(/\\.0\\.OthAmount$/, '')`),
      { what: 'a row of the salary\'s natures' });
    await typed.choose(wd, row.page, `${natures}.0.NatureDesc`, '1');
    await typed.fill(wd, row.page, `${natures}.0.OthAmount`, String(BASIC_SALARY));
    await expectShown(wd, { [`${row.prefix}.Salarys.Salary`]: BASIC_SALARY, [`${row.prefix}.Salarys.GrossSalary`]: BASIC_SALARY });
    await seen(wd)('employer typed');
    await press(wd, '#screen-confirm');
    await there(wd, `section[data-screen="${screen}"]`, 15000).catch(async () => {
      throw new Error(`employer not accepted: ${JSON.stringify(await messages(wd))}`);
    });
    await expectShown(wd, { 'ScheduleS.TotalGrossSalary': BASIC_SALARY });
  },
  // The home loan of the let-out flat: the pre-fill names its lender, account and date, not the amount sanctioned,
  // which the user types from the sanction letter into the loan's row on the property's page.
  schedulehp: async (wd) => {
    await wd.execute(`document.querySelectorAll('[data-table="${PROPERTIES}"] .table-row')[0].querySelector('.edit-row').click()`);
    await there(wd, `[id="${LOAN_AMOUNT}"]`);
    await typed.fill(wd, await screenShown(wd), LOAN_AMOUNT, String(LOAN_SANCTIONED));
    await seen(wd)('home loan typed');
    await press(wd, '#screen-confirm');
    await there(wd, 'section[data-screen="ScheduleHP"]', 15000).catch(async () => {
      throw new Error(`property not accepted: ${JSON.stringify(await messages(wd))}`);
    });
  },
  // The buyer's TDS on the flat's price (section 194IA) came with the pre-fill under a head the form does not know:
  // the user opens its row on Tax Paid and chooses the head it was deducted on, Capital Gains.
  taxpaid: async (wd) => {
    await wd.execute(`document.querySelectorAll('[data-table="${TDS3}"] .table-row')[0].querySelector('.edit-row').click()`);
    await there(wd, `[id="${TDS3}.0.HeadOfIncome"]`);
    await typed.choose(wd, await screenShown(wd), `${TDS3}.0.HeadOfIncome`, 'CG');
    await seen(wd)('property TDS head chosen');
    await press(wd, '#screen-confirm');
    await there(wd, `[data-table="${TDS3}"]`, 15000).catch(async () => {
      throw new Error(`TDS3 row not accepted: ${JSON.stringify(await messages(wd))}`);
    });
  },
  schedule112a: async (wd, ctx) => {
    await uploadCsvRows(wd, ctx.downloads, SCRIPS, SCRIP_ROWS);
    await expectShown(wd, { 'Schedule112A.SaleValue112A': 575000, 'Schedule112A.TotalBalance112A': 242500 });
  },
  schedulecgfor23: async (wd) => {
    // The flat, on its own page, with its buyer.
    await press(wd, `[id="${LAND}_add_another"]`);
    await there(wd, `section[data-screen="${LAND}"]`);
    await fillShown(wd, `${LAND}.`, LAND_ROW);
    await press(wd, `[id^="${LAND}."][id$=".${BUYER}_add_another"]`);
    await fillShown(wd, `${LAND}.`, BUYER_ROW.map(([k, v]) => [`${BUYER}.0.${k}`, v]));
    const row = await wd.execute(`return document.querySelector('[id^="${LAND}."][id$=".FullConsideration"]').id.replace(/\.FullConsideration$/, '')`);
    await expectShown(wd, under(row, LAND_FIGURES));
    await seen(wd)('property sold');
    await press(wd, '#screen-confirm');
    await there(wd, 'section[data-screen="ScheduleCGFor23"]', 15000).catch(async () => {
      throw new Error(`property row not accepted: ${JSON.stringify(await messages(wd))}`);
    });
    // A cost typed on the page of other assets and left with Back: the page asks; Stay keeps it, Discard drops it.
    await backAnsweredBothWays(wd, { page: OTHER_ASSETS, id: `${OTHER_ASSETS}.DeductSec48.AquisitCost`, value: '410000', picture: (what) => checks.picture(wd, what) });
    // The gold, on the short-term page of other assets.
    await press(wd, `[data-page="${OTHER_ASSETS}"] .edit-page`);
    await there(wd, `section[data-screen="${OTHER_ASSETS}"]`);
    // Not unquoted shares: the whole consideration is that of other assets.
    const gold = await screenShown(wd);
    await typed.fill(wd, gold, `${OTHER_ASSETS}.FullValueConsdOthUnqshr`, '300000');
    await typed.fill(wd, gold, `${OTHER_ASSETS}.DeductSec48.AquisitCost`, '360000');
    await expectShown(wd, { [`${OTHER_ASSETS}.FullConsideration`]: 300000, [`${OTHER_ASSETS}.BalanceCG`]: -60000 });
    await press(wd, '#screen-confirm');
    await there(wd, 'section[data-screen="ScheduleCGFor23"]', 15000).catch(async () => {
      throw new Error(`other assets not accepted: ${JSON.stringify(await messages(wd))}`);
    });
    await expectShown(wd, { [LOSS_SET_OFF]: 60000 });
    for (const [k, v] of ACCRUED) await typed.fill(wd, 'ScheduleCGFor23', `${ACCRUAL}.${k}`, v);
  },
  // The employer's pension contribution, typed on Schedule VI-A: the only deduction the new regime keeps.
  schedulevia: async (wd) => {
    await typed.fill(wd, await screenShown(wd), `${VIA_CLAIMED}.Section80CCDEmployer`, String(EMPLOYER_PENSION));
    await expectShown(wd, { [`${VIA_ALLOWED}.Section80CCDEmployer`]: EMPLOYER_PENSION, [`${VIA_ALLOWED}.TotalChapVIADeductions`]: EMPLOYER_PENSION });
    await inView(wd, `${VIA_CLAIMED}.Section80CCDEmployer`);
    await seen(wd)('employer pension contribution typed');
  },
  schedulebfla: (wd) => expectShown(wd, { [`${BFLA_LTCG}.BFlossPrevYrUndSameHeadSetoff`]: 117000, [`${BFLA_LTCG}.IncOfCurYrAfterSetOffBFLosses`]: LTCG_AFTER_LOSSES }),
  schedulecfl: (wd) => expectShown(wd, under(CARRIED, CARRIED_FIGURES)),
};
// Schedules opened before the others: the gains of Schedule 112A are in before Schedule CG's accrual is stated, the
// salary before the pension contribution its 14 % bounds.
const FIRST = ['schedule112a', 'schedules', 'schedulevia'];

test('ITR-2 from an imported pre-fill to the acknowledgement, and the kept draft resumes after a restart', async () => {
  const started = Date.now();
  const inst = freshInstall({ env: 'development' });
  const road = await startFilingRoad({ ...ROAD, checks, downloads: inst.downloads });
  let tiles;
  let before;
  let count;
  let sealed;
  let sealedText;
  try {
    await withApp(inst, async (wd) => {
      // The first page can be slow to come on a loaded machine.
      await there(wd, '#file-return', 60000);
      await watchConsole(wd);
      await importPrefill(wd, PAN, PREFILL_TEXT, seen(wd));
      await chooseForm(wd, 'I', 'ITR2', seen(wd));
      await questionnaire(wd, 'fo-orvane-form2', seen(wd));
      // The pre-fill brings its own schedules; the user adds the salary, the gains, the relief for tax paid abroad and VI-A.
      const prefilled = await selectTiles(wd, { add: ['S', 'CG', '112A', 'TR', 'VI-A'] });
      for (const s of ['FSI', 'PTI', '80D', '80G', 'FA']) assert.ok(prefilled.includes(s), `pre-filled ${s} selected: ${prefilled}`);
      for (const s of ['CG', 'SI', 'TR', 'AMT']) assert.ok(!prefilled.includes(s), `${s} holds nothing of the user's yet: ${prefilled}`);
      count = await selectSchedules(wd, seen(wd));
      await scheduleQuestions(wd, seen(wd), regimeLocked);
      await atSummary(wd, seen(wd));
      const shown = {};
      const refused = await confirmAll(wd, {
        steps: STEPS, answers: ANSWERS, first: FIRST, ctx: { downloads: inst.downloads }, typed, picture: (where) => checks.picture(wd, where),
        onScreen: async (wd, id) => {
          await seen(wd)(id);
          if (/^PartB[-_]TI$/.test(await screenShown(wd))) {
            shown.ti = await shownFigures(wd, TI_FIGURES);
            // Line 11, the deductions under Chapter VI-A: the employer's pension contribution.
            const line11 = (await exists(wd, '[id="PartB_TI.DeductionsUnderScheduleVIA"]')) ? 'PartB_TI.DeductionsUnderScheduleVIA' : 'PartB-TI.DeductionsUnderScheduleVIA';
            shown.via = await amountShown(wd, line11);
            await inView(wd, line11);
            await checks.picture(wd, 'Part B-TI Chapter VI-A line');
          }
          if (id === 'partb_tti') {
            shown.tax = await wd.execute('const e = document.getElementById(arguments[0]); return e && e.textContent.trim()', [TAX_DUE]);
            shown.tti = await shownFigures(wd, TTI_FIGURES);
          }
        },
      });
      assert.deepEqual(refused, [], `selected: ${count}`);
      assert.equal(shown.via, EMPLOYER_PENSION, 'Part B-TI line 11: the 80CCD(2) contribution');
      assert.ok(Number(String(shown.tax).replace(/[^\d]/g, '')) > 0, `computed tax on Part B-TTI: ${shown.tax}`);
      tiles = await summaryRows(wd);
      // The summary once every schedule is confirmed, from its top: each row says so in words.
      await wd.execute('window.scrollTo(0, 0)');
      await seen(wd)('return summary confirmed');

      await press(wd, '#summary-proceed');
      // The pre-filled representative verifies the return.
      await declareAndValidate(wd, seen(wd), { capacity: 'R', name: PREFILL.assesseeRep.repName, father: 'Gopal Iyer', pan: REP_PAN, place: 'Mumbai' });
      await internalValidationPassed(wd, road, {
        timeout: 30000,
        detail: async () => JSON.stringify((await keptReturn(wd, DRAFT)).ITR?.ITR2?.ScheduleVIA),
      });
      const pdf = await savePreviewPdf(wd, road, { minTabs: 10, panTab: 'PartA_GEN1' });
      // The PDF prints Part B-TI's and Part B-TTI's figures as the screens showed them.
      assert.ok(shown.ti && shown.tti, 'Part B-TI and Part B-TTI seen');
      assert.match(shown.tti['refund or payable'][1], /[1-9]/, 'Part B-TTI shows the refund or the amount payable');
      pdfShows(pdfText(pdf), { ...shown.ti, ...shown.tti });

      // The sealed JSON: the parts in the return's order, the figures worked by hand.
      ({ block: sealed, text: sealedText } = await saveSealedJson(wd, road));
      const parts = Object.keys(sealed);
      assert.deepEqual(parts, PART_ORDER.filter((p) => parts.includes(p)), 'parts in the return order');
      assert.equal(sealed.ScheduleHP.PropertyDetails.length, 3);
      assert.deepEqual([sealed.PartA_GEN1.FilingStatus.ReturnFileSec, sealed.PartA_GEN1.FilingStatus.OptOutNewTaxRegime], [12, 'N']);
      sealedFigures(sealed);

      await fileAtPortal(wd, road);
      before = await keptReturn(wd, DRAFT);
      await pagesClean(wd, checks);
    });
    assert.deepEqual(road.login.steps, ['userId', 'password']);

    // A restart: the draft resumes from the home page with every value.
    await withApp(inst, async (wd) => {
      await resumeDraft(wd, DRAFT, before);
      // A resumed return opens at the schedule selection, with the schedules it had.
      await hashHas(wd, 'fo-select-schedules');
      assert.equal(await wd.waitForText('#schedules-count'), count);
      await press(wd, '#schedules-continue');
      await hashHas(wd, 'fo-proceed');
      await press(wd, '#proceed-skip');
      await there(wd, '#summary-title');
      if (await exists(wd, '#popup_ok')) await closeNotice(wd);
      assert.deepEqual(await summaryRows(wd), tiles);
      // Opened and confirmed again, a schedule keeps the resumed record as it was.
      await press(wd, '#summary-parta_gen1 button');
      await there(wd, '#screen-confirm');
      await press(wd, '#screen-confirm');
      await there(wd, '#summary-title');
      // Every value kept before is still there (the pass may add computed rows of its own).
      assert.deepEqual(changedAcrossRestart(before, await keptReturn(wd, DRAFT)), []);

      // The exported return imported again replaces the draft, and the form reads it back value for value.
      const shown = () => wd.execute('const e = document.querySelector("#schedules-count"); return e ? e.textContent.trim() : ""');
      await press(wd, '#nav-home');
      await chooseMode(wd, 'import_json');
      await atRoute(wd, '/fo-upload-itr-json');
      await chooseFile(wd, '#itr-json-file', `${PAN}_upload.json`, sealedText);
      await there(wd, '#draft-exist-dialog');
      await press(wd, '#draft-exist-yes');
      assert.match(await wd.waitForText('#import-success'), /successfully/);
      await seen(wd)('return import');
      await press(wd, '#import-proceed');
      await hashHas(wd, 'fo-orvane-form2/fo-select-schedules');
      // It comes with the schedules that hold its values: VI-A for the employer's pension contribution, the one
      // claim of the user's that the new regime keeps (80D, 80E and 80G stay off), and SI not, holding only its
      // laid-out rows and computed figures.
      await wd.waitFor(async () => /^\d+ /.test(await shown()), { what: 'the imported return\'s schedules counted' });
      assert.deepEqual(await selectTiles(wd, {}), IMPORTED_SCHEDULES);
      assert.equal(await shown(), `${IMPORTED_SCHEDULES.length} schedules are selected`);
      await click(wd, '#schedule-tab-2');
      await wd.execute('document.getElementById("select-VI-A").closest(".schedule-tile").scrollIntoView({ block: "center" })');
      await seen(wd)('imported return deduction schedules');
      await press(wd, '#schedules-continue');
      await hashHas(wd, 'fo-proceed');
      await press(wd, '#proceed-skip');
      await there(wd, '#summary-title');
      if (await exists(wd, '#popup_ok')) await closeNotice(wd);
      await press(wd, '#summary-parta_gen1 button');
      await there(wd, '#screen-confirm');
      await press(wd, '#screen-confirm');
      await there(wd, '#summary-title');
      const { CreationInfo, ...exported } = sealed;
      assert.ok(CreationInfo.Digest);
      const reread = await keptReturn(wd, DRAFT);
      assert.deepEqual(changedValues(exported, reread.ITR.ITR2), [], 'the imported return as exported');
      sealedFigures(reread.ITR.ITR2);

      // A damaged pre-fill document of another taxpayer: one warning names what was left out, the rest maps.
      await press(wd, '#nav-home');
      const damaged = structuredClone(PREFILL);
      damaged.personalInfo.pan = OTHER_PAN;
      damaged.personalInfo.aadhaarCardNo = 'not*base64';
      damaged.form26as.tdsOnOthThanSals.tdSonOthThanSal = 'none';
      const damagedText = JSON.stringify(damaged);
      await importPrefill(wd, OTHER_PAN, damagedText, seen(wd));
      await chooseForm(wd, 'I', 'ITR2', seen(wd));
      await atRoute(wd, '/fo-orvane-form2/fo-filing-status-questionnaire');
      await there(wd, '#sp-answer-N');
      const warnings = await wd.execute('return [...document.querySelectorAll("#prefill-skipped")].map((e) => e.textContent.trim())');
      assert.equal(warnings.length, 1, JSON.stringify(warnings));
      assert.match(warnings[0], /personalInfo\.aadhaarCardNo/);
      assert.match(warnings[0], /form26as\.tdsOnOthThanSals\.tdSonOthThanSal/);
      await seen(wd)('damaged pre-fill');
      await click(wd, '#sp-answer-N');
      await press(wd, '#questionnaire-continue');
      await hashHas(wd, 'fo-select-schedules');
      await wd.waitFor(async () => /^[1-9]\d* /.test(await shown()), { what: 'schedules selected from the damaged pre-fill' });
      // The document is kept as it came, not with less.
      const keptPrefill = JSON.parse(await callApp(wd, 'GetDrafts'))[`${OTHER_PAN}_PREFILL_26`];
      assert.deepEqual(JSON.parse(Buffer.from(keptPrefill, 'base64').toString('utf8').replace(/^\uFEFF/, '')), damaged);
      assert.deepEqual(checks.faults, [], 'pages that show keys, codes or ungrouped amounts');
    });
  } finally {
    await road.portal.close();
    inst.cleanup();
    console.log(`itr2 road: ${Math.round((Date.now() - started) / 1000)} s`);
  }
});
