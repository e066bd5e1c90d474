// ITR-1 in the real window: a kept pre-fill document opens the form, the
// summary opens its tiles one by one as they are confirmed, and the tax
// summary shows the computed tax; the draft kept on the way resumes after a restart.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { chmodSync, mkdirSync, readFileSync, renameSync, rmSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { freshInstall, withApp } from '../lib/harness.mjs';
import { callApp } from '../lib/app-call.mjs';
import { fill, typeText } from '../lib/typing.mjs';

const HOME = '#/foreturns-ay26/fo-file-itr-return-home';
const FORM = '#/foreturns-ay26/fo-orvane-form1';
const PREFILL = JSON.parse(readFileSync(join(dirname(fileURLToPath(import.meta.url)), '../fixtures/itr1-prefill.json'), 'utf8'));
const TILES = ['personal_information', 'gross_total_income', 'total_deductions', 'tax_paid', 'total_tax_liability'];
const SECTION_IDS = ['Personal_Information', 'Gross_Total_Income', 'Total_Deductions', 'Tax_Paid', 'Total_Tax_Liability'];
// The page's first draft encoder: one byte per character.
const b64 = (v) => Buffer.from(JSON.stringify(v), 'latin1').toString('base64');
const b64utf8 = (v) => Buffer.from(JSON.stringify(v), 'utf8').toString('base64');

const hash = (wd) => wd.execute('return location.hash');
const exists = async (wd, css) => (await wd.findAll(css)).length > 0;
const attr = (wd, css, name) => wd.execute('const e = document.querySelector(arguments[0]); return e && e.getAttribute(arguments[1]);', [css, name]);
// The pre-fill disclaimer and other notices are answered with their OK.
async function dismissNotice(wd) {
  const ok = await wd.waitFor(async () => (await wd.findAll('#popup_ok'))[0], { what: 'notice' });
  await wd.click(ok);
  await wd.waitFor(async () => !(await exists(wd, '#popup_ok')), { what: 'notice closed' });
}
const tileValues = (wd) => wd.execute(`return [...document.querySelectorAll('.tile-row .tile-value')].map((e) => e.textContent.trim())`);
const messages = (wd) =>
  wd.execute(`return [...document.querySelectorAll('.field-msg')].filter((e) => e.textContent.trim()).map((e) => e.id + ': ' + e.textContent.trim())`);

// The engine's questionnaire: not filing only because of the seventh proviso.
async function answerQuestionnaire(wd) {
  await wd.click(await wd.waitFor(async () => (await wd.findAll('#sp-answer-N'))[0], { what: 'questionnaire answers' }));
  await wd.click(await wd.find('#questionnaire-continue'));
}

// Home page tabs: new filing, returns, pre-filled data.
async function openTab(wd, index) {
  const tabs = await wd.waitFor(async () => {
    const all = await wd.findAll('[role="tab"]');
    return all.length === 3 && all;
  }, { what: 'three tabs' });
  await wd.click(tabs[index]);
}

// Keeps the document as a pre-fill draft, then files it from the home page's pre-fill tab.
async function startFromPrefill(inst, doc, fn, encode = b64) {
  await withApp(inst, async (wd) => {
    await wd.waitFor(async () => (await hash(wd)) === HOME, { what: 'home route' });
    await callApp(wd, 'SaveDraft', `${doc.personalInfo?.pan ?? 'ABCPK1234F'}_PREFILL_26`, encode(doc), b64({ time: new Date().toISOString() }));
  });
  await withApp(inst, async (wd) => {
    await wd.waitFor(async () => (await hash(wd)) === HOME, { what: 'home route' });
    await openTab(wd, 2);
    await wd.click(await wd.waitFor(async () => (await wd.findAll('.prefill-card .file-prefill'))[0], { what: 'pre-fill card' }));
    await wd.waitFor(async () => (await hash(wd)).includes('fo-orvane-shared'), { what: 'status page' });
    // The status and form choice pages of the engine lead on to this route once ITR-1 is chosen.
    await wd.execute('location.hash = arguments[0]', [`${FORM}/fo-filing-status-questionnaire`]);
    await wd.waitFor(() => exists(wd, '#itr1-questionnaire'), { what: 'ITR-1 questionnaire' });
    await fn(wd);
  });
}

test('a pre-fill document opens ITR-1; tiles open in order, the tax summary shows the computed tax, and the draft resumes after a restart', async () => {
  const inst = freshInstall({ env: 'development' });
  let kept;
  try {
    await startFromPrefill(inst, PREFILL, async (wd) => {
      assert.equal(await exists(wd, '#prefill-skipped'), false);
      await answerQuestionnaire(wd);
      await wd.waitFor(() => exists(wd, '#itr1-summary'), { what: 'return summary' });
      await dismissNotice(wd);
      assert.equal(await wd.waitForText('#tile-personal_information .tile-value'), 'ABCPK1234F');
      assert.equal(await attr(wd, '#tile-gross_total_income', 'aria-disabled'), 'true');
      assert.equal(await attr(wd, '#proceed-to-verification', 'disabled'), '');

      for (const [i, tile] of TILES.entries()) {
        await wd.click(await wd.find(`#tile-${tile}`));
        await wd.waitFor(() => exists(wd, `[data-screen="${SECTION_IDS[i]}"]`), { what: `${tile} page` });
        // The button sits at the end of a long page, below the fixed footer.
        await wd.execute("document.querySelector('#screen-confirm').scrollIntoView({ block: 'center' }); document.querySelector('#screen-confirm').click()");
        try {
          await wd.waitFor(() => exists(wd, '#itr1-summary'), { what: `summary after ${tile}` });
        } catch (e) {
          throw new Error(`${tile} was not confirmed: ${JSON.stringify(await messages(wd))}`);
        }
        await wd.waitFor(async () => (await attr(wd, `#tile-${tile}`, 'class')).includes('tile-confirmed'), { what: `${tile} confirmed` });
        if (i + 1 < TILES.length) assert.equal(await attr(wd, `#tile-${TILES[i + 1]}`, 'aria-disabled'), 'false');
      }
      await wd.waitFor(async () => (await wd.waitForText('#progress-figure .progress-text')) === 'You are done! Click Proceed...', { what: 'done' });
      kept = await tileValues(wd);
      await wd.click(await wd.find('#proceed-to-verification'));
      await wd.waitFor(() => exists(wd, '#tax-summary'), { what: 'tax summary' });
      const tax = await wd.waitForText('[id="TaxSummaryDetails.Calculation_Taxable_Payable.TTFI_Summary.TotTaxPlusIntrstPay_Dummy1"]');
      assert.ok(Number(tax.replace(/,/g, '')) > 0, `computed tax ${tax}`);
      const heading = await wd.waitForText('#tax-summary-heading');
      assert.match(heading, /^You (need to make a payment of|are eligible for a refund of) ₹ [\d,]+$/);
      const paying = heading.includes('payment') && !heading.endsWith('₹ 0');
      assert.equal(await exists(wd, '#pay-now'), paying);
      // Preview and submit is offered with nothing payable; while tax is payable the way on is the payment.
      assert.equal(await exists(wd, '#preview-and-submit'), !paying);
    });
    // Every confirm kept the draft: after a restart it resumes with the same values, all tiles confirmed.
    await withApp(inst, async (wd) => {
      await wd.waitFor(async () => (await hash(wd)) === HOME, { what: 'home route' });
      await openTab(wd, 1);
      await wd.click(await wd.waitFor(async () => (await wd.findAll('.draft-card .edit-draft'))[0], { what: 'draft card' }));
      await wd.waitFor(() => exists(wd, '#itr1-summary .tile-confirmed'), { what: 'resumed summary' });
      assert.deepEqual(await tileValues(wd), kept);
      assert.equal(await attr(wd, '#proceed-to-verification', 'disabled'), null);
    });
  } finally {
    inst.cleanup();
  }
});

test('a malformed pre-fill document still opens ITR-1 and names what was left out', async () => {
  const inst = freshInstall({ env: 'development' });
  const bad = structuredClone(PREFILL);
  bad.personalInfo.aadhaarCardNo = '***not base64***';
  bad.bankAccountDtls = 'none';
  try {
    await startFromPrefill(inst, bad, async (wd) => {
      // The form's texts may arrive just after the page is drawn: wait for the text, not the key.
      const warning = await wd.waitFor(async () => {
        const t = await wd.waitForText('#prefill-skipped');
        return !t.startsWith('itr1.') && t;
      }, { what: 'the pre-fill warning text' });
      assert.match(warning, /bankAccountDtls, personalInfo\.aadhaarCardNo/);
      await answerQuestionnaire(wd);
      await wd.waitFor(() => exists(wd, '#itr1-summary'), { what: 'return summary' });
      assert.equal(await wd.waitForText('#tile-personal_information .tile-value'), 'ABCPK1234F');
    });
  } finally {
    inst.cleanup();
  }
});

test('a residence name with any character saves, survives a restart and shows unchanged; a draft of the old encoder still opens', async () => {
  const inst = freshInstall({ env: 'development' });
  const NAME = 'D’Souza Apartments ₹ नई दिल्ली';
  const doc = structuredClone(PREFILL);
  doc.personalInfo.address.residenceName = NAME;
  const RESIDENCE = '[id="Personal_Information.Contact.AddressDetails.Address.ResidenceName"]';
  // A return draft as the first encoder wrote it: Latin-1 text, one byte per character.
  const OLD_PAN = 'BBBPK1234F';
  const old = { ITR: { ITR1: { Form_ITR1: { AssessmentYear: '2026' }, PersonalInfo: { PAN: OLD_PAN, AssesseeName: { FirstName: 'Renée', SurNameOrOrgName: 'Müller' } } } } };
  const openDraft = async (wd, pan) => {
    await wd.waitFor(async () => (await hash(wd)) === HOME, { what: 'home route' });
    await openTab(wd, 1);
    const card = `.draft-card[data-key="${pan}_FORM_ITR1_26-27"]`;
    await wd.click(await wd.waitFor(async () => (await wd.findAll(`${card} .edit-draft`))[0], { what: `draft card of ${pan}` }));
    await wd.waitFor(() => exists(wd, '#itr1-summary'), { what: 'resumed summary' });
  };
  try {
    await startFromPrefill(inst, doc, async (wd) => {
      await callApp(wd, 'SaveDraft', `${OLD_PAN}_FORM_ITR1_26-27`, b64(old), b64({ time: 'Mon Dec 14 2026', scheduleSelection: [] }));
      await answerQuestionnaire(wd);
      await wd.waitFor(() => exists(wd, '#itr1-summary'), { what: 'return summary' });
      await dismissNotice(wd);
      await wd.click(await wd.find('#tile-personal_information'));
      await wd.waitFor(() => exists(wd, '[data-screen="Personal_Information"]'), { what: 'personal information page' });
      await wd.execute("document.querySelector('#screen-confirm').scrollIntoView({ block: 'center' }); document.querySelector('#screen-confirm').click()");
      await wd.waitFor(() => exists(wd, '#itr1-summary'), { what: "summary after save" });
      await wd.waitFor(async () => (await attr(wd, '#tile-personal_information', 'class')).includes('tile-confirmed'), { what: 'tile confirmed' });
    }, b64utf8);
    await withApp(inst, async (wd) => {
      await openDraft(wd, 'ABCPK1234F');
      await wd.click(await wd.waitFor(async () => (await wd.findAll('#tile-personal_information'))[0], { what: 'personal information tile' }));
      await wd.click(await wd.waitFor(async () => (await wd.findAll('[data-page="Personal_Information.Contact"] .edit-page'))[0], { what: 'contact page link' }));
      const shown = await wd.waitFor(async () => {
        const v = await wd.execute('const e = document.querySelector(arguments[0]); return e && e.value;', [RESIDENCE]);
        return v || undefined;
      }, { what: 'residence name' });
      assert.equal(shown, NAME);
    });
    await withApp(inst, async (wd) => {
      await wd.waitFor(async () => (await hash(wd)) === HOME, { what: 'home route' });
      await openTab(wd, 1);
      assert.equal(await wd.waitForText(`.draft-card[data-key="${OLD_PAN}_FORM_ITR1_26-27"] .name`), 'Renée Müller');
      await openDraft(wd, OLD_PAN);
      assert.equal(await wd.waitForText('#tile-personal_information .tile-value'), OLD_PAN);
    });
  } finally {
    inst.cleanup();
  }
});

// The installation folder made read-only; root ignores modes, so for root a
// folder also takes the store's place, which no rename can replace either.
function blockStore(inst) {
  const store = join(inst.app, 'info.data');
  chmodSync(inst.app, 0o555);
  if (process.getuid() === 0) {
    renameSync(store, `${store}.kept`);
    mkdirSync(join(store, 'x'), { recursive: true });
  }
  return () => {
    chmodSync(inst.app, 0o755);
    if (process.getuid() === 0) {
      rmSync(store, { recursive: true });
      renameSync(`${store}.kept`, store);
    }
  };
}

test('a draft that cannot be written keeps the page and its values with a notice; the next Save writes it', async () => {
  const inst = freshInstall({ env: 'development' });
  // The e-mail address on the contact page, a sub-page of Personal Information.
  const email = '[name="Personal_Information.Contact.ContactDetails.EmailAddress"]';
  const confirm = "document.querySelector('#screen-confirm').scrollIntoView({ block: 'center' }); document.querySelector('#screen-confirm').click()";
  try {
    await startFromPrefill(inst, PREFILL, async (wd) => {
      await answerQuestionnaire(wd);
      await wd.waitFor(() => exists(wd, '#itr1-summary'), { what: 'return summary' });
      await dismissNotice(wd);
      await wd.click(await wd.find('#tile-personal_information'));
      await wd.waitFor(() => exists(wd, '[data-screen="Personal_Information"]'), { what: 'personal information page' });
      await wd.click(await wd.find('[data-page="Personal_Information.Contact"] .edit-page'));
      await wd.waitFor(() => exists(wd, email), { what: 'contact page' });
      if (await exists(wd, '#popup_ok')) await wd.click(await wd.find('#popup_ok'));
      await wd.execute('document.querySelector(arguments[0]).scrollIntoView({ block: "center", behavior: "instant" })', [email]);
      await typeText(wd, email, 'filer.kept@example.in');
      // The pre-fill leaves the secondary address unanswered: the same as the primary one.
      await fill(wd, 'Personal_Information.Contact.AddressDetails.SecondaryAdd', 'Y');
      // The contact page's Confirm keeps the answer on its section page; the section's Confirm writes the draft.
      await wd.execute(confirm);
      const section = '[data-screen="Personal_Information"]';
      await wd.waitFor(() => exists(wd, section), { what: 'personal information page again' }).catch(async (e) => {
        throw new Error(`${e.message}: ${await wd.execute("return [...document.querySelectorAll('.invalid-feedback, .toast2-message, #page-errors li, [role=dialog]')].map((x) => x.textContent.trim()).join(' | ')")}`);
      });
      const contactCard = "return document.querySelector('[data-page=\"Personal_Information.Contact\"]').textContent";
      const unblock = blockStore(inst);
      try {
        await wd.execute(confirm);
        assert.match(await wd.waitForText('.toast2-message'), /^Your draft could not be saved/);
        assert.ok(await exists(wd, section), 'the page stays');
        assert.match(await wd.execute(contactCard), /filer\.kept@example\.in/);
      } finally {
        unblock();
      }
      await wd.execute(confirm);
      await wd.waitFor(() => exists(wd, '#itr1-summary'), { what: 'summary after the second Save' });
      const drafts = JSON.parse(await callApp(wd, 'GetDrafts'));
      const draft = Buffer.from(drafts['ABCPK1234F_FORM_ITR1_26-27'] ?? '', 'base64').toString('utf8');
      assert.match(draft, /"EmailAddress":"filer.kept@example.in"/);
    });
  } finally {
    inst.cleanup();
  }
});
