import { TestBed } from '@angular/core/testing';
import { MatDialog } from '@angular/material/dialog';
import { NavigationEnd, Router } from '@angular/router';
import { Subject } from 'rxjs';
import { RootService, newSessionVars } from 'orvane-shared';
import { OrvaneUtilService } from 'orvane-util';
import { CommonFunctionService } from 'orvane-shared/lib/engine/services/common-function.service';
import { PORTAL_UNREACHABLE, PortalLoginService } from './portal-login.service';

const ok = (extra: Record<string, unknown> = {}) => JSON.stringify({ messages: [{ code: 'EF00000' }], ...extra });
const wrong = JSON.stringify({ messages: [{ code: 'EF00027' }] });

describe('PortalLoginService', () => {
  let handle: ReturnType<typeof vi.fn>;
  let common: any;
  let util: OrvaneUtilService;
  let navigate: ReturnType<typeof vi.fn>;
  let events: Subject<unknown>;
  let svc: PortalLoginService;
  const sent = () => handle.mock.calls.map((c) => JSON.parse(c[2]));

  beforeEach(() => {
    handle = vi.fn();
    (window as any).orvane = { App: { HandleAPI: handle } };
    navigate = vi.fn(() => Promise.resolve(true));
    events = new Subject();
    common = {
      rootServiceVars: { ...newSessionVars(), assessmentYear: '2026', routingAy: '26', panInput: 'ABCDE1234F' },
      showToastMsg: vi.fn(),
      saveEntity: vi.fn(() => Promise.resolve()),
      DownloadPrefill: vi.fn(() => Promise.resolve()),
    };
    TestBed.configureTestingModule({
      providers: [
        { provide: MatDialog, useValue: { open: vi.fn(() => ({ close: vi.fn() })) } },
        { provide: Router, useValue: { navigate, events } },
        { provide: CommonFunctionService, useValue: common },
      ],
    });
    svc = TestBed.inject(PortalLoginService);
    util = TestBed.inject(OrvaneUtilService);
    RootService.preValidationLogin = false;
  });

  afterEach(() => delete (window as any).orvane);

  it('every exchange is a "Login" of HandleAPI for prod with the cookie flag', async () => {
    handle.mockResolvedValue(ok({ entity: 'ABCDE1234F' }));
    expect(await svc.submitUserId('abcde1234f')).toBe('');
    expect(handle.mock.calls[0]).toEqual(['prod', 'Login', '{"serviceName":"loginService","entity":"ABCDE1234F"}', 'true']);
    expect(common.rootServiceVars.loginApiResp.entity).toBe('ABCDE1234F');
  });

  it('a reply that is not JSON gives the error toast and keeps nothing', async () => {
    handle.mockResolvedValue('not json');
    expect(await svc.submitUserId('ABCDE1234F')).toBeUndefined();
    expect(common.showToastMsg).toHaveBeenCalledWith('', 'error');
    expect(common.rootServiceVars.loginApiResp).toEqual({});
  });

  // The host's "error": no reply came. The user-id page says so and offers what works offline.
  it.each([
    ['the host answers "error"', () => handle.mockResolvedValue('error')],
    ['the host call fails', () => handle.mockRejectedValue('gone')],
  ])('when %s the user id step tells that the portal could not be reached, without the generic toast', async (_case, arrange) => {
    arrange();
    expect(await svc.submitUserId('ABCDE1234F')).toBe(PORTAL_UNREACHABLE);
    expect(common.showToastMsg).not.toHaveBeenCalled();
    expect(common.rootServiceVars.loginApiResp).toEqual({});
  });

  it('a later step without a reply toasts that the portal could not be reached', async () => {
    handle.mockResolvedValue('error');
    expect(await svc.submitPassword('pw')).toBe('error');
    expect(common.showToastMsg).toHaveBeenCalledWith(PORTAL_UNREACHABLE, 'error');
  });

  it('a rejected host call is a failure too', async () => {
    handle.mockRejectedValue('gone');
    expect(await svc.submitPassword('pw')).toBe('error');
  });

  it('six wrong passwords: the sixth is "exhausted", the PAN is emptied and a seventh sends nothing', async () => {
    handle.mockResolvedValue(wrong);
    const results = [];
    for (let i = 0; i < 6; i++) results.push(await svc.submitPassword('pw'));
    expect(results).toEqual(['wrong', 'wrong', 'wrong', 'wrong', 'wrong', 'exhausted']);
    expect(common.rootServiceVars).toMatchObject({ loginAttempts: 0, panInput: '' });
    expect(await svc.submitPassword('pw')).toBe('exhausted');
    expect(handle).toHaveBeenCalledTimes(6);
  });

  it('a password that cannot go one byte per character sends nothing', async () => {
    expect(await svc.submitPassword('\u20ac')).toBe('unsendable');
    expect(handle).not.toHaveBeenCalled();
  });

  it('the password echo is held apart, carried by every channel request (Cancel, Resend OTP) and dropped with the OTP request', async () => {
    handle.mockResolvedValueOnce(ok({ reqId: 'R1', pass: 'ECHO', lastLoginSuccessFlag: 'false', mobileNo: 'OTg=' }));
    expect(await svc.submitPassword('secret')).toBe('otp');
    expect(common.rootServiceVars.loginApiResp).not.toHaveProperty('pass');
    expect(JSON.stringify(common.rootServiceVars)).not.toContain('ECHO');
    handle.mockResolvedValueOnce(ok({ reqId: 'R1', pass: 'ECHO2', transactionId: 'T' }));
    expect(await svc.chooseOtpChannel()).toBe(true);
    // Cancel on the OTP page, then the channel again; then Resend OTP, refused once by the portal.
    handle.mockResolvedValueOnce(ok({ reqId: 'R1', transactionId: 'T' }));
    expect(await svc.chooseOtpChannel()).toBe(true);
    handle.mockResolvedValueOnce(JSON.stringify({ messages: [{ code: 'EF00300' }] }));
    expect(await svc.chooseOtpChannel()).toBe(false);
    expect(sent().slice(1, 4).map((b) => b.pass)).toEqual(['ECHO', 'ECHO', 'ECHO']);
    expect(common.rootServiceVars.loginApiResp).toMatchObject({ reqId: 'R1', transactionId: 'T' });
    handle.mockResolvedValueOnce(ok({ otp: '123456', pass: 'ECHO3' }));
    expect(await svc.submitOtp('123456')).toBe(true);
    expect(sent()[4]).toMatchObject({ otp: '123456', transactionId: 'T', reqId: 'R1' });
    expect(sent()[4]).not.toHaveProperty('pass');
    expect(svc.hasEchoedPass()).toBe(false);
    const kept = JSON.stringify([common.rootServiceVars, util.getLoggedInuserDetails()]);
    for (const secret of ['ECHO', '123456', btoa('secret')]) expect(kept).not.toContain(secret);
    expect(util.getLoggedIn()).toBe(true);
    expect(common.saveEntity).toHaveBeenCalled();
    expect(common.DownloadPrefill).toHaveBeenCalled();
  });

  it('leaving the login pages by any road drops the echo; moving between them keeps it', async () => {
    handle.mockResolvedValueOnce(ok({ pass: 'ECHO', lastLoginSuccessFlag: 'false' }));
    await svc.submitPassword('secret');
    events.next(new NavigationEnd(1, '/foreturns-ay26/fo-select-mode-for-otp', '/foreturns-ay26/fo-select-mode-for-otp'));
    events.next(new NavigationEnd(2, '/foreturns-ay26/fo-login-otp', '/foreturns-ay26/fo-login-otp'));
    expect(svc.hasEchoedPass()).toBe(true);
    events.next(new NavigationEnd(3, '/foreturns-ay26/file-itr-returns-home', '/foreturns-ay26/file-itr-returns-home'));
    expect(svc.hasEchoedPass()).toBe(false);
  });

  it('an OTP not accepted keeps the page for another try, and the last good reply for it', async () => {
    common.rootServiceVars.loginApiResp = { reqId: 'R1', transactionId: 'T' };
    handle.mockResolvedValue(JSON.stringify({ messages: [{ code: 'EF00100' }] }));
    expect(await svc.submitOtp('000000')).toBe(false);
    expect(common.rootServiceVars.loginApiResp).toEqual({ reqId: 'R1', transactionId: 'T' });
    expect(common.DownloadPrefill).not.toHaveBeenCalled();
  });

  it('a login the engine asked for opens its validation page instead of downloading', async () => {
    RootService.preValidationLogin = true;
    handle.mockResolvedValue(ok({ lastLoginSuccessFlag: 'true', passValdtnFlg: 'true', secLoginOptions: '' }));
    expect(await svc.submitPassword('pw')).toBe('complete');
    expect(common.rootServiceVars.authenticated).toBe(true);
    expect(navigate).toHaveBeenCalledWith(['foreturns-ay26', 'fo-orvane-shared', 'fo-upload-level-validation']);
    expect(common.DownloadPrefill).not.toHaveBeenCalled();
  });

  it('Login Here resends the password with the remark and completes', async () => {
    handle.mockResolvedValueOnce(JSON.stringify({ messages: [{ code: 'EF00000' }, { code: 'EF00177' }], reqId: 'D' }));
    expect(await svc.submitPassword('pw')).toBe('dual-login');
    handle.mockResolvedValueOnce(ok());
    expect(await svc.continueDualLogin('pw')).toBe(true);
    expect(sent()[1]).toMatchObject({ reqId: 'D', remark: 'Continue', pass: btoa('pw') });
    expect(common.DownloadPrefill).toHaveBeenCalled();
  });
});
