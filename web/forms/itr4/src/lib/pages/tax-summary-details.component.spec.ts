// The ITR-4 tax summary page: the heading and the way on follow the figures
// read on opening; the TDS sum the return carries is not shown.
import { TestBed } from '@angular/core/testing';
import { Router } from '@angular/router';
import { provideTranslateService, TranslatePipe } from '@ngx-translate/core';
import { RootService } from 'orvane-shared/lib/root/root.service';
import { DynamicTranslateLoader } from 'orvane-shared/lib/root/dynamic-translate-loader';
import { ScreenDialogsService } from 'orvane-shared/lib/screens/ui/screen-dialogs.service';
import { MapService } from 'orvane-shared/lib/engine/services/map.service';
import { Itr4RegistrationService } from '../registration/itr4-registration.service';
import { Itr4TaxSummaryDetailsComponent } from './tax-summary-details.component';

// A senior filing on time in the old regime on 600,000 owes 31,200 less the relief.
const doc = (relief: number, paid: number) => ({
  ITR: {
    ITR4: {
      PersonalInfo: { PAN: 'ABCPK1234F', DOB: '1960-01-01', Status: 'I' },
      FilingStatus: { ReturnFileSec: 11, Form10IEAEarlierAYOldRegime: 'N', F10IEACurrAYOldRegime: 'Y' },
      ScheduleBP: {},
      IncomeDeductions: { IncomeOthSrc: 600000, OthersInc: { OthersIncDtlsOthSrc: [{ OthSrcNatureDesc: 'OTH', OthSrcOthAmount: 600000 }] } },
      TaxComputation: { Section89: relief },
      ...(paid ? { ScheduleIT: { TaxPayment: [{ BSRCode: '0510301', DateDep: '2026-04-01', SrlNoOfChaln: 1, Amt: paid }] } } : {}),
    },
  },
});

function mount(d: unknown) {
  RootService.rootServiceInitialisers = { routingAy: '26', assessmentYear: '2026', selectedITR: 'ITR4', modeOfDataImport: 'import_json', importedFormJsonStr: JSON.stringify(d) } as never;
  RootService.initialiseService = true;
  const navigateByUrl = vi.fn().mockResolvedValue(true);
  TestBed.configureTestingModule({
    declarations: [Itr4TaxSummaryDetailsComponent],
    imports: [TranslatePipe],
    providers: [provideTranslateService(), { provide: Router, useValue: { navigateByUrl } }, { provide: ScreenDialogsService, useValue: {} }],
  });
  expect(TestBed.inject(Itr4RegistrationService).enter('summary').refusal).toBe('');
  const fixture = TestBed.createComponent(Itr4TaxSummaryDetailsComponent);
  fixture.detectChanges();
  return { cmp: fixture.componentInstance, el: fixture.nativeElement as HTMLElement, navigateByUrl };
}

describe('ITR-4 tax summary page', () => {
  // Filed on time: no interest or fee enters the figures.
  beforeEach(() => {
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(new Date('2026-07-15T10:00:00'));
  });
  afterEach(() => {
    vi.useRealTimers();
    DynamicTranslateLoader.ITR = '';
  });

  it('offers Pay Now and Pay Later, not preview, while tax is payable, and Pay Now hands the page on', () => {
    const handOff = { goToEpayNow: vi.fn(), goToEPayLater: vi.fn() };
    const saved = MapService.paymentHandOff;
    MapService.paymentHandOff = handOff;
    try {
      const { cmp, el } = mount(doc(31200 - 12345, 0));
      expect([cmp.balance, cmp.refund, cmp.heading.key]).toEqual([12350, 0, 'itr4.screens.payment_heading']);
      // With tax payable the way on is payment; preview and submit waits for nothing payable (or the pay-later page).
      expect(el.querySelector('#preview-and-submit')).toBeNull();
      (el.querySelector('#pay-now') as HTMLButtonElement).click();
      expect(handOff.goToEpayNow).toHaveBeenCalledWith('TaxSummaryDetails');
      expect(el.querySelector('#pay-later')).not.toBeNull();
    } finally {
      MapService.paymentHandOff = saved;
    }
  });

  it('a refund shows its heading, hides the amount payable and offers preview and submit', () => {
    const { cmp, el, navigateByUrl } = mount(doc(31200 - 12345, 20000));
    expect([cmp.balance, cmp.refund, cmp.heading.key, cmp.amountText]).toEqual([0, 7660, 'itr4.screens.refund_heading', '7,660']);
    expect(el.querySelector('[name="TaxSummaryDetails.Amount_Payable.BalTaxPayable"]')).toBeNull();
    expect(el.querySelector('[name="TaxSummaryDetails.Amount_Payable.Refund"]')).not.toBeNull();
    expect(el.querySelector('[name="TaxSummaryDetails.Calculation_Taxable_Payable.TTP_Summary.TDS_Unused1"]')).toBeNull();
    expect(el.querySelector('[id="TaxSummaryDetails.Calculation_Taxable_Payable.TTP_Summary.AdvanceTax-info"]')).not.toBeNull();
    (el.querySelector('#preview-and-submit') as HTMLButtonElement).click();
    expect(navigateByUrl).toHaveBeenCalledWith('/foreturns-ay26/fo-orvane-shared/fo-preview-submit-form');
  });

  it('equal amounts show a payment of 0 with the preview button', () => {
    const { cmp, el } = mount(doc(31200 - 12345, 12345));
    expect([cmp.balance, cmp.refund, cmp.heading.key, cmp.amountText]).toEqual([0, 0, 'itr4.screens.payment_heading', '0']);
    expect(el.querySelector('#preview-and-submit')).not.toBeNull();
    expect(el.querySelector('#pay-now')).toBeNull();
  });
});
