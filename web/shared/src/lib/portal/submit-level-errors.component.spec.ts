import { TestBed } from '@angular/core/testing';
import { MatDialog } from '@angular/material/dialog';
import { of } from 'rxjs';
import { RootService } from '../root/root.service';
import { configurePortalPage } from './page-test-kit';
import { PortalReply } from './portal-reply';
import { SubmissionMemory } from './submission-memory';
import { SubmitLevelErrorsComponent } from './submit-level-errors.component';

const ACCEPTED: PortalReply = { httpStatus: 'ACCEPTED', successFlag: true, errors: [], messages: [], arnNumber: 'S1' };

function setUp(mode: string, replies: Array<PortalReply | undefined>, dialogResult?: unknown) {
  const root = { ackNum: 'V1', modeOfVerification: mode, routingAy: '26' } as unknown as RootService;
  const sendReturn = vi.fn(async () => replies.shift());
  const portal = { submissions: new SubmissionMemory(), routingAy: '26', messages: async () => ({}), sendReturn };
  const open = vi.fn(() => ({ afterClosed: () => of(dialogResult) }));
  const navigateByUrl = vi.fn(async () => true);
  configurePortalPage(root, portal, { toast: vi.fn(), navigateByUrl }, [{ provide: MatDialog, useValue: { open } }]);
  const enter = async () => {
    const c = TestBed.createComponent(SubmitLevelErrorsComponent).componentInstance;
    await c.ngOnInit();
    return c;
  };
  return { root, sendReturn, open, navigateByUrl, enter };
}

describe('submission page', () => {
  it('submits once under the validation number; coming back does not submit again', async () => {
    const t = setUp('e-verify-later', [ACCEPTED, ACCEPTED]);
    expect((await t.enter()).state).toBe('accepted');
    expect(t.sendReturn).toHaveBeenCalledWith('SubmitReturn', 'V1');
    expect(t.root.ackNum).toBe('S1');
    const again = await t.enter();
    expect(again.state).toBe('accepted');
    expect(t.sendReturn).toHaveBeenCalledTimes(1);
  });

  it('submits again after a failed relay call', async () => {
    const t = setUp('verify-via-itrv', [undefined, ACCEPTED]);
    expect((await t.enter()).state).toBe('failed');
    expect((await t.enter()).state).toBe('accepted');
    expect(t.sendReturn.mock.calls).toEqual([['SubmitReturn', 'V1'], ['SubmitReturn', 'V1']]);
  });

  it.each<[string, unknown, number, string]>([
    ['Confirm submits', { event: 'Confirm' }, 1, 'accepted'],
    ['Cancel goes back without submitting', { event: 'Cancel' }, 0, 'waiting'],
    ['closing without a choice submits nothing', undefined, 0, 'failed'],
  ])('after e-verify now the page asks first: %s', async (_n, result, calls, state) => {
    const t = setUp('e-verify-now', [ACCEPTED], result);
    const c = await t.enter();
    expect(t.open).toHaveBeenCalledTimes(1);
    expect(t.sendReturn).toHaveBeenCalledTimes(calls);
    expect(c.state).toBe(state);
    if ((result as any)?.event === 'Cancel') expect(t.navigateByUrl).toHaveBeenCalledWith('/foreturns-ay26/fo-orvane-shared/fo-complete-verification');
  });

  it('Proceed goes to the closing page of the chosen mode', async () => {
    const t = setUp('verify-via-itrv', [ACCEPTED]);
    (await t.enter()).proceed();
    expect(t.navigateByUrl).toHaveBeenCalledWith('/foreturns-ay26/fo-orvane-shared/fo-verify-via-ITR');
  });
});
