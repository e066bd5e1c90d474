import { TestBed } from '@angular/core/testing';
import { HostBridgeService } from '../../bridge/host-bridge.service';
import { base64ToText } from '../../bridge/text-base64';
import { CommonFunctionService } from './common-function.service';
import { PageOverlays } from '../../root/page-overlays.service';

describe('CommonFunctionService', () => {
  let close: ReturnType<typeof vi.fn>;
  let toast: ReturnType<typeof vi.fn>;
  let host: Record<string, ReturnType<typeof vi.fn>>;
  let svc: CommonFunctionService;

  beforeEach(() => {
    close = vi.fn();
    toast = vi.fn();
    host = {
      DeleteDraft: vi.fn(() => Promise.resolve()),
      SaveDraft: vi.fn(() => Promise.resolve()),
      ReplaceDraft: vi.fn(() => Promise.resolve()),
    };
    (window as any).orvane = { App: host };
    HostBridgeService.drafts = {};
    TestBed.configureTestingModule({
      providers: [
        CommonFunctionService,
        { provide: PageOverlays, useValue: { busy: () => ({ close }), toast } },
      ],
    });
    svc = TestBed.inject(CommonFunctionService);
  });

  afterEach(() => delete (window as any).orvane);

  it('initialise keeps only the year and leaves the old record as it was', () => {
    const old = svc.rootServiceVars;
    Object.assign(old, { assessmentYear: '2026', routingAy: '26', panInput: 'ABCDE1234F', loginAttempts: 2, selectedITR: 'ITR2' });
    svc.initialise();
    expect(svc.rootServiceVars).not.toBe(old);
    expect(svc.rootServiceVars).toMatchObject({
      assessmentYear: '2026', routingAy: '26', panInput: '', loginAttempts: 6, selectedITR: 'select_itr_form', freshFiling: true,
    });
    expect(svc.rootServiceVars.loginApiResp).not.toBe(old.loginApiResp);
    expect(old.panInput).toBe('ABCDE1234F');
  });

  it('cleardraft removes the key and its companion after the host confirms', async () => {
    HostBridgeService.drafts = { K: 'a', K_Info: 'b', L: 'c' };
    await svc.cleardraft('K');
    expect(host['DeleteDraft']).toHaveBeenCalledWith('K');
    expect(HostBridgeService.drafts).toEqual({ L: 'c' });
    expect(close).toHaveBeenCalled();
  });

  it('cleardraft keeps both entries and shows the server error when the host fails', async () => {
    host['DeleteDraft'].mockImplementation(() => Promise.reject(new Error('x')));
    HostBridgeService.drafts = { K: 'a', K_Info: 'b' };
    await expect(svc.cleardraft('K')).rejects.toThrow('x');
    expect(HostBridgeService.drafts).toEqual({ K: 'a', K_Info: 'b' });
    expect(toast.mock.calls[0][0]).toEqual({ message: 'messages.server_error', icon: 'error' });
    expect(close).toHaveBeenCalled();
  });

  it.each([
    ['', undefined, { message: 'messages.server_error', icon: 'warning' }],
    ['ab', 'error', { message: 'messages.server_error', icon: 'error' }],
    ['common.labels.saved', 'success', { message: 'common.labels.saved', icon: 'success' }],
  ])('showToastMsg(%j, %j)', (key, icon, data) => {
    svc.showToastMsg(key, icon);
    expect(toast.mock.calls[0][0]).toEqual(data);
  });

  it('saveJsonDraft keys the draft by PAN, form and year and fills the map before the host call', async () => {
    Object.assign(svc.rootServiceVars, { routingAy: '26', selectedITR: 'ITR1' });
    const selection = [{ CategoryName: 'General', selectAllFlag: false, TotalSelected: 0, child: [] }];
    svc.rootServiceVars.selectedSchedulesDataITR1 = selection;
    const ret = { ITR: { ITR1: { PersonalInfo: { PAN: 'ABCDE1234F', AssesseeName: { SurNameOrOrgName: 'Rāo' } } } } };
    host['SaveDraft'].mockImplementation(() => {
      expect(HostBridgeService.drafts['ABCDE1234F_FORM_ITR1_26-27']).toBeDefined();
      return Promise.resolve();
    });
    await svc.saveJsonDraft(ret);
    const [key, value, info] = host['SaveDraft'].mock.calls[0];
    expect(key).toBe('ABCDE1234F_FORM_ITR1_26-27');
    expect(JSON.parse(base64ToText(value))).toEqual(ret);
    const parsed = JSON.parse(base64ToText(info));
    expect(parsed.scheduleSelection).toEqual(selection);
    expect(parsed.time).toBe(new Date().toDateString());
    expect(parsed.event).toBe('imported');
  });

  it('savePrefillDraft keys the draft by PAN and year', async () => {
    await svc.savePrefillDraft('{ "personalInfo": { "pan": "ABCDE1234F" } }', '2026');
    const [key, value, info] = host['SaveDraft'].mock.calls[0];
    expect(key).toBe('ABCDE1234F_PREFILL_26');
    expect(base64ToText(value)).toBe('{"personalInfo":{"pan":"ABCDE1234F"}}');
    expect(JSON.parse(base64ToText(info)).time).toMatch(/^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$/);
    expect(JSON.parse(base64ToText(info)).event).toBe('imported');
    await svc.savePrefillDraft('{ "personalInfo": { "pan": "ABCDE1234F" } }', '2026', 'downloaded');
    expect(JSON.parse(base64ToText(host['SaveDraft'].mock.calls[1][2])).event).toBe('downloaded');
  });

  it.each([
    ['pre-fill', (svc: CommonFunctionService) => svc.savePrefillDraft('{"personalInfo":{"pan":"abcpv1234k"}}', '2026'), 'abcpv1234k_PREFILL_26', 'ABCPV1234K_PREFILL_26'],
    ['return', (svc: CommonFunctionService) => {
      Object.assign(svc.rootServiceVars, { routingAy: '26', selectedITR: 'ITR1' });
      return svc.saveJsonDraft({ ITR: { ITR1: { PersonalInfo: { PAN: 'abcpv1234k' } } } });
    }, 'abcpv1234k_FORM_ITR1_26-27', 'ABCPV1234K_FORM_ITR1_26-27'],
  ] as const)('a %s of a PAN in small letters is keyed in capitals and takes the old key\'s place in one host write', async (_, save, oldKey, key) => {
    HostBridgeService.drafts = { [oldKey]: 'old', [oldKey + '_Info']: 'oi', L: 'l' };
    await expect(save(svc)).resolves.toBe(true);
    expect(host['SaveDraft']).not.toHaveBeenCalled();
    expect(host['DeleteDraft']).not.toHaveBeenCalled();
    expect(host['ReplaceDraft'].mock.calls.map((c) => c.slice(0, 2))).toEqual([[oldKey, key]]);
    expect(Object.keys(HostBridgeService.drafts).sort()).toEqual([key, key + '_Info', 'L'].sort());
  });

  it('a pre-fill the host does not keep answers false', async () => {
    host['SaveDraft'].mockImplementation(() => Promise.reject(new Error('cannot write info.data: No space left on device')));
    await expect(svc.savePrefillDraft('{"personalInfo":{"pan":"ABCPV1234K"}}', '2026')).resolves.toBe(false);
  });

  it('generateTraceId gives at most eleven digits and differs between calls', () => {
    const a = svc.generateTraceId();
    const b = svc.generateTraceId();
    expect(a).toMatch(/^[0-9]{1,11}$/);
    expect(a).not.toBe(b);
  });
});
