// The ITR-3 page on an imported return for the page tests: registration by
// the select page, the dialogs as stand-ins, and `open` mounting any screen
// of the field tree (a row screen with its row id).
import type { Type } from '@angular/core';
import { TestBed } from '@angular/core/testing';
import { ActivatedRoute, Router, convertToParamMap } from '@angular/router';
import { provideTranslateService, TranslatePipe, TranslateService } from '@ngx-translate/core';
import { MatDatepickerModule } from '@angular/material/datepicker';
import { vi } from 'vitest';
import { RootService } from '../../../../../shared/src/lib/root/root.service';
import { ScreenDialogsService } from '../../../../../shared/src/lib/screens/ui/screen-dialogs.service';
import { ORVANE_DATE_PROVIDERS } from '../../../../../shared/src/lib/root/date-formats';
import { ReturnFileSecComponent } from '../../../../../shared/src/lib/flow/return-file-sec.component';
import { formTranslations } from '../definition/translations';
import { Itr3RegistrationService } from '../registration/itr3-registration.service';
import { Itr3EditScreenComponent, SCREEN_DATA } from './itr3-edit-screen.component';
import { ITR3_SCREENS } from './itr3-screens';

export interface Itr3PageOptions {
  /** Components beyond the edit screen the test draws. */
  declarations?: Type<unknown>[];
  /** Elements of other modules, drawn as unknown elements. */
  schemas?: NonNullable<Parameters<typeof TestBed.configureTestingModule>[0]>['schemas'];
  /** The form's English texts in place of the bare keys. */
  texts?: boolean;
}

export function mountItr3Page(doc: unknown, options: Itr3PageOptions = {}) {
  RootService.rootServiceInitialisers = {
    routingAy: '26', assessmentYear: '2026', selectedITR: 'ITR3', modeOfDataImport: 'import_json', importedFormJsonStr: JSON.stringify(doc),
  } as never;
  RootService.initialiseService = true;
  const navigate = vi.fn().mockResolvedValue(true);
  const route = { snapshot: { data: {} as Record<string, unknown>, paramMap: convertToParamMap({}) } };
  const toast = vi.fn();
  TestBed.configureTestingModule({
    declarations: [Itr3EditScreenComponent, ReturnFileSecComponent, ...(options.declarations ?? [])],
    imports: [TranslatePipe, MatDatepickerModule],
    schemas: options.schemas ?? [],
    providers: [
      provideTranslateService(),
      ...ORVANE_DATE_PROVIDERS,
      { provide: Router, useValue: { navigate, navigateByUrl: navigate } },
      { provide: ScreenDialogsService, useValue: { toast, popup: vi.fn(), confirmDelete: () => Promise.resolve({ event: 'true' }) } },
      { provide: ActivatedRoute, useValue: route },
    ],
  });
  const registration = TestBed.inject(Itr3RegistrationService);
  registration.enterSelect();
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
    };
    const confirm = () => (el.querySelector('#screen-confirm') as HTMLButtonElement).click();
    return { el, field, type, confirm, cmp: fixture.componentInstance, fixture };
  };
  return { open, navigate, toast, registration };
}
