// What the pay-later and verification-choice pages announce to a screen reader: the form and the page's
// heading, never machine text such as the browser's identification.
import { TestBed } from '@angular/core/testing';
import type { Type } from '@angular/core';
import { MatDialog } from '@angular/material/dialog';
import { provideTranslateService } from '@ngx-translate/core';
import { EPayLaterComponent } from './tax-payment.component';
import { CompleteVerificationComponent } from './complete-verification.component';
import { configurePortalPage } from './page-test-kit';

describe('announced portal pages', () => {
  it.each<[string, Type<unknown>, string]>([
    ['pay later', EPayLaterComponent, 'ITR4 common.headers.e_pay_later'],
    ['verification choice', CompleteVerificationComponent, 'ITR4 common.headers.complete_your_verification'],
  ])('the %s page announces only the form and its heading', (_page, component, said) => {
    const portal = {
      formId: 'ITR4', routingAy: '26', environment: {}, profile: { userType: 'IND' }, loginReply: {}, handOver: vi.fn(), read: () => undefined,
      facts: () => ({ formId: 'ITR4', pan: 'ABCDE1234F', assessmentYear: '2026', sectionCode: 11, capacity: 'S', verifierPan: 'ABCDE1234F' }),
    };
    configurePortalPage({ routingAy: '26', eVerifyNowOptionsRequired: [] }, portal, { toast: vi.fn(), navigateByUrl: vi.fn(async () => true) }, [{ provide: MatDialog, useValue: { open: vi.fn() } }, provideTranslateService()]);
    const fixture = TestBed.createComponent(component);
    fixture.detectChanges();
    const live = (fixture.nativeElement as HTMLElement).querySelector('[aria-live]')!;
    expect(live.textContent!.trim().replace(/\s+/g, ' ')).toBe(said);
    expect(live.textContent).not.toContain(navigator.userAgent);
  });
});
