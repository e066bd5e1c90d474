// The tax summary page: the way on depends on the balance still payable.
import { TestBed } from '@angular/core/testing';
import { Router } from '@angular/router';
import { provideTranslateService, TranslatePipe } from '@ngx-translate/core';
import { JSONService } from 'orvane-shared/lib/engine/services/json.service';
import { RootService } from 'orvane-shared/lib/root/root.service';
import { DynamicTranslateLoader } from 'orvane-shared/lib/root/dynamic-translate-loader';
import { ScreenDialogsService } from 'orvane-shared/lib/screens/ui/screen-dialogs.service';
import { Itr1RegistrationService } from '../registration/itr1-registration.service';
import { TaxSummaryDetailsComponent } from './tax-summary-details.component';
import { MapService } from 'orvane-shared/lib/engine/services/map.service';
import { PortalPaymentService } from 'orvane-shared/lib/portal/tax-payment.component';

function mount(prefill: unknown, extra: unknown[] = []) {
  RootService.rootServiceInitialisers = { routingAy: '26', assessmentYear: '2026', selectedITR: 'ITR1', modeOfDataImport: 'import_prefill', importedPrefillStr: JSON.stringify(prefill) } as never;
  RootService.initialiseService = true;
  const navigateByUrl = vi.fn().mockResolvedValue(true);
  TestBed.configureTestingModule({
    declarations: [TaxSummaryDetailsComponent],
    imports: [TranslatePipe],
    providers: [provideTranslateService(), { provide: Router, useValue: { navigateByUrl } }, { provide: ScreenDialogsService, useValue: {} }, ...(extra as never[])],
  });
  TestBed.inject(Itr1RegistrationService).enter('questionnaire');
  const fixture = TestBed.createComponent(TaxSummaryDetailsComponent);
  fixture.detectChanges();
  return { cmp: fixture.componentInstance, el: fixture.nativeElement as HTMLElement, navigateByUrl };
}

const salary = (amount: number, tds: number) => ({
  personalInfo: { pan: 'ABCPK1234F', dob: '1985-04-12' },
  form24q: { incomeDeductions: { salary: amount, deductionUs16Ia: 75000 } },
  form26as: { tdsOnSalaries: { tdsOnSalary: [{ incChrgSal: amount, totalTDSSal: tds }] } },
});

describe('ITR-1 tax summary page', () => {
  afterEach(() => (DynamicTranslateLoader.ITR = ''));

  it('offers Pay Now and Pay Later while tax is still payable, and no preview beside them', () => {
    const { el, cmp } = mount(salary(2000000, 0));
    expect(cmp.balance).toBeGreaterThan(0);
    expect(cmp.heading.key).toBe('itr1.screens.payment_heading');
    expect(el.querySelector('#pay-now')).not.toBeNull();
    expect(el.querySelector('#pay-later')).not.toBeNull();
    // The way on is payment; the pay-later page leads on to preview and submit.
    expect(el.querySelector('#preview-and-submit')).toBeNull();
  });

  // Resumed straight into this page, the portal pages have not set the hand-off yet.
  it.each([
    ['set by the portal pages', true],
    ['not set yet', false],
  ])('Pay Now opens the engine\'s pay-now notice for the page (hand-off %s)', (_what, set) => {
    const handOff = { goToEpayNow: vi.fn(), goToEPayLater: vi.fn() };
    const saved = MapService.paymentHandOff;
    MapService.paymentHandOff = set ? handOff : undefined;
    try {
      const { el } = mount(salary(2000000, 0), set ? [] : [{ provide: PortalPaymentService, useValue: handOff }]);
      (el.querySelector('#pay-now') as HTMLButtonElement).click();
      expect(handOff.goToEpayNow).toHaveBeenCalledWith('TaxSummaryDetails');
    } finally {
      MapService.paymentHandOff = saved;
    }
  });

  it('offers "Preview and Submit Your Return" with nothing payable, and shows a refund', () => {
    const { el, cmp, navigateByUrl } = mount(salary(1000000, 50000));
    expect(cmp.balance).toBe(0);
    expect(cmp.heading).toEqual({ key: 'itr1.screens.refund_heading', amount: Number(JSONService.engine.record.getJsonDataByKey('TaxSummaryDetails.Amount_Payable.Refund')) });
    expect(cmp.heading.amount).toBeGreaterThan(0);
    expect(el.querySelector('#pay-now')).toBeNull();
    (el.querySelector('#preview-and-submit') as HTMLButtonElement).click();
    expect(navigateByUrl).toHaveBeenCalledWith('/foreturns-ay26/fo-orvane-shared/fo-preview-submit-form');
  });
});
