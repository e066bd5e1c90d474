import { TestBed } from '@angular/core/testing';
import { MatDialog } from '@angular/material/dialog';
import { of } from 'rxjs';
import { CompleteVerificationComponent } from './complete-verification.component';
import { configurePortalPage } from './page-test-kit';

function setUp(section: number, dialogEvent?: string, validateSuccessFlag = false) {
  const root = { ackNum: 'A1', routingAy: '26', modeOfVerification: '', validateSuccessFlag, eVerifyNowOptionsRequired: ['verifyUsingNewOTP', 'verifyUsingDSC'] };
  const handOver = vi.fn();
  const portal = {
    formId: 'ITR1', routingAy: '26', environment: {}, profile: { mobNo: '9876543210', userType: 'IND' }, loginReply: {}, handOver,
    read: (id: string) => (id === 'Personal_Information.FilingStatus.ReturnFileSec' ? section : undefined),
    facts: () => ({ formId: 'ITR1', pan: 'ABCDE1234F', assessmentYear: '2026', sectionCode: section, capacity: 'S', verifierPan: 'ABCDE1234F' }),
  };
  const open = vi.fn((_c: unknown, _cfg?: unknown) => ({ afterClosed: () => of(dialogEvent) }));
  const navigateByUrl = vi.fn(async () => true);
  configurePortalPage(root, portal, { toast: vi.fn(), navigateByUrl }, [{ provide: MatDialog, useValue: { open } }]);
  const c = TestBed.createComponent(CompleteVerificationComponent).componentInstance;
  c.ngOnInit();
  return { c, root, handOver, open, navigateByUrl };
}

describe('verification choice page', () => {
  it.each<[string | undefined, number]>([['Cancel', 1], ['Continue', 2], [undefined, 2]])(
    'the 30-day notice closed with %j leaves choice %i', async (event, choice) => {
      const t = setUp(11, event);
      await t.c.choose(2);
      expect(t.c.choice).toBe(choice);
    });

  it.each<[number, boolean, boolean]>([[11, false, false], [21, false, true], [11, true, true]])(
    'section %i, DSC asked %s: only e-verify now is %s', (section, dsc, nowOnly) => expect(setUp(section, undefined, dsc).c.nowOnly).toBe(nowOnly));

  it('e-verify now hands the wizard the record with the offered methods', async () => {
    const t = setUp(11, undefined, true);
    await t.c.choose(1);
    await t.c.continue();
    expect(t.root.modeOfVerification).toBe('e-verify-now');
    expect(t.handOver).toHaveBeenCalledWith(expect.objectContaining({ ackNum: 'A1', optionsRequired: ['verifyUsingDSC'], role: 'IND', selectionFlag: 'N' }));
    expect(t.navigateByUrl).toHaveBeenCalledWith('/eVerify');
  });

  it('a later choice opens the confirmation with its option', async () => {
    const t = setUp(11, 'Continue');
    await t.c.choose(3);
    await t.c.continue();
    expect(t.open.mock.calls.at(-1)?.[1]).toEqual(expect.objectContaining({ data: { selectedOption: 3 } }));
  });
});
