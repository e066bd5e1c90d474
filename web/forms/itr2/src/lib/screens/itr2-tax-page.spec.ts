// ITR-2's Part B-TTI as the filer meets it: the amount payable or the refund
// the record holds is said on the page and shown as its line, payment is
// offered only while tax is payable, and Confirm is there in every case.
import { TestBed } from '@angular/core/testing';
import { ActivatedRoute, Router, convertToParamMap } from '@angular/router';
import { readFileSync } from 'node:fs';
import { provideTranslateService, TranslatePipe, TranslateService } from '@ngx-translate/core';
import { MatDatepickerModule } from '@angular/material/datepicker';
import { CUSTOM_ELEMENTS_SCHEMA } from '@angular/core';
import { JSONService } from 'orvane-shared/lib/engine/services/json.service';
import { HostBridgeService } from 'orvane-shared/lib/bridge/host-bridge.service';
import { MapService } from 'orvane-shared/lib/engine/services/map.service';
import { RootService } from 'orvane-shared/lib/root/root.service';
import { DynamicTranslateLoader } from 'orvane-shared/lib/root/dynamic-translate-loader';
import { ORVANE_DATE_PROVIDERS } from 'orvane-shared/lib/root/date-formats';
import { ScreenDialogsService } from 'orvane-shared/lib/screens/ui/screen-dialogs.service';
import { ReturnFileSecComponent } from 'orvane-shared/lib/flow/return-file-sec.component';
import { Itr2RegistrationService } from '../registration/itr2-registration.service';
import { Itr2EditScreenComponent, SCREEN_DATA } from './itr2-edit-screen.component';
import { ITR2_SCREENS } from './itr2-screens';
import { LIABILITY } from '../rules/part-b-tti/liability';

const texts = (lang: string) => ({
  ...JSON.parse(readFileSync(`shell/public/assets/orvane-live-26/i18n/${lang}.json`, 'utf8')),
  ...JSON.parse(readFileSync(`forms/itr2/assets/orvane-live-26/i18n/ITR2/${lang}.json`, 'utf8')),
});

/** A resident with 13,00,000 of savings interest, and a self-assessment payment of `paid`. */
const doc = (paid: number) => ({
  ITR: {
    ITR2: {
      PartA_GEN1: {
        PersonalInfo: { PAN: 'ABCPR1234K', DOB: '1980-04-15', Status: 'I', AssesseeName: { FirstName: 'ASHA', SurNameOrOrgName: 'RAO' } },
        FilingStatus: { ReturnFileSec: 11, ResidentialStatus: 'RES', OptOutNewTaxRegime: 'N' },
      },
      ScheduleOS: { IncOthThanOwnRaceHorse: { IntrstFrmSavingBank: 1300000 } },
      ...(paid ? { ScheduleIT: { TaxPayment: [{ BSRCode: '0510002', DateDep: '2026-07-10', SrlNoOfChaln: 1, Amt: paid }] } } : {}),
    },
  },
});

function openTaxPage(ret: object) {
  RootService.rootServiceInitialisers = {
    routingAy: '26', assessmentYear: '2026', selectedITR: 'ITR2', modeOfDataImport: 'import_json', importedFormJsonStr: JSON.stringify(ret),
  } as never;
  RootService.initialiseService = true;
  TestBed.configureTestingModule({
    declarations: [Itr2EditScreenComponent, ReturnFileSecComponent],
    imports: [TranslatePipe, MatDatepickerModule],
    // The bank panel is the flow module's; its own spec draws it.
    schemas: [CUSTOM_ELEMENTS_SCHEMA],
    providers: [
      provideTranslateService(),
      ...ORVANE_DATE_PROVIDERS,
      { provide: Router, useValue: { navigate: vi.fn(), navigateByUrl: vi.fn().mockResolvedValue(true) } },
      { provide: ScreenDialogsService, useValue: { toast: vi.fn(), popup: vi.fn(), confirmDelete: vi.fn() } },
      {
        provide: ActivatedRoute,
        useValue: { snapshot: { data: { [SCREEN_DATA]: ITR2_SCREENS.find((s) => s.fieldId === 'PartB_TTI') }, paramMap: convertToParamMap({}) } },
      },
    ],
  });
  TestBed.inject(RootService).initiatedMaps = false;
  TestBed.inject(Itr2RegistrationService).enter('select');
  const translate = TestBed.inject(TranslateService);
  translate.setTranslation('en', texts('en'));
  translate.use('en');
  const fixture = TestBed.createComponent(Itr2EditScreenComponent);
  fixture.detectChanges();
  const el = fixture.nativeElement as HTMLElement;
  const stored = (id: string) => Number(JSONService.engine.record.getJsonDataByKey(id) ?? 0);
  const shown = (id: string) => el.querySelector(`[name="${id}"]`)?.getAttribute('data-value');
  const choose = (id: string, v: string) => {
    const f = el.querySelector(`[name="${id}"]`) as HTMLSelectElement;
    f.value = v;
    f.dispatchEvent(new Event('change'));
    fixture.detectChanges();
  };
  return { el, stored, shown, choose, fixture, text: (sel: string) => el.querySelector(sel)?.textContent?.trim() ?? '' };
}

describe('ITR-2 Part B-TTI', () => {
  afterEach(() => {
    DynamicTranslateLoader.ITR = '';
    MapService.paymentHandOff = undefined;
  });

  it('with tax payable says what is owed and offers Pay Now, Pay Later and Confirm', async () => {
    // The host keeps the draft: the payment hands over once it is written.
    vi.spyOn(HostBridgeService, 'callHost').mockResolvedValue('OK');
    const handOff = { goToEpayNow: vi.fn(), goToEPayLater: vi.fn() };
    MapService.paymentHandOff = handOff;
    const { el, stored, shown, text, choose } = openTaxPage(doc(0));
    const due = stored(LIABILITY.payable);
    expect(due).toBeGreaterThan(0);
    expect(shown(LIABILITY.payable)).toBe(String(due));
    expect(text('#tax-due')).toBe(`You need to make a payment of ₹ ${due.toLocaleString('en-IN')}`);
    choose('PartB_TTI.AssetOutIndiaFlag', 'NO');
    (el.querySelector('#pay-later') as HTMLButtonElement).click();
    await new Promise((r) => setTimeout(r));
    expect(handOff.goToEPayLater).toHaveBeenCalledWith('PartB_TTI');
    // Checked and saved before the payment hands over.
    expect(JSONService.engine.record.getJsonDataByKey('PartB_TTI.AssetOutIndiaFlag')).toBe('NO');
    expect(el.querySelector('#pay-now')).not.toBeNull();
    expect(el.querySelector('#screen-confirm')).not.toBeNull();
    vi.restoreAllMocks();
  });

  it('with tax payable, Confirm stores the answer on assets outside India', () => {
    const { el, stored, choose, fixture } = openTaxPage(doc(0));
    expect(stored(LIABILITY.payable)).toBeGreaterThan(0);
    choose('PartB_TTI.AssetOutIndiaFlag', 'NO');
    (el.querySelector('#screen-confirm') as HTMLButtonElement).click();
    fixture.detectChanges();
    expect(el.querySelector('[id="PartB_TTI.AssetOutIndiaFlag_err"]')?.textContent?.trim()).toBe('');
    expect(JSONService.engine.record.getJsonDataByKey('PartB_TTI.AssetOutIndiaFlag')).toBe('NO');
  });

  it('with a refund shows the refund as the record holds it, and Confirm without payment', () => {
    const { el, stored, shown, text } = openTaxPage(doc(500000));
    const refund = stored(LIABILITY.refund);
    expect(refund).toBeGreaterThan(0);
    expect(stored(LIABILITY.payable)).toBe(0);
    // The refund is a line of the page beside the bank panel, not drawn inside it.
    expect(shown(LIABILITY.refund)).toBe(String(refund));
    expect(text('#tax-due')).toBe(`You are eligible for a refund of ₹ ${refund.toLocaleString('en-IN')}`);
    expect(el.querySelector('#pay-now')).toBeNull();
    expect(el.querySelector('#pay-later')).toBeNull();
    expect(el.querySelector('#screen-confirm')).not.toBeNull();
  });
});
