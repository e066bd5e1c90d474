import { TestBed } from '@angular/core/testing';
import { MatDialog } from '@angular/material/dialog';
import { Router } from '@angular/router';
import { of } from 'rxjs';
import { HostBridgeService, RootService, newSessionVars } from 'orvane-shared';
import { CommonFunctionService } from 'orvane-shared/lib/engine/services/common-function.service';
import { OrvaneLiveService } from 'orvane-shared/root';
import { EnterOtpForLoginComponent } from '../enter-otp-for-login.component';
import { EnterPasswordForLoginComponent } from '../enter-password-for-login.component';
import { EnterUseridForLoginComponent } from '../enter-userid-for-login.component';
import { PanAndAyPreFillComponent } from '../pan-and-ay-pre-fill.component';
import { PreFilledDataDisplayComponent } from '../pre-filled-data-display.component';
import { UploadPrefillJsonComponent } from '../upload-prefill-json.component';
import { PORTAL_UNREACHABLE, PortalLoginService } from './portal-login.service';

const files = (...parts: File[]) => parts as unknown as FileList;

describe('shell pre-fill and login pages', () => {
  let common: any;
  let login: any;
  let open: ReturnType<typeof vi.fn>;
  let navigate: ReturnType<typeof vi.fn>;
  let live: any;

  const make = <T>(type: new () => T): T => TestBed.runInInjectionContext(() => new type());

  beforeEach(() => {
    HostBridgeService.drafts = {};
    open = vi.fn(() => ({ afterClosed: () => of(undefined), close: vi.fn() }));
    navigate = vi.fn(() => Promise.resolve(true));
    live = { itrString: '1-4' };
    common = {
      rootServiceVars: { ...newSessionVars(), assessmentYear: '2026', routingAy: '26', modeOfDataImport: 'download_prefill' },
      validatePAN: (t: string) => /^[A-Z]{5}[0-9]{4}[A-Z]$/.test(t.toUpperCase()) && t.length === 10,
      validateAadhar: (t: string) => /^[0-9]{12}$/.test(t),
      savePrefillDraft: vi.fn(() => Promise.resolve()),
    };
    login = { lastReply: { mobileNo: btoa('9876543210'), email: btoa('asha@example.in') }, submitOtp: vi.fn(), submitPassword: vi.fn(), submitUserId: vi.fn(), chooseOtpChannel: vi.fn(() => Promise.resolve(true)), navigate };
    TestBed.configureTestingModule({
      providers: [
        { provide: Router, useValue: { navigate } },
        { provide: MatDialog, useValue: { open } },
        { provide: CommonFunctionService, useValue: common },
        { provide: OrvaneLiveService, useValue: live },
        { provide: PortalLoginService, useValue: login },
      ],
    });
  });

  afterEach(() => vi.useRealTimers());

  describe('OTP page countdown', () => {
    it('shows 10:00 on entry, 09:59 a second later and stops at 00:00', () => {
      vi.useFakeTimers();
      const page = make(EnterOtpForLoginComponent);
      page.ngOnInit();
      expect(page.time).toEqual({ minutes: '10', seconds: '00' });
      vi.advanceTimersByTime(1000);
      expect(page.time).toEqual({ minutes: '09', seconds: '59' });
      vi.advanceTimersByTime(599 * 1000);
      expect(page.time).toEqual({ minutes: '00', seconds: '00' });
      expect(vi.getTimerCount()).toBe(0);
      page.ngOnDestroy();
    });

    it('masks the mobile and e-mail and verifies only six digits', async () => {
      const page = make(EnterOtpForLoginComponent);
      expect([page.mobile, page.email]).toEqual(['98xxxxxx10', 'axxa@example.in']);
      page.otp = '12345';
      await page.verify();
      expect(login.submitOtp).not.toHaveBeenCalled();
      login.submitOtp.mockResolvedValue(false);
      page.otp = '123456';
      await page.verify();
      expect(page.error).toBe('common.errors.otp_not_accepted');
    });

    it('resend is allowed once and restarts the countdown', async () => {
      vi.useFakeTimers();
      const page = make(EnterOtpForLoginComponent);
      page.ngOnInit();
      vi.advanceTimersByTime(5000);
      await page.resend();
      expect(page.time).toEqual({ minutes: '10', seconds: '00' });
      await page.resend();
      expect(login.chooseOtpChannel).toHaveBeenCalledTimes(1);
      page.ngOnDestroy();
    });
  });

  describe('user-id page', () => {
    beforeEach(() => (common.rootServiceVars.panInput = 'ABCDE1234F'));

    it.each([
      ['abcde1234f', true],
      ['123456789012', true],
      ['ABCDE1234', false],
      ['12345678901', false],
    ])('%s is valid: %s', (id, valid) => {
      const page = make(EnterUseridForLoginComponent);
      page.onInput({ value: id } as HTMLInputElement);
      expect(page.valid).toBe(valid);
    });

    it('another id than the PAN entered opens the mismatch dialog and sends nothing', async () => {
      const page = make(EnterUseridForLoginComponent);
      page.onInput({ value: 'ZZZZZ1234F' } as HTMLInputElement);
      await page.continue();
      expect(open).toHaveBeenCalled();
      expect(login.submitUserId).not.toHaveBeenCalled();
    });

    it.each([
      ['', 'fo-login-password', ''],
      ['common.errors.error_Invalid_UserId', undefined, 'common.errors.error_Invalid_UserId'],
      [undefined, undefined, ''],
    ])('reply outcome %j opens %s and shows %j', async (outcome, next, line) => {
      login.submitUserId.mockResolvedValue(outcome);
      const page = make(EnterUseridForLoginComponent);
      page.ngOnInit();
      expect(page.userId).toBe('ABCDE1234F');
      await page.continue();
      expect(login.submitUserId).toHaveBeenCalledWith('ABCDE1234F');
      expect(page.replyError).toBe(line);
      if (next) expect(navigate).toHaveBeenCalledWith(next);
      else expect(navigate).not.toHaveBeenCalled();
    });

    it.each([
      ['download_prefill', 'common.errors.prefill_needs_portal', true],
      ['import_json', 'common.errors.portal_unreachable', false],
    ])('offline in mode %s the page says %s; the import of a pre-fill file offered: %s', async (mode, line, offered) => {
      common.rootServiceVars.modeOfDataImport = mode;
      login.submitUserId.mockResolvedValue(PORTAL_UNREACHABLE);
      const page = make(EnterUseridForLoginComponent);
      page.ngOnInit();
      await page.continue();
      expect([page.replyError, page.offerImport]).toEqual([line, offered]);
      expect(navigate).not.toHaveBeenCalled();
      if (!offered) return;
      page.importInstead();
      expect(common.rootServiceVars.modeOfDataImport).toBe('import_prefill');
      expect(common.rootServiceVars.panInput).toBe('ABCDE1234F');
      expect(navigate).toHaveBeenCalledWith(['foreturns-ay26', 'fo-upload-prefill-json']);
    });

    it.each([
      [true, ['foreturns-ay26', 'fo-orvane-shared', 'fo-pdf-preview']],
      [false, ['foreturns-ay26', 'fo-prefill-pan-ay']],
    ])('Back with the engine asking (%s) opens %j', (asked, route) => {
      RootService.preValidationLogin = asked;
      make(EnterUseridForLoginComponent).back();
      expect(navigate).toHaveBeenCalledWith(route);
      RootService.preValidationLogin = false;
    });
  });

  describe('password page', () => {
    it.each([
      ['wrong', 'common.errors.incorrect_password', 0],
      ['exhausted', 'common.errors.incorrect_password', 1],
      ['unsendable', 'common.errors.password_not_sendable', 0],
    ])('outcome %s shows %s', async (outcome, error, dialogs) => {
      login.submitPassword.mockResolvedValue(outcome);
      const page = make(EnterPasswordForLoginComponent);
      Object.assign(page, { password: 'x', confirmed: true });
      await page.continue();
      expect(page.error).toBe(error);
      expect(open).toHaveBeenCalledTimes(dialogs);
    });

    it('Continue needs the box ticked', async () => {
      const page = make(EnterPasswordForLoginComponent);
      page.password = 'x';
      await page.continue();
      expect(login.submitPassword).not.toHaveBeenCalled();
    });
  });

  describe('PAN and year page', () => {
    it.each([
      ['', 'common.errors.mandatory-field', false],
      ['ABCDE1234', 'common.errors.Invalid-Pan', false],
      ['abcde1234f', '', true],
      ['123456789012', '', true],
    ])('PAN %j: message %j, Proceed %s', (pan, error, can) => {
      const page = make(PanAndAyPreFillComponent);
      page.onInput({ value: pan } as HTMLInputElement);
      page.check();
      expect(page.panError).toBe(error);
      expect(page.canProceed).toBe(can);
      if (can) expect(common.rootServiceVars.panInput).toBe(pan.toUpperCase());
    });

    it('the year "select" shows the mandatory message and disables Proceed', () => {
      const page = make(PanAndAyPreFillComponent);
      page.onInput({ value: 'ABCDE1234F' } as HTMLInputElement);
      page.year = 'select';
      page.check();
      expect(page.yearError).toBe(true);
      expect(page.canProceed).toBe(false);
    });

    it.each([
      ['download_prefill', undefined, 'fo-login-userId'],
      ['import_prefill', undefined, 'fo-upload-prefill-json'],
      ['download_prefill', { event: 'true' }, 'fo-login-userId'],
      ['download_prefill', { event: 'false' }, undefined],
      ['download_prefill', null, undefined],
    ])('mode %s with kept draft answer %j opens %s', async (mode, answer, next) => {
      common.rootServiceVars.modeOfDataImport = mode;
      if (answer !== undefined) {
        HostBridgeService.drafts = { ABCDE1234F_PREFILL_26: 'x', ABCDE1234F_PREFILL_26_Info: 'y' };
        open.mockReturnValue({ afterClosed: () => of(answer ?? undefined), close: vi.fn() });
      }
      const page = make(PanAndAyPreFillComponent);
      page.onInput({ value: 'ABCDE1234F' } as HTMLInputElement);
      await page.proceed();
      expect(open).toHaveBeenCalledTimes(answer === undefined ? 0 : 1);
      if (next) expect(navigate).toHaveBeenCalledWith(['foreturns-ay26', next]);
      else expect(navigate).not.toHaveBeenCalled();
    });
  });

  describe('pre-fill file page', () => {
    const doc = JSON.stringify({ personalInfo: { pan: 'ABCDE1234F' } });

    beforeEach(() => (common.rootServiceVars.panInput = 'ABCDE1234F'));

    it('an accepted file is kept and saved at once', async () => {
      const page = make(UploadPrefillJsonComponent);
      await page.onChosen(files(new File([doc], 'p.json')));
      expect(page.accepted).toBe(true);
      expect(common.rootServiceVars.importedPrefillStr).toBe(doc);
      expect(common.savePrefillDraft).toHaveBeenCalledWith(doc, '2026', 'imported');
    });

    it.each([
      ['not json', 'common.errors.import_not_json'],
      ['{"personalInfo":{}}', 'common.errors.upload_proper_json'],
      ['{"personalInfo":{"pan":"BAD"}}', 'common.errors.import_invalid_pan'],
    ])('%s is refused with %s and nothing kept', async (text, error) => {
      const page = make(UploadPrefillJsonComponent);
      await page.onChosen(files(new File([text], 'p.json')));
      expect([page.accepted, page.error]).toEqual([false, error]);
      expect(common.savePrefillDraft).not.toHaveBeenCalled();
    });

    it('another PAN opens the mismatch dialog and hides the file name', async () => {
      const page = make(UploadPrefillJsonComponent);
      await page.onChosen(files(new File([doc.replace('ABCDE1234F', 'ABCDE1234G')], 'p.json')));
      expect(open).toHaveBeenCalled();
      expect([page.accepted, page.error, page.fileName]).toEqual([false, '', '']);
    });
  });

  describe('pre-filled data display', () => {
    const doc = JSON.stringify({ personalInfo: { pan: 'ABCDE1234F', assesseeName: { firstName: 'Asha', surNameOrOrgName: 'Rao' } } });

    it('each visit saves the draft again and shows PAN and name', () => {
      common.rootServiceVars.importedPrefillStr = doc;
      const page = make(PreFilledDataDisplayComponent);
      page.ngOnInit();
      page.ngOnInit();
      expect(common.savePrefillDraft).toHaveBeenCalledTimes(2);
      expect(common.savePrefillDraft).toHaveBeenLastCalledWith(doc, '2026', 'downloaded');
      expect([page.PAN, page.name, page.mode]).toEqual(['ABCDE1234F', 'Asha Rao ', 'download']);
    });

    it('a visit in the import mode keeps the draft as imported', () => {
      Object.assign(common.rootServiceVars, { importedPrefillStr: doc, modeOfDataImport: 'import_prefill' });
      make(PreFilledDataDisplayComponent).ngOnInit();
      expect(common.savePrefillDraft).toHaveBeenCalledWith(doc, '2026', 'imported');
    });

    it('without a document nothing is saved', () => {
      const page = make(PreFilledDataDisplayComponent);
      page.ngOnInit();
      expect(common.savePrefillDraft).not.toHaveBeenCalled();
    });

    it.each([
      ['1-4', ['fo-orvane-shared', 'fo-select-status'], 'select_itr_form'],
      ['6', ['fo-orvane-shared', 'fo-lets-get-started'], 'ITR6'],
    ])('File Return under %s hands over and opens %j', (itr, route, selected) => {
      live.itrString = itr;
      const page = make(PreFilledDataDisplayComponent);
      page.fileReturn();
      expect(RootService.rootServiceInitialisers).toBe(common.rootServiceVars);
      expect(RootService.initialiseService).toBe(true);
      expect(navigate).toHaveBeenCalledWith(['foreturns-ay26', ...route]);
      expect(common.rootServiceVars.selectedITR).toBe(selected);
    });

    it.each([
      [{ usingSavedDraft: true }, 'fo-file-itr-return-home'],
      [{ modeOfDataImport: 'import_prefill' }, 'fo-upload-prefill-json'],
      [{ modeOfDataImport: 'download_prefill' }, 'fo-prefill-pan-ay'],
    ])('Back with %j opens %s', (vars, page) => {
      Object.assign(common.rootServiceVars, vars);
      make(PreFilledDataDisplayComponent).back();
      expect(navigate).toHaveBeenCalledWith(['foreturns-ay26', page]);
    });
  });
});
