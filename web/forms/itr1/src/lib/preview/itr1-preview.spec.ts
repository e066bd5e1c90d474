// Every part of the ITR-1 preview list is drawn by a screen class the preview
// page can create, and shows the pre-filled return's values as a form shows them.
import { reflectComponentType } from '@angular/core';
import { TestBed } from '@angular/core/testing';
import { provideTranslateService, TranslatePipe } from '@ngx-translate/core';
import { RootService } from 'orvane-shared/lib/root/root.service';
import { DynamicTranslateLoader } from 'orvane-shared/lib/root/dynamic-translate-loader';
import { Itr1RegistrationService } from '../registration/itr1-registration.service';
import { PREFILL_SAMPLE } from '../prefill/testing/prefill-sample';
import { ITR1_PREVIEW_LIST } from './itr1-preview-list';
import { Itr1PreviewScreenComponent } from './itr1-preview-screen.component';

describe('ITR-1 preview list', () => {
  afterEach(() => (DynamicTranslateLoader.ITR = ''));

  it('gives a screen class taking the part for all 17 parts', () => {
    expect(ITR1_PREVIEW_LIST).toHaveLength(17);
    for (const e of ITR1_PREVIEW_LIST) {
      expect(reflectComponentType(e.component as never)?.inputs.map((i) => i.templateName)).toContain('partId');
    }
  });

  it('draws each part with the imported values: code texts and grouped amounts', () => {
    RootService.rootServiceInitialisers = { routingAy: '26', assessmentYear: '2026', selectedITR: 'ITR1', modeOfDataImport: 'import_prefill', importedPrefillStr: JSON.stringify(PREFILL_SAMPLE) } as never;
    RootService.initialiseService = true;
    TestBed.configureTestingModule({ declarations: [Itr1PreviewScreenComponent], imports: [TranslatePipe], providers: [provideTranslateService()] });
    TestBed.inject(Itr1RegistrationService).enter('questionnaire');
    const shown: string[] = [];
    for (const e of ITR1_PREVIEW_LIST) {
      const f = TestBed.createComponent(Itr1PreviewScreenComponent);
      f.componentRef.setInput('partId', e.ID);
      f.detectChanges();
      const el = f.nativeElement as HTMLElement;
      expect(el.querySelector(`[data-part="${e.ID}"]`)).not.toBeNull();
      for (const c of el.querySelectorAll('[data-code]')) expect(c.textContent!.trim()).not.toBe(c.getAttribute('data-code'));
      shown.push(el.textContent ?? '');
    }
    const all = shown.join(' ');
    expect(all).toContain('Kavita');
    expect(all).toMatch(/₹ \d{1,2},\d{2},\d{3}/);
  });

  it('prints the Aadhaar number of Part A General with only its last four digits in clear', () => {
    const doc = { ITR: { ITR1: { PersonalInfo: { PAN: 'ABCPK1234F', Status: 'I', AadhaarCardNo: '123456789012' } } } };
    RootService.rootServiceInitialisers = { routingAy: '26', assessmentYear: '2026', selectedITR: 'ITR1', modeOfDataImport: 'import_json', importedFormJsonStr: JSON.stringify(doc) } as never;
    RootService.initialiseService = true;
    TestBed.configureTestingModule({ declarations: [Itr1PreviewScreenComponent], imports: [TranslatePipe], providers: [provideTranslateService()] });
    TestBed.inject(Itr1RegistrationService).enter('summary');
    const f = TestBed.createComponent(Itr1PreviewScreenComponent);
    f.componentRef.setInput('partId', 'Personal_Information');
    f.detectChanges();
    const el = f.nativeElement as HTMLElement;
    expect(el.querySelector('[data-id="Personal_Information.Profile.AadhaarCardNo"]')?.textContent).toBe('xxxx xxxx 9012');
    expect(el.textContent).not.toContain('123456789012');
  });
});
