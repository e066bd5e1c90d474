// Steps through the e-verification wizard in the real window, shared by the
// e2e tests of the wizard and of the filing road that runs through it.

export const clickWhenEnabled = async (wd, css) => {
  const el = await wd.waitFor(async () => {
    const els = await wd.findAll(`${css}:not([disabled])`);
    return els[0];
  }, { what: `${css} enabled` });
  await wd.click(el);
};

export async function typeBoxes(wd, css, digits) {
  await wd.execute(
    `for (const b of document.querySelectorAll(arguments[0])) { b.value = ''; b.dispatchEvent(new Event('input')); }`,
    [css],
  );
  const boxes = await wd.findAll(css);
  for (let i = 0; i < 6; i++) await wd.type(boxes[i], digits[i]);
}

export const toastText = (wd) => wd.waitForText('.verify-toast-text');

export const selectOption = (wd, css, value) =>
  wd.execute(`const s = document.querySelector(arguments[0]); s.value = arguments[1]; s.dispatchEvent(new Event('change'));`, [css, value]);

const shown = (wd, css, what) => wd.waitFor(async () => (await wd.findAll(css)).length === 1, { what });

// On the options step: the Aadhaar OTP method up to the open OTP dialog.
export async function openAadhaarOtp(wd) {
  await wd.click(await wd.find('#method-verifyUsingNewOTP'));
  await clickWhenEnabled(wd, '#ev-continue');
  await shown(wd, '#otp-generate-dialog', 'generation dialog');
  await wd.click(await wd.find('#aadhaar-consent'));
  await clickWhenEnabled(wd, '#otp-generate');
  await shown(wd, '#otp-dialog', 'OTP dialog');
}

export async function enterAadhaarOtp(wd, otp) {
  await typeBoxes(wd, '#new-otp input.otp-box', otp);
  await clickWhenEnabled(wd, '#otp-validate');
}

// On the options step: the DSC method, its consent, up to the signing form.
export async function openSigningForm(wd) {
  await wd.click(await wd.find('#method-verifyUsingDSC'));
  await clickWhenEnabled(wd, '#ev-continue');
  await shown(wd, '#dsc-consent', 'DSC consent');
  await wd.click(await wd.find('#dsc-instruction'));
  await clickWhenEnabled(wd, '#dsc-continue');
  await shown(wd, '#data-sign', 'signing form');
}

export const certificateNames = (wd) =>
  wd.execute("return [...document.querySelectorAll('#dsc-certificate option')].map(o => o.textContent.trim()).join('|')");

const HOME = '#/foreturns-ay26/fo-file-itr-return-home';
// The record the engine's verification choice writes, seeded into the window's
// session. The wizard returns to the home page, standing in for the submission
// page, so that the wizard's own part is checked on its own.
const RETURN_URL = '/foreturns-ay26/fo-file-itr-return-home';
export const WIZARD_ACK = '123456789012345';
const ACK = WIZARD_ACK;

export const handOver = (options) => ({
  dscId: ACK,
  ackNum: ACK,
  returnUrl: RETURN_URL,
  loggedInPan: 'ABCPR1234K',
  verifPan: 'ABCPR1234K',
  name: 'ITR-1',
  assmentYear: '2026',
  moduleCode: 'ITR',
  formCd: '1',
  selectionFlag: 'N',
  optionsRequired: options,
  mobNo: '9876543210',
  emailId: 'asha@example.in',
  contactPan: '',
  foreignEmailId: '',
  ipAddress: '',
  role: '',
  userName: 'ASHA RAO',
  backButtonUrl: '/foreturns-ay26/fo-file-itr-return-home',
});

export async function enterWizard(wd, record) {
  await wd.waitFor(async () => (await wd.execute('return location.hash')) === HOME, { what: 'home route' });
  await wd.execute("sessionStorage.setItem('orvaneVerify.handOver', arguments[0]); location.hash = '#/eVerify';", [JSON.stringify(record)]);
  await wd.waitFor(async () => (await wd.findAll('#verification-options')).length === 1, { what: 'options step' });
}

