import { TestBed } from '@angular/core/testing';
import { MatDialog } from '@angular/material/dialog';
import { Router } from '@angular/router';
import { CommonFunctionService } from 'orvane-shared/lib/engine/services/common-function.service';
import { UploadPrefillJsonComponent } from './upload-prefill-json.component';

const prefill = JSON.stringify({ personalInfo: { pan: 'ABCPV1234K', assesseeName: { surNameOrOrgName: 'Rao' } } });
const files = (...parts: File[]) => parts as unknown as FileList;

function mount(saved: boolean) {
  const common = {
    rootServiceVars: { assessmentYear: '2026', routingAy: '26', panInput: 'ABCPV1234K', importedPrefillStr: '' } as any,
    savePrefillDraft: vi.fn(() => Promise.resolve(saved)),
  };
  TestBed.configureTestingModule({
    providers: [
      { provide: Router, useValue: { navigate: vi.fn() } },
      { provide: MatDialog, useValue: { open: vi.fn() } },
      { provide: CommonFunctionService, useValue: common },
    ],
  });
  return { common, page: TestBed.runInInjectionContext(() => new UploadPrefillJsonComponent()) };
}

describe('UploadPrefillJsonComponent', () => {
  it.each([
    [true, true, '', prefill],
    [false, false, 'common.errors.import_not_saved', ''],
  ])('the host kept the draft: %s → success %s, error %j', async (saved, accepted, error, kept) => {
    const { page, common } = mount(saved);
    // Nothing is told before the host has answered.
    common.savePrefillDraft.mockImplementation(() => {
      expect(page.accepted).toBe(false);
      return Promise.resolve(saved);
    });
    await page.onChosen(files(new File([prefill], 'p.json')));
    expect(common.savePrefillDraft).toHaveBeenCalledWith(prefill, '2026', 'imported');
    expect(page.accepted).toBe(accepted);
    expect(page.error).toBe(error);
    expect(common.rootServiceVars.importedPrefillStr).toBe(kept);
  });

  it('a refused file is not saved', async () => {
    const { page, common } = mount(true);
    await page.onChosen(files(new File(['{"personalInfo":{"pan":"12"}}'], 'p.json')));
    expect(page.accepted).toBe(false);
    expect(page.error).not.toBe('');
    expect(common.savePrefillDraft).not.toHaveBeenCalled();
  });
});
