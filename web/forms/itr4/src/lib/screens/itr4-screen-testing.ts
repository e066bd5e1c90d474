// One ITR-4 edit screen mounted in TestBed on an imported return, for the
// page tests: the route names the screen, the dialogs are stand-ins.
import { TestBed } from '@angular/core/testing';
import { ActivatedRoute, Router, convertToParamMap } from '@angular/router';
import { provideTranslateService, TranslatePipe } from '@ngx-translate/core';
import { MatDatepickerModule } from '@angular/material/datepicker';
import { expect, vi } from 'vitest';
import { RootService } from 'orvane-shared/lib/root/root.service';
import { ScreenDialogsService } from 'orvane-shared/lib/screens/ui/screen-dialogs.service';
import { ORVANE_DATE_PROVIDERS } from 'orvane-shared/lib/root/date-formats';
import { ReturnFileSecComponent } from 'orvane-shared/lib/flow/return-file-sec.component';
import { BankDetailsAccordionComponent } from 'orvane-shared/lib/flow/pages/bank-details-accordion.component';
import { MaskAccountNoPipe } from 'orvane-shared/lib/flow/pages/mask-account-no.pipe';
import { Itr4RegistrationService } from '../registration/itr4-registration.service';
import { Itr4EditScreenComponent, SCREEN_DATA } from './itr4-edit-screen.component';
import { ITR4_SCREENS } from './itr4-screens';

/** The answer the delete dialog gives ("true" confirms). */
export type DeleteAnswer = () => { event: string };

export function mountItr4Screen(doc: unknown, fieldId: string, id: string | null, before: () => void = () => undefined, answer: DeleteAnswer = () => ({ event: 'true' })) {
  RootService.rootServiceInitialisers = { routingAy: '26', assessmentYear: '2026', selectedITR: 'ITR4', modeOfDataImport: 'import_json', importedFormJsonStr: JSON.stringify(doc) } as never;
  RootService.initialiseService = true;
  TestBed.configureTestingModule({
    declarations: [Itr4EditScreenComponent, ReturnFileSecComponent, BankDetailsAccordionComponent, MaskAccountNoPipe],
    imports: [TranslatePipe, MatDatepickerModule],
    providers: [
      provideTranslateService(),
      ...ORVANE_DATE_PROVIDERS,
      { provide: Router, useValue: { navigate: vi.fn().mockResolvedValue(true), navigateByUrl: vi.fn().mockResolvedValue(true) } },
      { provide: ScreenDialogsService, useValue: { toast: vi.fn(), popup: vi.fn(), confirmDelete: () => Promise.resolve(answer()) } },
      {
        provide: ActivatedRoute,
        useValue: { snapshot: { data: { [SCREEN_DATA]: ITR4_SCREENS.find((s) => s.fieldId === fieldId) }, paramMap: convertToParamMap(id ? { id } : {}) } },
      },
    ],
  });
  expect(TestBed.inject(Itr4RegistrationService).enter('summary').refusal).toBe('');
  before();
  const fixture = TestBed.createComponent(Itr4EditScreenComponent);
  fixture.detectChanges();
  return fixture;
}

/** The form as the screen visits open it: a new individual's return, registered as resumed. */
export const ITR4_VISITED = {
  formId: 'ITR4',
  component: Itr4EditScreenComponent,
  screens: ITR4_SCREENS,
  doc: { ITR: { ITR4: { PersonalInfo: { PAN: 'ABCPK1234F', Status: 'I' }, FilingStatus: { ReturnFileSec: 11 } } } },
  enter: () => TestBed.inject(Itr4RegistrationService).enter('summary'),
};
