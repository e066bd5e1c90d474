// The test module a form's tree edit screens are mounted in: the imported
// return the root service starts from, the router and route the screens
// navigate with (a route whose data names the screen to draw), and dialogs
// that answer at once.
import { CUSTOM_ELEMENTS_SCHEMA, type Type } from '@angular/core';
import { TestBed } from '@angular/core/testing';
import { ActivatedRoute, Router, convertToParamMap } from '@angular/router';
import { provideTranslateService, TranslatePipe } from '@ngx-translate/core';
import { MatDatepickerModule } from '@angular/material/datepicker';
import { vi } from 'vitest';
import { RootService } from '../../root/root.service';
import { ORVANE_DATE_PROVIDERS } from '../../root/date-formats';
import { ReturnFileSecComponent } from '../../flow/return-file-sec.component';
import type { ScreenSpec } from '../../form-kit/screen-table';
import { ScreenDialogsService } from '../ui/screen-dialogs.service';
import { SCREEN_DATA } from '../ui/tree-edit-screen';

/** `kept`: the values a draft kept beside its return (as resuming that draft brings them). */
export function screenTestBed(formId: string, ret: unknown, declarations: Type<unknown>[], kept?: unknown) {
  RootService.rootServiceInitialisers = {
    routingAy: '26', assessmentYear: '2026', selectedITR: formId, modeOfDataImport: 'import_json', importedFormJsonStr: JSON.stringify(ret),
    importedKeptValues: kept,
  } as never;
  RootService.initialiseService = true;
  const navigate = vi.fn().mockResolvedValue(true);
  const route = { snapshot: { data: {} as Record<string, unknown>, paramMap: convertToParamMap({}) } };
  const toast = vi.fn();
  const csvErrors = vi.fn().mockResolvedValue(undefined);
  TestBed.configureTestingModule({
    declarations: [...declarations, ReturnFileSecComponent],
    imports: [TranslatePipe, MatDatepickerModule],
    // Panels of other modules (the bank panel) are checked by their place and inputs only.
    schemas: [CUSTOM_ELEMENTS_SCHEMA],
    providers: [
      provideTranslateService(),
      ...ORVANE_DATE_PROVIDERS,
      { provide: Router, useValue: { navigate, navigateByUrl: navigate, url: '/' } },
      { provide: ScreenDialogsService, useValue: { toast, csvErrors, popup: vi.fn().mockResolvedValue(undefined), confirmDelete: () => Promise.resolve({ event: 'true' }) } },
      { provide: ActivatedRoute, useValue: route },
    ],
  });
  /** Points the route at a screen (and a row id) before the screen is created. */
  const routeTo = (spec: ScreenSpec, id: string | null) => {
    route.snapshot = { data: { [SCREEN_DATA]: spec }, paramMap: convertToParamMap(id ? { id } : {}) };
  };
  return { navigate, toast, csvErrors, routeTo };
}
