// The ITR-3 page for TestBed specs: a return imported and registered, and
// screens opened by field id (a row page with its row id), with helpers to
// type, read a field's message or a computed amount, and confirm.
import { CUSTOM_ELEMENTS_SCHEMA } from '@angular/core';
import { TestBed } from '@angular/core/testing';
import { ActivatedRoute, Router, convertToParamMap } from '@angular/router';
import { provideTranslateService, TranslatePipe, TranslateService } from '@ngx-translate/core';
import { MatDatepickerModule } from '@angular/material/datepicker';
import { vi } from 'vitest';
import { RootService } from '../../../../../shared/src/lib/root/root.service';
import { ScreenDialogsService } from '../../../../../shared/src/lib/screens/ui/screen-dialogs.service';
import { ORVANE_DATE_PROVIDERS } from '../../../../../shared/src/lib/root/date-formats';
import { ReturnFileSecComponent } from '../../../../../shared/src/lib/flow/return-file-sec.component';
import { Itr3RegistrationService } from '../registration/itr3-registration.service';
import { Itr3PreviewScreenComponent } from '../preview/itr3-preview-screen.component';
import { formTranslations } from '../definition/translations';
import { Itr3EditScreenComponent, SCREEN_DATA } from './itr3-edit-screen.component';
import { ITR3_SCREENS } from './itr3-screens';

/** Part A General of a resident individual, enough for the page to open. */
export const RESIDENT_PART_A = {
  PersonalInfo: { Status: 'I', PAN: 'ABCPR1234K', DOB: '1980-04-15', AssesseeName: { FirstName: 'ASHA', SurNameOrOrgName: 'RAO' } },
  FilingStatus: { ReturnFileSec: 11, ResidentialStatus: 'RES' },
};

/** Mounts the page over the imported `ret`; `texts` loads the English texts, so messages read as shown. */
export function mountITR3(ret: object, options: { texts?: boolean } = {}) {
  RootService.rootServiceInitialisers = {
    routingAy: '26', assessmentYear: '2026', selectedITR: 'ITR3', modeOfDataImport: 'import_json', importedFormJsonStr: JSON.stringify(ret),
  } as never;
  RootService.initialiseService = true;
  const navigate = vi.fn().mockResolvedValue(true);
  const route = { snapshot: { data: {} as Record<string, unknown>, paramMap: convertToParamMap({}) } };
  const toast = vi.fn();
  TestBed.configureTestingModule({
    declarations: [Itr3EditScreenComponent, ReturnFileSecComponent, Itr3PreviewScreenComponent],
    imports: [TranslatePipe, MatDatepickerModule],
    // The bank panel is the flow module's; the specs check only its place and inputs.
    schemas: [CUSTOM_ELEMENTS_SCHEMA],
    providers: [
      provideTranslateService(),
      ...ORVANE_DATE_PROVIDERS,
      { provide: Router, useValue: { navigate, navigateByUrl: navigate } },
      { provide: ScreenDialogsService, useValue: { toast, popup: vi.fn(), confirmDelete: () => Promise.resolve({ event: 'true' }) } },
      { provide: ActivatedRoute, useValue: route },
    ],
  });
  TestBed.inject(Itr3RegistrationService).enterSelect();
  if (options.texts) {
    const translate = TestBed.inject(TranslateService);
    translate.setTranslation('en', formTranslations() as never);
    translate.use('en');
  }
  const open = (fieldId: string, id: string | null = null) => {
    route.snapshot = { data: { [SCREEN_DATA]: ITR3_SCREENS.find((s) => s.fieldId === fieldId) }, paramMap: convertToParamMap(id ? { id } : {}) };
    const fixture = TestBed.createComponent(Itr3EditScreenComponent);
    fixture.detectChanges();
    const el = fixture.nativeElement as HTMLElement;
    const field = (name: string) => el.querySelector(`[name="${name}"]`) as HTMLInputElement;
    const type = (name: string, v: string) => {
      const f = field(name);
      f.value = v;
      f.dispatchEvent(new Event('change'));
      fixture.detectChanges();
    };
    const error = (name: string) => el.querySelector(`[id="${name}_err"]`)?.textContent?.trim() ?? '';
    // Computed amounts are shown as text carrying their value.
    const value = (name: string) => Number(field(name)?.getAttribute('data-value') ?? NaN);
    const confirm = () => {
      (el.querySelector('#screen-confirm') as HTMLButtonElement).click();
      fixture.detectChanges();
    };
    return { el, field, type, value, error, confirm, cmp: fixture.componentInstance, fixture };
  };
  return { open, navigate, toast };
}
