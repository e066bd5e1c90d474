import { TestBed } from '@angular/core/testing';
import { configurePortalPage } from './page-test-kit';
import { PortalReply } from './portal-reply';
import { UploadLevelValidationComponent } from './upload-level-validation.component';

const ALL = ['verifyUsingNewOTP', 'verifyUsingDSC'];

function setUp(reply: PortalReply | undefined, { messages = {} as object | null, dsc = '{}', lastFailure = undefined as string | undefined } = {}) {
  const root = { ackNum: '', routingAy: '26', assessmentYear: '2026', validateSuccessFlag: false, eVerifyNowOptionsRequired: [...ALL] };
  const sendReturn = vi.fn(async () => reply);
  const api = vi.fn(async () => dsc);
  const portal = {
    formId: 'ITR1', routingAy: '26', prepare: vi.fn(), messages: async () => messages, sendReturn, api, lastFailure,
    facts: () => ({ formId: 'ITR1', pan: 'ABCDE1234F', assessmentYear: '2026', sectionCode: 11, capacity: 'S', verifierPan: '' }),
  };
  const toast = vi.fn();
  const navigateByUrl = vi.fn(async () => true);
  configurePortalPage(root, portal, { toast, navigateByUrl });
  const c = TestBed.createComponent(UploadLevelValidationComponent).componentInstance;
  return { c, root, sendReturn, api, toast, navigateByUrl };
}

describe('portal validation page', () => {
  it('keeps the acknowledgement number of an accepted return and marks a DSC-only return', async () => {
    const t = setUp({ arnNumber: 'A1', successFlag: 'true' });
    await t.c.ngOnInit();
    expect([t.c.state, t.root.ackNum, t.root.validateSuccessFlag]).toEqual(['accepted', 'A1', true]);
  });

  it('shows the errors of a return it does not accept, and offers no way on', async () => {
    const t = setUp({ errors: [{ errCd: 'R', errDesc: 'Bad', errCtg: 'A' }], arnNumber: 'A1' });
    await t.c.ngOnInit();
    expect([t.c.state, t.c.accepted, t.root.ackNum]).toEqual(['rejected', false, '']);
    expect(t.c.tables.categoryA.map((r) => r.Error_Description)).toEqual(['Bad']);
  });

  it.each(['messages.portal_no_answer', 'messages.portal_unreadable'])('a failed call says what happened: %s', async (key) => {
    const t = setUp(undefined, { lastFailure: key });
    await t.c.ngOnInit();
    expect([t.c.state, t.root.ackNum]).toEqual(['failed', '']);
    expect(t.toast).toHaveBeenCalledWith(key, 'error');
  });

  it('a failed call changes nothing and says so', async () => {
    const t = setUp(undefined);
    await t.c.ngOnInit();
    expect([t.c.state, t.root.ackNum]).toEqual(['failed', '']);
    expect(t.toast).toHaveBeenCalledWith('messages.server_error', 'error');
  });

  it('without the message table nothing is sent', async () => {
    const t = setUp({ arnNumber: 'A1' }, { messages: null });
    await t.c.ngOnInit();
    expect(t.sendReturn).not.toHaveBeenCalled();
    expect(t.c.state).toBe('failed');
  });

  it.each<[string, string, string[], boolean]>([
    ['DSC required', '{"successFlag":true}', ['verifyUsingDSC'], true],
    ['DSC not required', '{"successFlag":false}', ALL, true],
    ['unreadable reply', 'oops', ALL, true],
    ['failed call stays', 'error', ALL, false],
  ])('proceed: %s', async (_n, dsc, options, navigated) => {
    const t = setUp({ arnNumber: 'A1' }, { dsc });
    await t.c.ngOnInit();
    await t.c.proceed();
    expect(t.api).toHaveBeenCalledWith('DscValidation', expect.objectContaining({ ackNum: 'A1', flag44ab: 'N' }));
    expect(t.root.eVerifyNowOptionsRequired).toEqual(options);
    expect(t.navigateByUrl.mock.calls.length > 0).toBe(navigated);
  });
});
