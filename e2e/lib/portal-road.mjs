// Steps of a finished return at the fake portal in the real window, shared by
// the portal, e-verification and signing-chain tests. The session is seeded:
// a portal login through the relay and a return imported on the import page.
import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';

export const PAN = 'ABCDE1234F';
export const SHARED = '#/foreturns-ay26/fo-orvane-shared/';
export const RETURN = {
  ITR: {
    ITR1: {
      CreationInfo: { SWVersionNo: '1.0', SWCreatedBy: 'SW00000000', JSONCreatedBy: 'SW00000000', JSONCreationDate: '2026-07-01', IntermediaryCity: 'Delhi', Digest: '-' },
      Form_ITR1: { FormName: 'ITR-1', Description: 'x', AssessmentYear: '2026', SchemaVer: 'Ver1.0', FormVer: 'Ver1.0' },
      PersonalInfo: { AssesseeName: { FirstName: 'Asha', SurNameOrOrgName: 'Rao' }, PAN, DOB: '1990-01-01' },
      FilingStatus: { ReturnFileSec: 11, OptOutNewTaxRegime: 'N' },
      Verification: { Declaration: { AssesseeVerName: 'Asha Rao', FatherName: 'Ravi Rao', AssesseeVerPAN: PAN }, Capacity: 'S', Place: 'Delhi' },
    },
  },
};

export const NO_FORM = 'the ITR-1 library of this build does not register its form yet';

export function call(wd, op, ...args) {
  return wd.executeAsync(
    `const done = arguments[arguments.length - 1];
     window.orvane.App[arguments[0]](...arguments[1]).then((v) => done(v === undefined ? null : v), (e) => done({ rejected: String(e) }));`,
    [op, args]);
}

export const go = (wd, hash) => wd.execute('location.hash = arguments[0]', [hash]);
export const hashIs = (wd, part) =>
  wd.waitFor(async () => String(await wd.execute('return location.hash')).includes(part), { what: part, timeout: 15000 });
export const present = (wd, css, timeout = 15000) =>
  wd.waitFor(async () => (await wd.findAll(css)).length > 0, { what: css, timeout });
export const clickWhenThere = async (wd, css) =>
  wd.click(await wd.waitFor(async () => (await wd.findAll(css))[0], { what: css, timeout: 15000 }));
export const stateIs = (wd, css, state) =>
  wd.waitFor(async () => (await wd.findAll(`${css}[data-state="${state}"]`)).length === 1, { what: `${css} ${state}`, timeout: 20000 });

// Logs in through the relay (the fake sets its session cookie) and imports the
// return. False when the ITR-1 library of this build does not take the return
// in yet (its stand-in page), so that nothing can be sealed.
export async function seed(wd) {
  await hashIs(wd, 'fo-file-itr-return-home');
  const login = await call(wd, 'HandleAPI', 'prod', 'Login', JSON.stringify({ entity: PAN, serviceName: 'loginService' }), 'true');
  assert.match(String(login), /ok/);
  await go(wd, '#/foreturns-ay26/fo-upload-itr-json');
  await present(wd, '#itr-json-file');
  await wd.execute(
    `const input = document.getElementById('itr-json-file');
     const dt = new DataTransfer();
     dt.items.add(new File([arguments[0]], 'return.json', { type: 'application/json' }));
     input.files = dt.files;
     input.dispatchEvent(new Event('change'));`,
    [JSON.stringify(RETURN)]);
  await clickWhenThere(wd, '#import-success');
  await clickWhenThere(wd, '#import-proceed:not([disabled])');
  await hashIs(wd, 'fo-orvane-form1');
  await new Promise((r) => setTimeout(r, 500));
  return (await wd.findAll('#itr1-entry')).length === 0;
}

// Validation accepts the return; on to the verification choice.
export async function validateAccepted(wd) {
  await go(wd, SHARED + 'fo-upload-level-validation');
  await stateIs(wd, '#upload-level-validation', 'accepted');
  await clickWhenThere(wd, '#proceed-to-verification');
  await present(wd, '#complete-verification');
}

// E-verify now on the verification choice: into the wizard's options step.
export async function chooseNow(wd) {
  await clickWhenThere(wd, '#choice-now');
  await clickWhenThere(wd, '#verification-continue:not([disabled])');
  await present(wd, '#verification-options');
}

// After e-verify now the submission page asks first: confirm, submit, on to
// the closing page, and its receipt lands in Downloads.
export async function confirmAndFetchReceipt(wd, downloads, submittedAck) {
  await clickWhenThere(wd, '#confirm-submit');
  await stateIs(wd, '#submit-level-validation', 'accepted');
  await clickWhenThere(wd, '#submission-proceed');
  await present(wd, '#e-verify-now-success');
  await clickWhenThere(wd, '#download-receipt');
  const file = join(downloads, `ACK${submittedAck}.pdf`);
  await wd.waitFor(async () => existsSync(file), { what: file });
  assert.match(readFileSync(file, 'latin1'), /^%PDF-1\.4/);
}
