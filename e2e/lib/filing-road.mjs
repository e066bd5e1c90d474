// The end of every form's filing road in the real window, from the internal
// validation on: the preview PDF, the sealed JSON, validation at the fake
// portal after its login, e-verify now with an Aadhaar OTP, the submission and
// the acknowledgement PDF in Downloads. Each form passes its own road:
//   form      the return block's name ('ITR1' .. 'ITR4'),
//   pan       the taxpayer's PAN, and panOf(block) where the block holds it,
//   checks    the road's PageChecks (every page passed is checked),
//   downloads the install's Downloads folder,
//   password and otp, and the fake portal's parts (portal, login, filing, ev),
// as startFilingRoad gives it.
import assert from 'node:assert/strict';
import { copyFileSync, readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { hash } from './pages.mjs';
import { everifyNow, hashHas, landed, loginForValidation, press, startRoadPortal, there } from './road-steps.mjs';

/** The road's fake portal started (the PAN's login, one accepted validation and submission, the OTP), with the road. */
export async function startFilingRoad({ password, otp, validated, submitted, ...road }) {
  const fake = await startRoadPortal({ pan: road.pan, password, otp, validated, submitted });
  return { ...road, password, otp, ...fake };
}

const previewName = (road) => `${road.form}-Preview.pdf`;
const textOf = (wd, css) => wd.execute('const e = document.querySelector(arguments[0]); return e && e.innerText', [css]);

/**
 * The internal validation passed; else the error fails the road with every
 * page of the refusals (and what `detail` adds).
 */
export async function internalValidationPassed(wd, road, { timeout = 15000, detail } = {}) {
  try {
    await there(wd, '#validation_success', timeout);
    await road.checks.page(wd, 'internal validation');
  } catch (e) {
    const pages = [];
    for (let i = 0; i < 4; i++) {
      pages.push(await textOf(wd, '#validation_errors'));
      await wd.execute("const n = [...document.querySelectorAll('#validation_errors *')].find((x) => x.textContent.trim() === '›'); if (n) n.click();");
      await new Promise((r) => setTimeout(r, 300));
    }
    throw new Error(`internal validation: ${pages.join('\n')}${detail ? ` ${await detail()}` : ''}`);
  }
}

/**
 * From the internal validation to the preview: every tab draws its part
 * (`tabs` of them, or at least `minTabs`), the PAN shows on tab `panTab` (the
 * first when none is named), and the form's preview PDF lands in Downloads;
 * gives the PDF's path.
 */
export async function savePreviewPdf(wd, road, { tabs: count, minTabs, panTab }) {
  const was = readdirSync(road.downloads);
  await press(wd, '#validation_preview');
  await hashHas(wd, 'fo-pdf-preview');
  await there(wd, '#download_preview');
  const tabs = await wd.execute(`return [...document.querySelectorAll('.preview-tab[data-id]')].map((t) => t.getAttribute('data-id'))`);
  if (count !== undefined) assert.equal(tabs.length, count, `preview tabs ${tabs}`);
  else assert.ok(tabs.length >= minTabs, `preview tabs ${tabs}`);
  for (const id of tabs) {
    await wd.execute('document.querySelector(`.preview-tab[data-id="${arguments[0]}"]`).click()', [id]);
    await there(wd, `.preview-entry[data-id="${id}"] section[data-part="${id}"]`);
    await road.checks.page(wd, `preview ${id}`);
  }
  await wd.execute('document.querySelector(arguments[0]).click()', [panTab ? `.preview-tab[data-id="${panTab}"]` : '.preview-tab[data-id]']);
  await wd.waitFor(async () => (await wd.execute(`return document.querySelector('.preview-view').innerText`)).includes(road.pan), { what: 'the PAN on the preview' });
  await press(wd, '#download_preview');
  const pdf = await landed(wd, road.downloads, was, (f) => f === previewName(road), previewName(road));
  // Written whole: a PDF ends with its end-of-file mark.
  await wd.waitFor(() => {
    const bytes = readFileSync(join(road.downloads, pdf), 'latin1');
    return bytes.startsWith('%PDF-') && bytes.trimEnd().endsWith('%%EOF');
  }, { what: 'a whole PDF' });
  // Kept beside the road's pictures, to be looked at with them.
  copyFileSync(join(road.downloads, pdf), join(road.checks.dir, pdf));
  return join(road.downloads, pdf);
}

/**
 * Back from the preview, the sealed JSON saved into Downloads: the creation
 * block first, its digest set, the PAN in its place. Gives the form's block
 * and the file's text.
 */
export async function saveSealedJson(wd, road) {
  await press(wd, '#preview_back');
  await hashHas(wd, 'fo-internal-validation');
  const was = readdirSync(road.downloads);
  await press(wd, '#download_json');
  const name = await landed(wd, road.downloads, was, (f) => f.startsWith(`${road.pan}_upload_2026-27`) && f.endsWith('.json'), 'sealed JSON');
  const { sealed, text } = await wd.waitFor(() => {
    try {
      const text = readFileSync(join(road.downloads, name), 'utf8');
      return { sealed: JSON.parse(text), text };
    } catch { return null; }
  }, { what: 'sealed JSON complete' });
  const block = sealed.ITR[road.form];
  assert.equal(Object.keys(block)[0], 'CreationInfo');
  // Base64 of an HMAC-SHA256.
  assert.equal(block.CreationInfo.Digest.length, 44, 'sealed');
  assert.equal(road.panOf(block), road.pan);
  return { block, text };
}

// The portal's answer shown as accepted on its page; else `why` says what the page shows.
async function accepted(wd, css, why) {
  try {
    await there(wd, `${css}[data-state="accepted"]`, 20000);
  } catch (e) {
    throw new Error(await why());
  }
}

/**
 * From the internal validation through the preview to the portal: the login
 * is asked for, the fake portal accepts the return (once, with its PAN), then
 * e-verify now with the Aadhaar OTP, the submission confirmed and accepted
 * (once), and the acknowledgement PDF saved into Downloads.
 */
export async function fileAtPortal(wd, road) {
  const { filing, ev, portal } = road;
  await press(wd, '#validation_preview');
  await hashHas(wd, 'fo-pdf-preview');
  await press(wd, '#proceed_validation');
  await loginForValidation(wd, road.password);
  await hashHas(wd, 'fo-upload-level-validation');
  await accepted(wd, '#upload-level-validation', async () => `portal validation: ${await textOf(wd, '#upload-level-validation')}`);
  await road.checks.page(wd, 'portal validation');
  assert.equal(filing.calls('validate').length, 1);
  assert.equal(road.panOf(JSON.parse(filing.calls('validate')[0].json.formData).ITR[road.form]), road.pan);
  await press(wd, '#proceed-to-verification');

  await everifyNow(wd, road.otp);
  // The submission page asks once more before it sends the verified return.
  await press(wd, '#confirm-submit');
  await accepted(wd, '#submit-level-validation', async () =>
    `after the OTP at ${await hash(wd)}: ${await wd.execute('return [...document.querySelectorAll("[data-state]")].map((e) => e.id + "=" + e.dataset.state).join(" ") + " | " + (document.querySelector("router-outlet + *")?.outerHTML ?? "").slice(-600)')} ${JSON.stringify(ev.calls)} ${JSON.stringify(portal.requests.slice(-4).map((r) => r.path + " " + r.body.slice(0, 200)))}`);
  assert.equal(filing.calls('submit').length, 1);
  assert.ok(ev.calls.includes('validateOTP:verifyOtpUsingAadhar'), JSON.stringify(ev.calls));
  await press(wd, '#submission-proceed');
  await hashHas(wd, 'fo-e-verify-now-success');
  await there(wd, '#download-receipt');
  await road.checks.page(wd, 'e-verified');
  const was = readdirSync(road.downloads);
  await press(wd, '#download-receipt');
  const ack = await landed(wd, road.downloads, was, (f) => f.endsWith('.pdf') && f !== previewName(road), 'acknowledgement PDF');
  await wd.waitFor(() => readFileSync(join(road.downloads, ack), 'latin1').startsWith('%PDF-'), { what: 'acknowledgement is a PDF' });
}
