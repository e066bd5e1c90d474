// ITR-4's preview of Part A General shows the Aadhaar number masked, as the section page does.
import { TestBed } from '@angular/core/testing';
import { provideTranslateService, TranslatePipe } from '@ngx-translate/core';
import { JSONService } from 'orvane-shared/lib/engine/services/json.service';
import { RootService } from 'orvane-shared/lib/root/root.service';
import { DynamicTranslateLoader } from 'orvane-shared/lib/root/dynamic-translate-loader';
import { Itr4RegistrationService } from '../registration/itr4-registration.service';
import { Itr4PreviewScreenComponent } from './itr4-preview-screen.component';

describe('ITR-4 preview of Part A General', () => {
  afterEach(() => (DynamicTranslateLoader.ITR = ''));

  it('prints the Aadhaar number with only its last four digits in clear', () => {
    const doc = { ITR: { ITR4: { PersonalInfo: { PAN: 'ABCPK1234F', Status: 'I', AadhaarCardNo: '123456789012' } } } };
    RootService.rootServiceInitialisers = { routingAy: '26', assessmentYear: '2026', selectedITR: 'ITR4', modeOfDataImport: 'import_json', importedFormJsonStr: JSON.stringify(doc) } as never;
    RootService.initialiseService = true;
    TestBed.configureTestingModule({ declarations: [Itr4PreviewScreenComponent], imports: [TranslatePipe], providers: [provideTranslateService()] });
    expect(TestBed.inject(Itr4RegistrationService).enter('summary').refusal).toBe('');
    expect(JSONService.engine.record.getJsonDataByKey('Personal_Information.Profile.AadhaarCardNo')).toBe('123456789012');
    const f = TestBed.createComponent(Itr4PreviewScreenComponent);
    f.componentRef.setInput('partId', 'Personal_Information');
    f.detectChanges();
    const el = f.nativeElement as HTMLElement;
    expect(el.querySelector('[data-id="Personal_Information.Profile.AadhaarCardNo"]')?.textContent).toBe('xxxx xxxx 9012');
    expect(el.textContent).not.toContain('123456789012');
    expect(el.textContent).toContain('ABCPK1234F');
  });
});
