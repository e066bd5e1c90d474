// The whole ITR-2 road in the real window, as a new user takes it: the
// pre-fill document imported, ITR-2 chosen, the questionnaire answered, the
// schedules selected and their questions answered, every selected schedule
// confirmed, the computed tax seen on Part B-TTI, the preview PDF and the
// sealed JSON saved, the portal login asked for by the validation,
// validation and submission at the fake portal, e-verify now with an Aadhaar
// OTP and the acknowledgement PDF; then a restart resumes the kept draft
// with every value intact.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { freshInstall, withApp } from '../lib/harness.mjs';
import { HOME, atRoute, click, hash, openTab } from '../lib/pages.mjs';
import { PageChecks } from '../lib/page-checks.mjs';
import {
  chooseForm, closeNotice, everifyNow, exists, fill, hashHas, importPrefill, keptReturn, landed, loginForValidation, messages,
  pageErrors, press, selectValue, there, watchConsole,
} from '../lib/road-steps.mjs';
import { startFakePortal, useFilingReplies, validationReply, submissionReply, everifyReplies } from '../fakes/portal.mjs';
import { scriptLogin } from '../fakes/portal-login.mjs';

const PREFILL_TEXT = readFileSync(join(dirname(fileURLToPath(import.meta.url)), '../fixtures/itr2-prefill.json'), 'utf8');
const PREFILL = JSON.parse(PREFILL_TEXT);
const PAN = PREFILL.personalInfo.pan;
const DRAFT = `${PAN}_FORM_ITR2_26-27`;
const REP_PAN = 'AAZPI7654M';
const PASSWORD = 'Secret#2';
const OTP = '573920';
const VALIDATED = '100000000000032';
const SUBMITTED = '200000000000032';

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
const summaryRows = (wd) =>
  wd.execute(`return [...document.querySelectorAll('.summary-row')].map((r) => ({ id: r.id.replace(/^summary-/, ''),
    open: !r.classList.contains('greyed'), label: r.querySelector('button').textContent.trim() }))`);

/** The leaf paths of `was` whose value `now` no longer holds. */
function changedValues(was, now, path = '') {
  if (was === null || typeof was !== 'object') return was === now ? [] : [`${path}: ${JSON.stringify(was)} -> ${JSON.stringify(now)}`];
  return Object.entries(was).flatMap(([k, v]) => changedValues(v, now?.[k], path ? `${path}.${k}` : k));
}

async function questionnaire(wd) {
  await atRoute(wd, '/fo-orvane-form2/fo-filing-status-questionnaire');
  await there(wd, '#sp-answer-N');
  await seen(wd)('questionnaire');
  await click(wd, '#sp-answer-N');
  await press(wd, '#questionnaire-continue');
}

async function selectSchedules(wd) {
  await hashHas(wd, 'fo-select-schedules');
  await there(wd, '#schedules-count');
  await seen(wd)('schedule selection');
  const count = await wd.waitForText('#schedules-count');
  await press(wd, '#schedules-continue');
  await hashHas(wd, 'fo-proceed');
  await seen(wd)('hand-over to the questions');
  return count;
}

async function scheduleQuestions(wd) {
  await press(wd, '#proceed-continue');
  await hashHas(wd, 'fo-master');
  for (let i = 0; i < 4 && String(await hash(wd)).includes('fo-master'); i++) {
    await there(wd, '#master_continue');
    await seen(wd)(`schedule questions ${i + 1}`);
    // Old regime: the pre-filled allowances and deductions stay claimable.
    if (await exists(wd, '[data-q="g4"] input[value="Y"]')) await click(wd, '[data-q="g4"] input[value="Y"]');
    await press(wd, '#master_continue');
    await wd.waitFor(async () => true, { what: 'next section' });
  }
  await hashHas(wd, 'fo-schedules-summary');
}

async function verificationPage(wd) {
  await hashHas(wd, 'fo-preview-submit-form');
  await there(wd, '#declaration_tick');
  await seen(wd)('preview and submit');
  await click(wd, '#declaration_tick');
  // The pre-filled representative verifies the return.
  await selectValue(wd, '[id="Verification.Capacity"]', 'R');
  await there(wd, '[id="Verification.Declaration.AssesseeVerName"]:not([disabled])');
  await fill(wd, 'Verification.Declaration.AssesseeVerName', PREFILL.assesseeRep.repName);
  await fill(wd, 'Verification.Declaration.FatherName', 'Gopal Iyer');
  await fill(wd, 'Verification.Declaration.AssesseeVerPAN', REP_PAN);
  await fill(wd, 'Verification.Place', 'Mumbai');
  await press(wd, '#proceed_to_validation');
  try {
    await hashHas(wd, 'fo-internal-validation');
  } catch (e) {
    throw new Error(`verification not accepted: ${JSON.stringify(await messages(wd))}`);
  }
}

// What a new user answers on a schedule before confirming it, where the pre-fill leaves a question open.
const ANSWERS = {
  // The secondary address is the primary one.
  parta_gen1: [['PartA_GEN1.PersonalInfo.SecondaryAdd', 'Y'], ['PartA_GEN1.FilingStatus.ConditionsResStatus', '1']],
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
const TAX_DUE = 'PartB_TTI.ComputationOfTaxLiability.AggregateTaxInterestLiability';

async function answer(wd, pairs) {
  for (const [id, v, shownOnly] of pairs) {
    if (shownOnly && !(await exists(wd, `[id="${id}"]`))) continue;
    await there(wd, `[id="${id}"]`);
    if ((await wd.execute('return document.getElementById(arguments[0]).value', [id])) !== v) await fill(wd, id, v);
  }
}

// Opens each open schedule of the summary and confirms it; returns what would not confirm.
async function confirmAll(wd, shown) {
  const refused = [];
  const done = new Set();
  for (;;) {
    const row = (await summaryRows(wd)).find((r) => r.open && !done.has(r.id));
    if (!row) break;
    done.add(row.id);
    await press(wd, `#summary-${row.id} button`);
    try {
      await there(wd, '#screen-confirm', 20000);
    } catch {
      refused.push(`${row.id}: did not open (${await hash(wd)})`);
      await wd.execute('history.back()');
      await there(wd, '#summary-title');
      continue;
    }
    if (await exists(wd, '#popup_ok')) await closeNotice(wd);
    await answer(wd, ANSWERS[row.id] ?? []);
    await seen(wd)(row.id);
    if (row.id === 'partb_tti') shown.tax = await wd.execute('const e = document.getElementById(arguments[0]); return e && e.textContent.trim()', [TAX_DUE]);
    await press(wd, '#screen-confirm');
    try {
      await there(wd, '#summary-title', 15000);
    } catch {
      const why = `${row.id}: ${JSON.stringify(await messages(wd))}`;
      console.log(why);
      refused.push(why);
      await checks.picture(wd, `${row.id} refused`);
      await press(wd, '#screen-back');
      if (await exists(wd, '#popup_ok')) await closeNotice(wd);
      await there(wd, '#summary-title');
    }
  }
  return refused;
}

test('ITR-2 from an imported pre-fill to the acknowledgement, and the kept draft resumes after a restart', async () => {
  const started = Date.now();
  const inst = freshInstall({ env: 'development' });
  const portal = await startFakePortal();
  const login = scriptLogin(portal, { users: { [PAN]: { password: PASSWORD } } });
  const filing = useFilingReplies(portal, {
    validate: [validationReply({ arnNumber: VALIDATED })],
    submit: [submissionReply({ arnNumber: SUBMITTED })],
  });
  const ev = everifyReplies(portal, { otp: OTP, ackNum: VALIDATED });
  let tiles;
  let before;
  let count;
  let sealed;
  try {
    await withApp(inst, async (wd) => {
      await there(wd, '#file-return');
      await watchConsole(wd);
      await importPrefill(wd, PAN, PREFILL_TEXT, seen(wd));
      await chooseForm(wd, 'I', 'ITR2', seen(wd));
      await questionnaire(wd);
      count = await selectSchedules(wd);
      await scheduleQuestions(wd);
      await there(wd, '#summary-title');
      if (await exists(wd, '#popup_ok')) await closeNotice(wd);
      await seen(wd)('return summary');
      const shown = {};
      const refused = await confirmAll(wd, shown);
      assert.deepEqual(refused, [], `selected: ${count}`);
      assert.ok(Number(String(shown.tax).replace(/[^\d]/g, '')) > 0, `computed tax on Part B-TTI: ${shown.tax}`);
      tiles = await summaryRows(wd);

      await press(wd, '#summary-proceed');
      await verificationPage(wd);
      try {
        await there(wd, '#validation_success', 30000);
        await seen(wd)('internal validation');
      } catch (e) {
        const via = (await keptReturn(wd, DRAFT)).ITR?.ITR2?.ScheduleVIA;
        throw new Error(`internal validation: ${await wd.execute("const e = document.querySelector('#validation_errors'); return e && e.innerText")} ${JSON.stringify(via)}`);
      }

      // The preview PDF: every schedule's tab draws its part.
      let was = readdirSync(inst.downloads);
      await press(wd, '#validation_preview');
      await hashHas(wd, 'fo-pdf-preview');
      await there(wd, '#download_preview');
      const tabs = await wd.execute(`return [...document.querySelectorAll('.preview-tab[data-id]')].map((t) => t.getAttribute('data-id'))`);
      assert.ok(tabs.length >= 10, `preview tabs ${tabs}`);
      for (const id of tabs) {
        await wd.execute('document.querySelector(`.preview-tab[data-id="${arguments[0]}"]`).click()', [id]);
        await there(wd, `.preview-entry[data-id="${id}"] section[data-part="${id}"]`);
        await seen(wd)(`preview ${id}`);
      }
      await wd.execute(`document.querySelector('.preview-tab[data-id="PartA_GEN1"]').click()`);
      await wd.waitFor(async () => (await wd.execute(`return document.querySelector('.preview-view').innerText`)).includes(PAN), { what: 'the PAN on the preview' });
      await press(wd, '#download_preview');
      const pdf = await landed(wd, inst.downloads, was, (f) => f === 'ITR2-Preview.pdf', 'ITR2-Preview.pdf');
      await wd.waitFor(() => readFileSync(join(inst.downloads, pdf), 'latin1').startsWith('%PDF-'), { what: 'a PDF' });

      // The sealed JSON: the parts in the return's order, the digest set.
      await press(wd, '#preview_back');
      await hashHas(wd, 'fo-internal-validation');
      was = readdirSync(inst.downloads);
      await press(wd, '#download_json');
      const name = await landed(wd, inst.downloads, was, (f) => f.startsWith(`${PAN}_upload_2026-27`) && f.endsWith('.json'), 'sealed JSON');
      sealed = await wd.waitFor(() => {
        try { return JSON.parse(readFileSync(join(inst.downloads, name), 'utf8')); } catch { return null; }
      }, { what: 'sealed JSON complete' });
      const parts = Object.keys(sealed.ITR.ITR2);
      assert.deepEqual(parts, PART_ORDER.filter((p) => parts.includes(p)), 'parts in the return order');
      assert.equal(parts[0], 'CreationInfo');
      assert.ok(sealed.ITR.ITR2.CreationInfo.Digest.length > 10, 'sealed');
      assert.equal(sealed.ITR.ITR2.PartA_GEN1.PersonalInfo.PAN, PAN);
      assert.equal(sealed.ITR.ITR2.ScheduleHP.PropertyDetails.length, 3);

      // Validation at the portal asks for the login first.
      await press(wd, '#validation_preview');
      await hashHas(wd, 'fo-pdf-preview');
      await press(wd, '#proceed_validation');
      await loginForValidation(wd, PASSWORD);
      await hashHas(wd, 'fo-upload-level-validation');
      try {
        await there(wd, '#upload-level-validation[data-state="accepted"]', 20000);
      } catch (e) {
        throw new Error(`portal validation: ${await wd.execute('return document.querySelector("#upload-level-validation")?.innerText')}`);
      }
      await seen(wd)('portal validation');
      assert.equal(filing.calls('validate').length, 1);
      assert.equal(JSON.parse(filing.calls('validate')[0].json.formData).ITR.ITR2.PartA_GEN1.PersonalInfo.PAN, PAN);
      await press(wd, '#proceed-to-verification');

      // E-verify now with an Aadhaar OTP, then the submission.
      await everifyNow(wd, OTP);
      await press(wd, '#confirm-submit');
      await there(wd, '#submit-level-validation[data-state="accepted"]', 20000);
      assert.equal(filing.calls('submit').length, 1);
      await press(wd, '#submission-proceed');
      await hashHas(wd, 'fo-e-verify-now-success');
      await there(wd, '#download-receipt');
      await seen(wd)('e-verified');
      was = readdirSync(inst.downloads);
      await press(wd, '#download-receipt');
      const ack = await landed(wd, inst.downloads, was, (f) => f.endsWith('.pdf') && f !== 'ITR2-Preview.pdf', 'acknowledgement PDF');
      await wd.waitFor(() => readFileSync(join(inst.downloads, ack), 'latin1').startsWith('%PDF-'), { what: 'acknowledgement is a PDF' });
      before = await keptReturn(wd, DRAFT);
      assert.deepEqual(checks.faults, [], 'pages that show keys, codes or ungrouped amounts');
      assert.deepEqual(await pageErrors(wd), [], 'errors in the page console');
    });
    assert.deepEqual(login.steps, ['userId', 'password']);
    assert.ok(ev.calls.includes('validateOTP:verifyOtpUsingAadhar'), JSON.stringify(ev.calls));

    // A restart: the draft resumes from the home page with every value.
    await withApp(inst, async (wd) => {
      await atRoute(wd, HOME);
      assert.deepEqual(await keptReturn(wd, DRAFT), before);
      await openTab(wd, 1);
      await click(wd, '.draft-card .edit-draft');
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
      assert.deepEqual(changedValues(before, await keptReturn(wd, DRAFT)), []);
    });
  } finally {
    await portal.close();
    inst.cleanup();
    console.log(`itr2 road: ${Math.round((Date.now() - started) / 1000)} s`);
  }
});
