// The ITR-3 page in a TestBed: a return imported through registration, and
// each tree screen opened on its own route with helpers to type and confirm.
import { TestBed } from '@angular/core/testing';
import { ActivatedRoute, Router, convertToParamMap } from '@angular/router';
import { provideTranslateService, TranslatePipe } from '@ngx-translate/core';
import { MatDatepickerModule } from '@angular/material/datepicker';
import { vi } from 'vitest';
import { RootService } from '../../../../../shared/src/lib/root/root.service';
import { ScreenDialogsService } from '../../../../../shared/src/lib/screens/ui/screen-dialogs.service';
import { ORVANE_DATE_PROVIDERS } from '../../../../../shared/src/lib/root/date-formats';
import { ReturnFileSecComponent } from '../../../../../shared/src/lib/flow/return-file-sec.component';
import { Itr3RegistrationService } from '../registration/itr3-registration.service';
import { Itr3EditScreenComponent, SCREEN_DATA } from './itr3-edit-screen.component';
import { ITR3_SCREENS } from './itr3-screens';

export function mountITR3(imported: object) {
  RootService.rootServiceInitialisers = {
    routingAy: '26', assessmentYear: '2026', selectedITR: 'ITR3', modeOfDataImport: 'import_json', importedFormJsonStr: JSON.stringify(imported),
  } as never;
  RootService.initialiseService = true;
  const navigate = vi.fn().mockResolvedValue(true);
  const route = { snapshot: { data: {} as Record<string, unknown>, paramMap: convertToParamMap({}) } };
  const toast = vi.fn();
  TestBed.configureTestingModule({
    declarations: [Itr3EditScreenComponent, ReturnFileSecComponent],
    imports: [TranslatePipe, MatDatepickerModule],
    providers: [
      provideTranslateService(),
      ...ORVANE_DATE_PROVIDERS,
      { provide: Router, useValue: { navigate, navigateByUrl: navigate } },
      { provide: ScreenDialogsService, useValue: { toast, popup: vi.fn(), confirmDelete: () => Promise.resolve({ event: 'true' }) } },
      { provide: ActivatedRoute, useValue: route },
    ],
  });
  TestBed.inject(Itr3RegistrationService).enterSelect();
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
    // Computed amounts are shown as text carrying their value.
    const value = (name: string) => Number(field(name)?.getAttribute('data-value') ?? NaN);
    const confirm = () => (el.querySelector('#screen-confirm') as HTMLButtonElement).click();
    return { el, field, type, value, confirm, fixture };
  };
  return { open, toast };
}
