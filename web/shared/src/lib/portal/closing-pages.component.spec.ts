import { Type } from '@angular/core';
import { TestBed } from '@angular/core/testing';
import { EVerifyLaterComponent, EVerifyNowSuccessComponent } from './closing-pages.component';
import { configurePortalPage } from './page-test-kit';

function setUp(page: Type<unknown>, answer: string) {
  const toast = vi.fn();
  const document = vi.fn(async (_kind: string, _body: unknown) => answer);
  const portal = {
    routingAy: '26', profile: {}, document,
    facts: () => ({ formId: 'ITR1', pan: 'ABCDE1234F', assessmentYear: '2026', sectionCode: 11, capacity: 'S', verifierPan: 'ABCDE1234F' }),
  };
  configurePortalPage({ ackNum: '123456789012345' }, portal, { toast, navigateByUrl: vi.fn(async () => true) });
  const c = TestBed.createComponent(page).componentInstance as { downloadItrv(): Promise<void>; downloadReceipt?(): Promise<void> };
  return { c, toast, document };
}

describe('closing pages: the portal documents', () => {
  it.each([
    ['ITR-V', EVerifyLaterComponent, 'VerificationPDF'],
    ['acknowledgement', EVerifyNowSuccessComponent, 'AckPDF'],
  ] as const)('a failed %s download says so in the page\'s words, not the host\'s text', async (_what, page, kind) => {
    const t = setUp(page, 'err:Internal Server Error');
    await (kind === 'AckPDF' ? t.c.downloadReceipt!() : t.c.downloadItrv());
    expect(t.document.mock.calls[0][0]).toBe(kind);
    expect(t.toast).toHaveBeenCalledWith('common.errors.document_not_fetched', 'error', undefined);
  });

  it('a saved document names its file', async () => {
    const t = setUp(EVerifyLaterComponent, '/home/u/Downloads/ITR-V_X_2026_1.pdf');
    await t.c.downloadItrv();
    expect(t.toast).toHaveBeenCalledWith('common.labels.download_saved', 'success', { FILE: 'ITR-V_X_2026_1.pdf' });
  });
});
