import { TestBed } from '@angular/core/testing';
import { Router } from '@angular/router';
import { HostBridgeService } from '../../bridge/host-bridge.service';
import { base64ToText } from '../../bridge/text-base64';
import { OrvaneUtilService } from '../../root/util.service';
import { CommonFunctionService, prefillContent } from './common-function.service';
import { PageOverlays } from '../../root/page-overlays.service';

describe('the portal steps after a login', () => {
  let host: Record<string, ReturnType<typeof vi.fn>>;
  let close: ReturnType<typeof vi.fn>;
  let toast: ReturnType<typeof vi.fn>;
  let navigate: ReturnType<typeof vi.fn>;
  let svc: CommonFunctionService;
  let util: OrvaneUtilService;

  beforeEach(() => {
    close = vi.fn();
    toast = vi.fn();
    navigate = vi.fn(() => Promise.resolve(true));
    host = { HandleAPI: vi.fn(), SaveDraft: vi.fn(() => Promise.resolve()) };
    (window as any).orvane = { App: host };
    HostBridgeService.drafts = {};
    TestBed.configureTestingModule({
      providers: [
        CommonFunctionService,
        { provide: PageOverlays, useValue: { busy: () => ({ close }), toast } },
        { provide: Router, useValue: { navigate } },
      ],
    });
    svc = TestBed.inject(CommonFunctionService);
    util = TestBed.inject(OrvaneUtilService);
    Object.assign(svc.rootServiceVars, { assessmentYear: '2026', routingAy: '26', panInput: 'ABCDE1234F' });
  });

  afterEach(() => delete (window as any).orvane);

  it.each([
    [undefined, undefined],
    [{ messages: [] }, undefined],
    [{ content: null }, undefined],
    [{ content: 'not json' }, undefined],
    [{ content: '[1]' }, undefined],
    [{ content: '{"a":1}' }, '{"a":1}'],
    [{ content: { a: 1 } }, '{"a":1}'],
  ])('pre-fill reply %j gives %j', (reply, text) => expect(prefillContent(reply as any)).toBe(text));

  it('a download keeps the document as its draft and opens the display page', async () => {
    const doc = { personalInfo: { pan: 'ABCDE1234F' }, form26as: {} };
    host['HandleAPI'].mockResolvedValue(JSON.stringify({ content: JSON.stringify(doc, null, 2) }));
    await svc.DownloadPrefill();
    const [env, op, body, flag] = host['HandleAPI'].mock.calls[0];
    expect([env, op, flag]).toEqual(['prod', 'GetPrefill', 'true']);
    expect(JSON.parse(body)).toMatchObject({ assessmentYear: '2026', pan: 'ABCDE1234F', loggedInUserId: 'ABCDE1234F' });
    expect(svc.rootServiceVars.authenticated).toBe(true);
    expect(base64ToText(HostBridgeService.drafts['ABCDE1234F_PREFILL_26'])).toBe(JSON.stringify(doc));
    expect(JSON.parse(base64ToText(HostBridgeService.drafts['ABCDE1234F_PREFILL_26_Info'])).event).toBe('downloaded');
    expect(navigate).toHaveBeenCalledWith(['foreturns-ay26', 'fo-prefilled-data-display']);
    expect(close).toHaveBeenCalled();
  });

  it('a download the store does not keep is shown for the session and says it was not saved', async () => {
    host['HandleAPI'].mockResolvedValue(JSON.stringify({ content: '{"personalInfo":{"pan":"ABCDE1234F"}}' }));
    host['SaveDraft'].mockRejectedValue(new Error('cannot write info.data: No space left on device'));
    await svc.DownloadPrefill();
    expect(toast.mock.calls.map((c) => c[0])).toEqual([{ message: 'common.errors.prefill_not_saved', icon: 'error' }]);
    expect(navigate).toHaveBeenCalledWith(['foreturns-ay26', 'fo-prefilled-data-display']);
    expect(close).toHaveBeenCalled();
  });

  it.each([
    ['error', 'no_answer', 'messages.portal_no_answer'],
    ['error', 'reply_too_large', 'messages.portal_too_large'],
    [JSON.stringify({ messages: [{ code: 'X' }] }), '', 'common.errors.prefill_none'],
  ])('reply %s (relay: %j) leaves the page where it was, no draft, and says why', async (reply, reason, message) => {
    host['HandleAPI'].mockResolvedValue(reply);
    host['RelayFailure'] = vi.fn(() => Promise.resolve(reason));
    await svc.DownloadPrefill();
    expect(navigate).not.toHaveBeenCalled();
    expect(HostBridgeService.drafts).toEqual({});
    expect(close).toHaveBeenCalled();
    expect(toast.mock.calls.map((c) => c[0])).toEqual([{ message, icon: 'error' }]);
  });

  it('a failed host call closes the busy dialog with the error toast', async () => {
    host['HandleAPI'].mockRejectedValue('gone');
    await svc.DownloadPrefill();
    expect(close).toHaveBeenCalled();
    expect(toast).toHaveBeenCalledTimes(1);
  });

  it('the profile reply becomes the user details and the user record', async () => {
    util.setLoggedInuserDetails({ contactPan: 'CP', forgnDirEmailId: 'f@x' });
    host['HandleAPI'].mockResolvedValue(JSON.stringify({ userId: 'ABCDE1234F', roleCd: 'IND', firstName: 'Asha', lastName: 'Rao', roleDesc: 'Individual' }));
    await svc.saveEntity();
    expect(host['HandleAPI'].mock.calls[0]).toEqual(['prod', 'SaveEntity', '{"serviceName":"userProfileService","userId":"ABCDE1234F"}', 'true']);
    expect(util.getUserDetails()).toMatchObject({ userName: 'Asha Rao', role: 'Individual' });
    expect(util.getFoReturnsData()).toMatchObject({ entityNum: 'ABCDE1234F', contactPan: 'CP', foreignEmailId: 'f@x', userType: 'IND' });
  });

  it('a failed profile request stores nothing', async () => {
    host['HandleAPI'].mockResolvedValue('error');
    util.setFoReturnsData(undefined);
    await svc.saveEntity();
    expect(util.getFoReturnsData()).toBeUndefined();
    expect(toast).toHaveBeenCalled();
  });
});
