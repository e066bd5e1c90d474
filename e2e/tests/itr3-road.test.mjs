// The whole ITR-3 road in the real window, as a new user takes it: the
// pre-fill document of a trader with books and a 44AD side business imported,
// status "I" and ITR-3 chosen, the questionnaire answered, the schedules
// selected (the pre-filled ones already are), every sub-page of Part A General
// visited, every selected schedule filled by key presses and choices from its
// lists and confirmed, what was typed read back after each page (a 112A and a
// TDS2 CSV file uploaded, a refused CSV file leaving its table and the draft
// as they were), the computed tax and interest seen and Part B-TTI confirmed
// with tax to pay and no asset abroad, the preview PDF printing the screen's
// total income, tax, interest and amount payable, and the sealed JSON saved, the portal login
// asked for by the validation, validation and submission at the fake portal,
// e-verify now with an Aadhaar OTP and the acknowledgement PDF. A restart
// resumes the kept draft with every value, the selection and the
// confirmations, and the same tax; a malformed pre-fill document then shows
// one warning and the form still opens.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { freshInstall, withApp } from '../lib/harness.mjs';
import { atRoute, chooseFile, click } from '../lib/pages.mjs';
import { PageChecks } from '../lib/page-checks.mjs';
import {
  chooseForm, declareAndValidate, exists, fill, hashHas, importPrefill, keptReturn, keptSelection, messages, pageErrors, pagesClean, resumeDraft,
  fillShown, press, tableRows, there, uploadCsvRows, watchConsole, csvTemplateHeader, csvText,
} from '../lib/road-steps.mjs';
import { fileAtPortal, internalValidationPassed, savePreviewPdf, saveSealedJson, startFilingRoad } from '../lib/filing-road.mjs';
import {
  amountShown, answer, atSummary, changedAcrossRestart, confirmAll, expectShown, partAGeneral, questionnaire, scheduleQuestions, selectSchedules, selectTiles, summaryRows,
} from '../lib/schedule-road.mjs';
import { Typed, choose } from '../lib/typing.mjs';
import { onSubPage, screenShown } from '../lib/sub-pages.mjs';
import { backAnsweredBothWays } from '../lib/back-asks.mjs';
import { pdfShows, pdfText } from '../lib/pdf-text.mjs';
import { PART_B_TI_FIGURES, PART_B_TTI_FIGURES, addButtonOf, shownFigures } from '../lib/screen-figures.mjs';

const PREFILL_TEXT = readFileSync(join(dirname(fileURLToPath(import.meta.url)), '../fixtures/itr3-prefill.json'), 'utf8');
const PREFILL = JSON.parse(PREFILL_TEXT);
const PAN = PREFILL.personalInfo.pan;
const DRAFT = `${PAN}_FORM_ITR3_26-27`;
const FORM = 'fo-orvane-form3';
const ROAD = {
  form: 'ITR3', pan: PAN, panOf: (r) => r.PartA_GEN1.PersonalInfo.PAN,
  password: 'Secret#3', otp: '604817', validated: '100000000000033', submitted: '200000000000033',
};

// The parts of the return in the order the return JSON holds them (those this road writes).
const PART_ORDER = ['CreationInfo', 'Form_ITR3', 'PartA_GEN1', 'PartA_GEN2', 'PARTA_BS', 'ManufacturingAccount', 'TradingAccount', 'PARTA_PL',
  'PARTA_OI', 'PARTA_QD', 'ScheduleS', 'ScheduleHP', 'ITR3ScheduleBP', 'ScheduleDPM', 'ScheduleDOA', 'ScheduleDEP', 'ScheduleCGFor23',
  'Schedule112A', 'ScheduleOS', 'ScheduleCYLA', 'ScheduleBFLA', 'ScheduleCFL', 'ITR3ScheduleUD', 'Schedule80C', 'Schedule80D', 'ScheduleVIA',
  'PartB-TI', 'PartB_TTI', 'ScheduleIT', 'ScheduleTDS1', 'ScheduleTDS2', 'ScheduleTDS3', 'ScheduleTCS', 'Verification'];

// Codes that are the printed form's own words: the sections of the other audit reports ("80-IA") and the
// one nature of Schedule BP's exempt dividend line ("Dividend").
const checks = new PageChecks('itr3-road', { ownText: [/\.AuditedSection$/, /\.OperatingDividendName$/] });
const seen = (wd) => (where) => checks.page(wd, where);
// What was typed, read back after each page.
const typed = new Typed();

// Schedules a new user with this document needs besides those the page selects, and those it selects that
// hold nothing for this trader (taken off as the user would).
const ADD = ['CG', '112A', '80C'];
const DROP = ['VDA', 'ESR', 'DCG', 'DEP', 'ICDS', '80E', '80EE', '80EEA', '80EEB', '80U', '80DD', '80GGC', 'EI', 'TR', 'ESOP', 'SPI', 'PTI', 'FSI', 'AL', 'FA', 'GST', 'TPSA'];

// Listed shares sold, as the ITR-2 road sells them: one bought before 1 February 2018 (cost floored at the
// 31 January 2018 value), one after: 5,75,000 sold, 2,42,500 gained.
const SCRIPS = 'Schedule112A.Schedule112ADtls';
const ACCRUAL = 'ScheduleCGFor23.AccruOrRecOfCG';
const SCRIP_ROWS = [
  ['BE', 'INE002A01018', 'Coastal Paints Ltd', '200', '2500', '500000', '240000', '160000', '240000', '1200', '240000', '2000', '242000', '258000'],
  ['AE', 'INE009A01021', 'Harbour Tech Ltd', '50', '1500', '75000', '90000', '90000', '0', '0', '0', '500', '90500', '-15500'],
];
// The TDS certificates of the year in a CSV file: 94C on contract receipts of 5,00,000 (10,000 deducted and
// claimed) and 94A on deposit interest of 1,86,400 (18,640).
const TDS2 = 'ScheduleTDS2.TDSOthThanSalaryDtls';
const TDS2_ROWS = [
  ['S', '', '', 'JPRK09876E', '94C', '', '0', '10000', '0', '0', '10000', '0', '0', '', '', '500000', 'BP', '0'],
  ['S', '', '', 'JPRS01234C', '94A', '', '0', '18640', '0', '0', '18640', '0', '0', '', '', '186400', 'OS', '0'],
];
// The side business taxed under 44AD: 12,00,000 received through the bank, its income stated at 6 %, 72,000.
const P44AD = 'PARTA_PL.PersumptiveInc44AD';
// The shop's upkeep of the year, among the other expenses of the profit and loss account.
const OTHER_EXPENSES = 215000;
const H80D = 'Schedule80D.Sec80DSelfFamSrCtznHealth';
const INSURERS = `${H80D}.Sec80DSelfFamHIDtls.Sch80DInsDtls`;

// Part A General's answers where the pre-fill leaves a question open, on its screen or its sub-pages; a third
// item true: only if asked.
const GENERAL = [
  // Audited accounts: the return is due on 31 October.
  ['PartA_GEN1.FilingStatus.ItrFilingDueDate', '2026-10-31'],
  ['PartA_GEN2.AuditInfo.TotalSalesExcOneCr', 'Upto10CR'],
  ['PartA_GEN2.AuditInfo.AgrOFAllAmtsRcvd', 'MoreThan5Per'],
  ['PartA_GEN2.AuditInfo.AgrOFAllPayMade', 'Upto5Per'],
  ['PartA_GEN2.AuditInfo.Cndnfor44AB', 'bi'],
  ['PartA_GEN2.AuditInfo.AudFrmName', 'MEHTA AND JAIN ASSOCIATES'],
  ['PartA_GEN2.AuditInfo.AudFrmPAN', 'AAEFM4321K'],
  ['PartA_GEN1.FilingStatus.IncFrmBusOrProf', 'Y', true],
  ['PartA_GEN1.FilingStatus.ConditionsResStatus', '1', true],
  ['PartA_GEN1.FilingStatus.ForeignExchangeFlag', 'N', true],
  ['PartA_GEN1.FilingStatus.FiiFpiFlag', 'N', true],
  // The secondary address is the primary one.
  ['PartA_GEN1.PersonalInfo.SecondaryAdd', 'Y'],
];
// What a new user answers on a schedule where the pre-fill leaves a question open; a third item true: only if shown.
const ANSWERS = {
  // The 44AD business keeps no books: its debtors, creditors, stock and cash at the year's end.
  parta_bs: [
    ['PARTA_BS.NoBooksOfAccBS.TotSundryDbtAmt', '45000'], ['PARTA_BS.NoBooksOfAccBS.TotSundryCrdAmt', '20000'],
    ['PARTA_BS.NoBooksOfAccBS.TotStkInTradAmt', '80000'], ['PARTA_BS.NoBooksOfAccBS.CashBalAmt', '15000'],
  ],
  parta_oi: [['PARTA_OI.ChangeInAcctMethFlg', 'N', true]],
  // No race horses.
  scheduleos: [['ScheduleOS.IncFromOwnHorse.Receipts', '0', true], ['ScheduleOS.IncFromOwnHorse.DeductSec57', '0', true]],
  // A belated return carries no loss of its own year forward (the user states none).
  schedulecfl: ['TotalHPPTILossCF', 'BusLossOthThanSpecLossCF', 'LossFrmSpecBusCF', 'LossFrmSpecifiedBusCF', 'TotalSTCGPTILossCF', 'TotalLTCGPTILossCF',
    'OthSrcLossRaceHorseCF'].map((k) => [`ScheduleCFL.CurrentAYloss.LossSummaryDetail.${k}`, '0', true]),
  itr3scheduleud: [['ITR3ScheduleUD.CurBalCFNY', '0', true], ['ITR3ScheduleUD.CurAllowBalCFNY', '0', true]],
  scheduleal: [['ScheduleAL.InterstAOPFlag', 'N', true], ['ScheduleAL.LiabilityInRelatAssets', '0', true]],
  // Nothing claimed under 80DDB.
  schedulevia: [['ScheduleVIA.UsrDeductUndChapVIA.Section80DDB', '0']],
  // 14. No asset, signing authority or income outside India.
  partb_tti: [['PartB_TTI.AssetOutIndiaFlag', 'NO']],
};

const STEPS = {
  parta_gen: async (wd) => {
    // The regime: Form 10-IEA was furnished for an earlier year and the old regime is kept.
    await expectValue(wd, 'PartA_GEN1.FilingStatus.Form10IEAEarlierAYOldRegime', 'Y');
    // Every sub-page visited, the open questions answered where they are asked.
    await partAGeneral(wd, { pairs: GENERAL, typed, seen: seen(wd) });
    const general = await screenShown(wd);
    // The audit report under the GST Act is listed twice, once without its section: the incomplete one goes.
    const reports = await tableRows(wd, AUDIT_REPORTS);
    const bare = reports.findIndex((cells) => !cells.includes('35(5)'));
    if (bare >= 0) await deleteRow(wd, AUDIT_REPORTS, bare);
    // Whether the audit under that Act was had is asked of each report: not yet.
    await onRows(wd, AUDIT_REPORTS, [['OtherITActFlag', 'N']], 'section[data-screen="PartA_GEN"]');
    await typed.readBack(wd, general);
    // The last return's account came in without its type: a savings account.
    await bankTypes(wd, 'SB');
    await typed.readBack(wd, general);
    // The refund account, where the document's accounts did not come in (the panel lists them as cards).
    if ((await wd.execute(`return document.querySelectorAll('.bank-card').length`)) === 0) {
      const [bank] = PREFILL.bankAccountDtls[0].addtnlBankDetails;
      await press(wd, '#add_bank_account');
      await fillShown(wd, `${BANKS}.`, [['IFSCCode', bank.ifsccode], ['BankName', bank.bankName], ['BankAccountNo', bank.bankAccountNo]]);
      const type = await wd.execute('return document.querySelector(arguments[0]).id', [`[id^="${BANKS}."][id$=".AccountType"]`]);
      await choose(wd, type, bank.AccountType);
      await wd.click(await wd.find(`[id^="${BANKS}."][id$=".UseForRefund"]`));
      await press(wd, '#bank_save');
      await there(wd, 'section[data-screen="PartA_GEN"]', 15000).catch(async () => {
        throw new Error(`bank account not accepted: ${JSON.stringify(await messages(wd))}`);
      });
    }
  },
  // The employer is a private company.
  schedules: (wd) => onRows(wd, 'ScheduleS.Salaries', [['NatureOfEmployment', 'OTH']], 'section[data-screen="ScheduleS"]'),
  // The property let out in the deductors' statement is the taxpayer's own godown, not co-owned.
  schedulehp: (wd) => onRows(wd, 'ScheduleHP.PropertyDetails', [['PropertyOwner', 'SE'], ['PropCoOwnedFlg', 'NO'],
    ['AddressDetailWithZipCode.AddrDetail', 'G-9, RIICO Industrial Area, Sitapura'], ['AddressDetailWithZipCode.CityOrTownOrDistrict', 'Jaipur'],
    ['AddressDetailWithZipCode.CountryCode', '91'], ['AddressDetailWithZipCode.StateCode', '08'], ['AddressDetailWithZipCode.PinCode', '302022']],
  'section[data-screen="ScheduleHP"]'),
  parta_pl: async (wd) => {
    // The shop's upkeep, a row of the debits' other expenses: its total follows the typed row at once.
    await onSubPage(wd, 'PARTA_PL.DebitsToPL', { typed, seen: seen(wd), answer: async (wd, page) => {
      const cells = () => wd.execute(`return [...document.querySelectorAll('section[data-screen] [id*="OtherExpensesDtls."][id$=".Amount"]')].map((e) => e.id)`);
      const was = await cells();
      await press(wd, await addButtonOf(wd, 'OtherExpensesDtls'));
      const amount = await wd.waitFor(async () => (await cells()).find((id) => !was.includes(id)), { what: 'a new row of other expenses' });
      const total = amount.replace(/Dtls\.\d+\.Amount$/, '');
      const before = (await amountShown(wd, total)) ?? 0;
      await typed.fill(wd, page, amount.replace(/Amount$/, 'ExpenseNature'), 'Shop upkeep');
      await typed.fill(wd, page, amount, String(OTHER_EXPENSES));
      await expectShown(wd, { [total]: before + OTHER_EXPENSES });
    } });
    // A turnover typed on the 44AD page and left with Back: the page asks; Stay keeps it, Discard drops it.
    await backAnsweredBothWays(wd, { page: 'PARTA_PL.PARTA_PL_Gr269', id: `${P44AD}.GrsTrnOverBank`, value: '1500000', picture: (what) => checks.picture(wd, what) });
    await press(wd, '[data-page="PARTA_PL.PARTA_PL_Gr269"] .edit-page');
    await there(wd, `[id="${P44AD}.GrsTrnOverBank"]`);
    const page = await screenShown(wd);
    await typed.fill(wd, page, `${P44AD}.GrsTrnOverBank`, '1200000');
    await typed.fill(wd, page, `${P44AD}.PersumptiveInc44AD6Per`, '72000');
    await expectShown(wd, { [`${P44AD}.GrsTrnOverOrReceipt`]: 1200000, [`${P44AD}.TotPersumptiveInc44AD`]: 72000 });
    await seen(wd)('44AD');
    await confirmSubPage(wd, '44AD');
  },
  // Schedule DPM and DOA take no step: the blocks brought from the last return had nothing sold or disallowed this
  // year, and a person leaves those cells blank, which count as 0.
  // A life insurance premium of 1,20,000 under 80C.
  schedule80c: async (wd) => {
    await press(wd, '[id="Schedule80C.Schedule80CDtls_add_another"]');
    await there(wd, '[id="Schedule80C.Schedule80CDtls.0.Amount"]');
    await typed.fill(wd, 'Schedule80C', 'Schedule80C.Schedule80CDtls.0.Amount', '120000');
    await typed.fill(wd, 'Schedule80C', 'Schedule80C.Schedule80CDtls.0.IdentificationNo', 'LIC-778812345');
  },
  // Health insurance for the family (none a senior citizen) from its insurer; nothing claimed for the parents.
  schedule80d: async (wd) => {
    await press(wd, `[id="${INSURERS}_add_another"]`);
    await there(wd, `section[data-screen="${INSURERS}"]`);
    await fillShown(wd, `${INSURERS}.`, [['InsurerName', 'Star Health'], ['PolicyNo', 'SH-4471'], ['HealthInsAmt', '22000']]);
    await press(wd, '#screen-confirm');
    await there(wd, 'section[data-screen="Schedule80D"]', 15000).catch(async () => {
      throw new Error(`insurer not accepted: ${JSON.stringify(await messages(wd))}`);
    });
    await expectShown(wd, { [`${H80D}.HealthInsPremSlfFam`]: 22000 });
    await answer(wd, [[`${H80D}.SeniorCitizenFlag`, 'N'], [`${H80D}.ParentsSeniorCitizenFlag`, 'P']], typed);
  },
  schedule112a: async (wd, ctx) => {
    await uploadCsvRows(wd, ctx.downloads, SCRIPS, SCRIP_ROWS);
    await expectShown(wd, { 'Schedule112A.SaleValue112A': 575000, 'Schedule112A.Balance112A': 242500 });
  },
  // Table F, the gains by the date they accrued: the listed shares were all sold by 15 June, so the 12.5 % gains
  // that Schedule BFLA leaves after the losses set off (the figure the user reads there) accrued in the first period.
  schedulecgfor23: async (wd) => {
    const kept = (await keptReturn(wd, DRAFT)).ITR.ITR3;
    const gain = kept.ScheduleBFLA?.LTCG12_5Per?.IncBFLA?.IncOfCurYrAfterSetOffBFLosses ?? 0;
    await typed.fill(wd, 'ScheduleCGFor23', `${ACCRUAL}.LongTermUnder12_5Per.DateRange.Upto15Of6`, String(gain));
  },
  taxpaid: async (wd, ctx) => {
    const was = await tableRows(wd, TDS2);
    assert.equal(was.length, PREFILL.form26as.tdsOnOthThanSals.tdSonOthThanSal.length, 'pre-filled TDS2 rows');
    const kept = await keptReturn(wd, DRAFT);
    // A file with a row the table cannot take (a TAN that is none, a section that is not one): refused, nothing changes.
    const header = await csvTemplateHeader(wd, ctx.downloads, TDS2);
    const bad = TDS2_ROWS[0].map((v, i) => (i === 3 ? 'NOTATAN' : i === 4 ? '94ZZ' : v));
    await chooseFile(wd, `[id="${TDS2}_csv"]`, 'certificates.csv', csvText(header, [bad]));
    await there(wd, '#csv_errors_ok');
    // The dialog lists each refused cell, drawn: its line, its column and the message.
    const listed = () => wd.execute(`return [...document.querySelectorAll('lib-error-table-dialog .ag-row[row-index]')]
      .filter((r) => r.offsetHeight > 0).sort((a, b) => a.getAttribute('row-index') - b.getAttribute('row-index'))
      .map((r) => ['RNo', 'CNo', 'Description'].map((c) => (r.querySelector('[col-id="' + c + '"]')?.textContent ?? '').trim()))`);
    await wd.waitFor(async () => (await listed()).length === 2, { what: 'the refused cells listed' });
    const cells = await listed();
    // The column is named by its position and its header text.
    assert.deepEqual(cells.map(([line, column]) => [line, column]), [['2', '4 (TAN of the Deductor)'], ['2', '5 (Section under which TDS is deducted)']], JSON.stringify(cells));
    for (const [, , message] of cells) assert.ok(message !== '' && !/\.errors\./.test(message), `a message for each cell: ${message}`);
    await seen(wd)('refused CSV');
    await press(wd, '#csv_errors_ok');
    assert.deepEqual(await tableRows(wd, TDS2), was, 'the TDS2 table after a refused file');
    assert.deepEqual(await keptReturn(wd, DRAFT), kept, 'the draft after a refused file');
    // The certificates of the year from the deductors' statements: the file gives the table its rows.
    await uploadCsvRows(wd, ctx.downloads, TDS2, TDS2_ROWS);
  },
};
// The gains are in before the set-off schedules and the tax are confirmed.
const FIRST = ['parta_gen', 'parta_pl', 'schedule112a', 'schedule80c', 'schedule80d', 'taxpaid'];

const AUDIT_REPORTS = 'PartA_GEN2.AuditInfo.AuditReportDetails';
const BANKS = 'PartB_TTI.Refund.BankAccountDtls.AddtnlBankDetails';

/** Each row of a table on the screen shown: its Edit, the answers a row leaves empty, Confirm, back on the screen. */
async function onRows(wd, table, pairs, back) {
  const n = (await tableRows(wd, table)).length;
  for (let i = 0; i < n; i++) {
    await wd.execute(`document.querySelectorAll('[data-table="' + arguments[0] + '"] .table-row')[arguments[1]].querySelector('.edit-row').click()`, [table, i]);
    const ids = pairs.map(([k, v]) => [`${table}.${i}.${k}`, v]);
    await there(wd, `[id="${ids[0][0]}"]`);
    for (const [id, v] of ids) if (!(await valueOf(wd, id))) await fill(wd, id, v);
    await seen(wd)(`${table} ${i + 1}`);
    await press(wd, '#screen-confirm');
    await there(wd, back, 15000).catch(async () => {
      throw new Error(`${table} row ${i + 1} not accepted: ${JSON.stringify(await messages(wd))}`);
    });
  }
}

/** Every refund account of the bank panel whose type is not given, given `type`. */
async function bankTypes(wd, type) {
  const n = await wd.execute(`return document.querySelectorAll('.bank-card').length`);
  for (let i = 0; i < n; i++) {
    await wd.execute(`document.querySelectorAll('.bank-card')[arguments[0]].querySelector('.edit-account').click()`, [i]);
    const id = `${BANKS}.${i}.AccountType`;
    await there(wd, `[id="${id}"]`);
    if (await valueOf(wd, id)) {
      await press(wd, '#bank_cancel');
    } else {
      await choose(wd, id, type);
      await press(wd, '#bank_save');
    }
    await there(wd, 'section[data-screen="PartA_GEN"]', 15000).catch(async () => {
      throw new Error(`bank account ${i + 1} not accepted: ${JSON.stringify(await messages(wd))}`);
    });
  }
}

async function deleteRow(wd, table, i) {
  const n = (await tableRows(wd, table)).length;
  await wd.execute(`document.querySelectorAll('[data-table="' + arguments[0] + '"] .table-row')[arguments[1]].querySelector('.delete-row').click()`, [table, i]);
  await press(wd, '#delete_yes');
  await wd.waitFor(async () => (await tableRows(wd, table)).length === n - 1, { what: `row ${i + 1} of ${table} deleted` });
}

const TAX_DUE = 'PartB_TTI.ComputationOfTaxLiability.AggregateTaxInterestLiability';
// Part B-TI's and Part B-TTI's figures the PDF must print as the screens show them, with the amount payable.
const TI_FIGURES = PART_B_TI_FIGURES;
const TTI_FIGURES = { ...PART_B_TTI_FIGURES, 'amount payable': ['BalTaxPayable', /payable/i] };
const INTEREST = 'PartB_TTI.ComputationOfTaxLiability.IntrstPay.TotalIntrstPay';
const valueOf = (wd, id) => wd.execute('return document.getElementById(arguments[0])?.value ?? null', [id]);
const textOf = (wd, id) => wd.execute('const e = document.getElementById(arguments[0]); return e && (e.value || e.textContent).trim()', [id]);
const expectValue = (wd, id, want) => wd.waitFor(async () => (await textOf(wd, id)) === want, { what: `${id} = ${want}` });

async function confirmSubPage(wd, where) {
  await press(wd, '#screen-confirm');
  await there(wd, '#screen-confirm').catch(() => {});
  const left = await wd.waitFor(async () => !(await exists(wd, `[id="${P44AD}.GrsTrnOverBank"]`)), { what: `${where} confirmed`, timeout: 15000 }).catch(() => false);
  if (!left) throw new Error(`${where} not confirmed: ${JSON.stringify(await messages(wd))}`);
}

/** The figures typed on the road, as the sealed return holds them. */
function typedFigures(r) {
  assert.equal(r.PARTA_PL.PersumptiveInc44AD.GrsTrnOverBank, 1200000);
  assert.equal(r.PARTA_PL.PersumptiveInc44AD.TotPersumptiveInc44AD, 72000);
  assert.equal(r.Schedule80C.TotalAmt, 120000);
  assert.equal(r.Schedule80D.Sec80DSelfFamSrCtznHealth.HealthInsPremSlfFam, 22000);
  assert.deepEqual([r.Schedule112A.SaleValue112A, r.Schedule112A.Balance112A, r.Schedule112A.Schedule112ADtls.length], [575000, 242500, 2]);
  assert.deepEqual(r.ScheduleTDS2.TDSOthThanSalaryDtls.map((t) => [t.TANOfDeductor, t.TDSSection, t.TaxDeductCreditDtls.TaxClaimedOwnHands]),
    [['JPRK09876E', '94C', 10000], ['JPRS01234C', '94A', 18640]]);
  assert.equal(r.ScheduleTDS2.TotalTDSonOthThanSals, 28640);
}

test('ITR-3 from an imported pre-fill to the acknowledgement; the kept draft resumes after a restart with the same tax, and a malformed pre-fill still opens the form', async () => {
  const started = Date.now();
  const inst = freshInstall({ env: 'development' });
  const road = await startFilingRoad({ ...ROAD, checks, downloads: inst.downloads });
  const ctx = { downloads: inst.downloads };
  let tiles;
  let before;
  let kept;
  try {
    await withApp(inst, async (wd) => {
      await there(wd, '#file-return', 60000);
      await watchConsole(wd);
      await importPrefill(wd, PAN, PREFILL_TEXT, seen(wd));
      await chooseForm(wd, 'I', 'ITR3', seen(wd));
      await atRoute(wd, `/${FORM}/fo-filing-status-questionnaire`);
      await there(wd, '#sp-answer-N');
      assert.equal(await exists(wd, '#prefill-skipped'), false, 'a warning for a sound document');
      await questionnaire(wd, FORM, seen(wd));
      await hashHas(wd, 'fo-select-schedules');
      const selected = await selectTiles(wd, { add: ADD, drop: DROP });
      for (const s of ['S', 'HP', 'OS', 'DPM & DOA', 'UD', '80D']) assert.ok(selected.includes(s), `pre-filled ${s} selected: ${selected}`);
      for (const s of ['CG', '112A', 'DEP', 'SI']) assert.ok(!selected.includes(s), `${s} holds nothing of the user's yet: ${selected}`);
      const count = await selectSchedules(wd, seen(wd));
      await scheduleQuestions(wd, seen(wd));
      await atSummary(wd, seen(wd));
      const refused = await confirmAll(wd, {
        steps: STEPS, answers: ANSWERS, first: FIRST, except: ['partb_tti'], ctx, typed, picture: (where) => checks.picture(wd, where),
        onScreen: async (wd, id) => {
          await seen(wd)(id);
          if (/^PartB[-_]TI$/.test(await screenShown(wd))) ctx.figures = { ...ctx.figures, ...(await shownFigures(wd, TI_FIGURES)) };
        },
      });
      assert.deepEqual(refused, [], `selected: ${count}`);
      tiles = await summaryRows(wd);
      // Part B-TTI last: the computed tax and interest; with tax to pay, question 14 answered "No" and the page
      // confirmed, the answer kept.
      await press(wd, '#summary-partb_tti button');
      await there(wd, `[id="${TAX_DUE}"]`, 30000);
      const tti = await screenShown(wd);
      await answer(wd, ANSWERS.partb_tti, typed);
      await seen(wd)('partb_tti');
      ctx.tax = await textOf(wd, TAX_DUE);
      ctx.interest = await textOf(wd, INTEREST);
      assert.ok(Number(String(ctx.tax).replace(/[^\d]/g, '')) > 0, `computed tax on Part B-TTI: ${ctx.tax}`);
      assert.ok(Number(String(ctx.interest).replace(/[^\d]/g, '')) > 0, `interest and fee on Part B-TTI: ${ctx.interest}`);
      ctx.figures = { ...ctx.figures, ...(await shownFigures(wd, TTI_FIGURES)) };
      await typed.readBack(wd, tti);
      await there(wd, '#screen-confirm', 5000).catch(async () => {
        throw new Error(`Part B-TTI with tax to pay offers no Confirm: ${await wd.execute('return [...document.querySelectorAll("section[data-screen] button")].map((b) => b.id || b.textContent.trim()).join(", ")')}`);
      });
      await press(wd, '#screen-confirm');
      await there(wd, '#summary-title', 15000).catch(async () => {
        throw new Error(`Part B-TTI not confirmed: ${JSON.stringify(await messages(wd))}`);
      });
      // Opened again, the page keeps its answer.
      await press(wd, '#summary-partb_tti button');
      await there(wd, `[id="${TAX_DUE}"]`, 30000);
      await typed.readBack(wd, tti);
      await press(wd, '#screen-back');
      await there(wd, '#summary-title');
      // Part B-TTI confirmed too: the summary a restart must show again.
      tiles = await summaryRows(wd);
      await press(wd, '#summary-proceed');
      const { assesseeVerName, fatherName } = PREFILL.verification.declaration;
      await declareAndValidate(wd, seen(wd), { name: assesseeVerName, father: fatherName, pan: PAN, place: 'Jaipur' });
      await internalValidationPassed(wd, road, { timeout: 30000 });
      // The preview: every section drawn, then the PDF.
      const pdf = await savePreviewPdf(wd, road, { minTabs: 20 });
      // The PDF prints Part B-TI's and Part B-TTI's figures as the screens showed them.
      assert.ok(ctx.figures?.['total income'] && ctx.figures['aggregate liability'], 'Part B-TI and Part B-TTI seen');
      pdfShows(pdfText(pdf), ctx.figures);

      // The sealed JSON: the parts in the return's order, the fixture's and the typed figures.
      const { block: r } = await saveSealedJson(wd, road);
      const parts = Object.keys(r);
      assert.deepEqual(parts.filter((p) => PART_ORDER.includes(p)), PART_ORDER.filter((p) => parts.includes(p)), 'parts in the return order');
      assert.ok(parts.includes('PartB-TI') && parts.includes('PartB_TTI'), parts.join());
      assert.equal(r.PartA_GEN1.PersonalInfo.AssesseeName.SurNameOrOrgName, PREFILL.personalInfo.assesseeName.surNameOrOrgName);
      assert.equal(r.PartA_GEN1.PersonalInfo.Address.PinCode, PREFILL.personalInfo.address.pinCode);
      assert.equal(r.ScheduleTDS1.TDSonSalary[0].EmployerOrDeductorOrCollectDetl.TAN, PREFILL.form26as.tdsOnSalaries.tdsOnSalary[0].employerOrDeductorOrCollectDetl.tan);
      typedFigures(r);
      assert.equal(r.PartB_TTI.ComputationOfTaxLiability.AggregateTaxInterestLiability, Number(ctx.tax.replace(/[^\d]/g, '')));
      assert.equal(r.PartB_TTI.AssetOutIndiaFlag, 'NO', 'question 14 as answered');

      // Validation at the portal after its login (the fake checks every required member), e-verify now with an
      // Aadhaar OTP, the submission and its acknowledgement.
      await fileAtPortal(wd, road);
      before = await keptReturn(wd, DRAFT);
      // The selection as the filing left it (a rule may have made a schedule mandatory on the way: AL for this income).
      kept = await keptSelection(wd, DRAFT);
      assert.deepEqual(ADD.filter((s) => !kept.includes(s)), [], `kept selection ${kept}`);
      assert.deepEqual(await pageErrors(wd), [], 'errors in the page console');
    });
    assert.deepEqual([...new Set(road.login.steps)], ['userId', 'password']);

    await withApp(inst, async (wd) => {
      // A restart: the draft resumes from the home page with every value, the selection and the confirmations.
      await there(wd, '#file-return', 60000);
      await watchConsole(wd);
      await resumeDraft(wd, DRAFT, before);
      await hashHas(wd, 'fo-select-schedules');
      assert.equal(parseInt(await wd.waitForText('#schedules-count'), 10), kept.length);
      assert.deepEqual((await selectTiles(wd, {})).sort(), [...kept].sort(), 'the resumed selection');
      await press(wd, '#schedules-continue');
      await hashHas(wd, 'fo-proceed');
      await press(wd, '#proceed-skip');
      await atSummary(wd, seen(wd));
      assert.deepEqual(await summaryRows(wd), tiles);
      // Part B-TTI recomputed on the same day shows the same tax; Part A confirmed again keeps every value.
      await press(wd, '#summary-partb_tti button');
      await there(wd, `[id="${TAX_DUE}"]`, 30000);
      assert.equal(await textOf(wd, TAX_DUE), ctx.tax);
      await press(wd, '#screen-back');
      await there(wd, '#summary-title');
      await press(wd, '#summary-parta_gen button');
      await there(wd, '#screen-confirm');
      await press(wd, '#screen-confirm');
      await there(wd, '#summary-title');
      const resumed = await keptReturn(wd, DRAFT);
      assert.deepEqual(changedAcrossRestart(before, resumed), []);

      // A malformed pre-fill of the same PAN: one warning names what was left out, the form still opens
      // with the rest of the document, and the kept draft stays as it was.
      await press(wd, '#nav-home');
      const bad = structuredClone(PREFILL);
      bad.personalInfo.aadhaarCardNo = '***not base64***';
      bad.bankAccountDtls = 'none';
      bad.form26as.tdsOnSalaries.tdsOnSalary[0].totalTDSSal = 'twenty thousand';
      await importPrefill(wd, PAN, JSON.stringify(bad), seen(wd), { replaceKept: true });
      await chooseForm(wd, 'I', 'ITR3', seen(wd));
      await atRoute(wd, `/${FORM}/fo-filing-status-questionnaire`);
      const warning = await wd.waitFor(async () => {
        const t = await wd.waitForText('#prefill-skipped');
        return !t.startsWith('itr3.') && t;
      }, { what: 'the pre-fill warning text' });
      assert.equal((await wd.findAll('#prefill-skipped')).length, 1);
      for (const part of ['personalInfo.aadhaarCardNo', 'bankAccountDtls', 'form26as.tdsOnSalaries.tdsOnSalary.0.totalTDSSal']) assert.ok(warning.includes(part), warning);
      await seen(wd)('malformed pre-fill');
      await questionnaire(wd, FORM, seen(wd));
      await hashHas(wd, 'fo-select-schedules');
      // Registration completed: the pre-filled schedules are selected.
      await wd.waitFor(async () => parseInt(await wd.waitForText('#schedules-count'), 10) > 0, { what: 'schedules selected from the malformed pre-fill' });
      assert.deepEqual(await keptReturn(wd, DRAFT), resumed);
      // What the pages showed wrong, from the first page of the road to the last, in one list.
      await pagesClean(wd, checks);
    });
  } finally {
    await road.portal.close();
    inst.cleanup();
    console.log(`itr3 road: ${Math.round((Date.now() - started) / 1000)} s`);
  }
});
