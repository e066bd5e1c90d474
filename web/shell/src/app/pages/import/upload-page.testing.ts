// The return-import page as its tests mount it: the session record, the draft
// writer and the dialog stood in for.
import { TestBed } from '@angular/core/testing';
import { MatDialog } from '@angular/material/dialog';
import { Router } from '@angular/router';
import { vi } from 'vitest';
import { CommonFunctionService } from 'orvane-shared/lib/engine/services/common-function.service';
import { OrvaneLiveService } from 'orvane-shared/root';
import { UploadItrJsonComponent } from './upload-itr-json.component';

export function mountUploadPage() {
  const open = vi.fn();
  const common = {
    rootServiceVars: { assessmentYear: '2026', routingAy: '26', selectedITR: 'select_itr_form', panInput: '' } as any,
    returnDraftKey: (pan: string) => `${pan}_FORM_${common.rootServiceVars.selectedITR}_26-27`,
    saveJsonDraft: vi.fn((_doc?: unknown): Promise<unknown> => Promise.resolve()),
  };
  TestBed.configureTestingModule({
    providers: [
      { provide: Router, useValue: { navigate: vi.fn() } },
      { provide: MatDialog, useValue: { open } },
      { provide: CommonFunctionService, useValue: common },
      { provide: OrvaneLiveService, useValue: { itrString: '1-4' } },
    ],
  });
  const page = TestBed.runInInjectionContext(() => new UploadItrJsonComponent());
  page.ngOnInit();
  return { page, common, open };
}
