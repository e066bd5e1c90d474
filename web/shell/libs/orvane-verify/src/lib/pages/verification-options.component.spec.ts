import { TestBed } from '@angular/core/testing';
import { NO_ERRORS_SCHEMA } from '@angular/core';
import { TranslatePipe, provideTranslateService } from '@ngx-translate/core';
import { readHandOver } from '../logic/handover';
import { METHODS } from '../logic/methods';
import { ORVANE_VERIFY_ENV } from '../orvane-verify.tokens';
import { VerifyFlowService } from '../ui/verify-flow.service';
import { VerifyUiService } from '../ui/verify-ui.service';
import { VerificationOptionsComponent } from './verification-options.component';

const settle = async () => {
  await vi.advanceTimersByTimeAsync(150);
  for (let i = 0; i < 5; i++) await Promise.resolve();
};

// The portal's answers by service name; a missing one is a relay failure.
function fakeHost(answers: Record<string, unknown>) {
  const calls: any[] = [];
  (window as any).orvane = {
    App: {
      HandleEAPI: async (url: string, body: string) => {
        const b = JSON.parse(body);
        calls.push({ url, body: b });
        const key = b.serviceName + (b.serviceName === 'userExistsService' || b.serviceName === 'dscExpiry' ? '' : '@' + url.split('/').pop());
        const a = answers[key] ?? answers[b.serviceName];
        return a === undefined ? 'error' : JSON.stringify(a);
      },
    },
  };
  return calls;
}

describe('options step', () => {
  let ui: { busy: any; serverError: any; toast: any };
  let flow: { finish: any; back: any };

  beforeEach(() => {
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout', 'setInterval', 'clearInterval'] });
    ui = { busy: (w: () => Promise<unknown>) => w(), serverError: vi.fn(), toast: vi.fn() };
    flow = { finish: vi.fn(() => Promise.resolve(true)), back: vi.fn() };
    TestBed.configureTestingModule({
      declarations: [VerificationOptionsComponent],
      imports: [TranslatePipe],
      schemas: [NO_ERRORS_SCHEMA],
      providers: [
        provideTranslateService(),
        { provide: ORVANE_VERIFY_ENV, useValue: { verificationApi: 'http://portal' } },
        { provide: VerifyUiService, useValue: ui },
        { provide: VerifyFlowService, useValue: flow },
      ],
    });
  });
  afterEach(() => {
    vi.useRealTimers();
    delete (window as any).orvane;
  });

  function make() {
    const fixture = TestBed.createComponent(VerificationOptionsComponent);
    const c = fixture.componentInstance;
    c.record = readHandOver({ ackNum: '555', loggedInPan: 'ABCPR1234K', verifPan: 'ABCPR1234K', moduleCode: 'ITR', assmentYear: '2026' });
    c.methods = [...METHODS];
    fixture.detectChanges();
    return c;
  }

  it('an Aadhaar not linked to the PAN marks the choice invalid and names the code', async () => {
    fakeHost({ verifyOtpUsingAadhar: { messages: [{ code: 'EF00104' }] } });
    const c = make();
    c.choose('verifyUsingNewOTP');
    await settle();
    expect(c.formValid).toBe(false);
    expect(c.warningKey).toBe('orvaneVerify.messages.pan_and_aadhar_not_link');
    expect(ui.toast).toHaveBeenCalledWith('orvaneVerify.validations.EF00104');
  });

  it('a relay failure during a check clears the choice', async () => {
    fakeHost({});
    const c = make();
    c.choose('verifyUsingNewOTP');
    await settle();
    expect(c.chosen).toBe('');
    expect(ui.serverError).toHaveBeenCalled();
  });

  it('an enabled bank account shows its masked number and continues with the verifier', async () => {
    const calls = fakeHost({ generateEvcUsingBankAccount: { messages: [{ code: 'Bank_VAL_INFO_CONSTANT' }], accNum: 'XXXX1234' } });
    const c = make();
    const continued = vi.fn();
    c.continued.subscribe(continued);
    c.choose('verifyUsingBankAccount');
    await settle();
    expect(c.successKey).toBe('orvaneVerify.messages.Bank_VAL_INFO_CONSTANT');
    expect(c.accNum).toBe('XXXX1234');
    expect(calls[0].body).toMatchObject({ verifierPan: 'ABCPR1234K', repFlag: 'N', panNumber: 'ABCPR1234K' });
    await c.onContinue();
    expect(continued).toHaveBeenCalledWith({ method: 'verifyUsingBankAccount', verifier: { verifierPan: 'ABCPR1234K', repFlag: 'N' } });
  });

  it.each([
    ['registered and valid', { registeredDataResponse: 'success' }, {}, true],
    ['registered but expired', { registeredDataResponse: 'success' }, { dscExpired: 'Y' }, false],
    ['not registered', { registeredDataResponse: 'failure' }, {}, false],
  ])('a DSC %s', async (_n, reg, exp, valid) => {
    fakeHost({ userExistsService: reg, dscExpiry: exp });
    const c = make();
    c.choose('verifyUsingDSC');
    await settle();
    expect(c.formValid).toBe(valid);
    expect(c.warningKey).toBe(valid ? '' : 'orvaneVerify.messages.dsc_not_attached_ind');
  });

  it('an existing EVC takes letters, digits and blanks up to ten', () => {
    fakeHost({});
    const c = make();
    c.choose('alreadyEVCGenerated');
    const input = document.createElement('input');
    input.value = 'AB-CD 12#34567';
    c.onEvcInput({ target: input } as unknown as Event);
    expect(c.existingEvc).toBe('ABCD 12345');
    expect(c.formValid).toBe(true);
    input.value = 'ABC';
    c.onEvcInput({ target: input } as unknown as Event);
    expect(c.formValid).toBe(false);
  });

  it('a wrong OTP offers the retry within 30 days; the resend is offered once', async () => {
    fakeHost({
      'verifyOtpUsingAadhar@saveEntity': { status: 'SUCCESS', aadhaarTxnId: 'T1', messages: [] },
      'verifyOtpUsingAadhar@validateOTP': { messages: [{ code: 'EF00028' }] },
    });
    const c = make();
    await c.generate();
    expect(c.otpDialog).toBe(true);
    expect(c.countdown.seconds).toBe(59);
    c.newOtp = '123456';
    await c.validateNewOtp();
    expect(c.otpError).toBe('orvaneVerify.validations.everifLib_invalid_otp_msg');
    expect(c.otpErrorParams).toEqual({ days: 30 });
    expect(flow.finish).not.toHaveBeenCalled();
    await c.generate(true);
    expect(c.resendUsed).toBe(true);
    expect(ui.toast).toHaveBeenCalledWith('orvaneVerify.labels.otp_resend_aadhar_mobNum', {}, 'info');
    c.countdown.stop();
  });
});
