import { TestBed } from '@angular/core/testing';
import { MAT_DIALOG_DATA, MatDialogRef } from '@angular/material/dialog';
import { Router } from '@angular/router';
import { CommonFunctionService } from 'orvane-shared/lib/engine/services/common-function.service';
import { DraftExistDialogComponent, keptDraftKey } from './draft-exist-dialog.component';

describe('the kept draft a new filing replaces', () => {
  const drafts = {
    'ABCDE1234F_FORM_ITR1_26-27': 'a',
    'ABCDE1234F_FORM_ITR1_26-27_Info': 'i',
    'ABCDE1234F_FORM_ITR2_26-27': 'b',
    'ABCDE1234F_PREFILL_26_Info': 'i',
    'ABCDE1234F_PREFILL_26': 'c',
    'abcpv1234k_FORM_ITR1_26-27': 'd',
    'abcpv1234k_PREFILL_26': 'e',
  };
  const vars = (mode: string, itr = 'ITR2') => ({ modeOfDataImport: mode, selectedITR: itr, assessmentYear: '2026', routingAy: '26' });
  it.each([
    ['import_json', 'ITR2', 'ABCDE1234F', 'ABCDE1234F_FORM_ITR2_26-27'],
    ['import_json', 'ITR3', 'ABCDE1234F', undefined],
    ['import_prefill', 'ITR2', 'abcde1234f', 'ABCDE1234F_PREFILL_26'],
    ['download_prefill', 'ITR2', 'ZZZZZ9999Z', undefined],
    // A draft kept under a PAN in small letters is the same taxpayer's.
    ['import_json', 'ITR1', 'ABCPV1234K', 'abcpv1234k_FORM_ITR1_26-27'],
    ['import_prefill', 'ITR1', 'ABCPV1234K', 'abcpv1234k_PREFILL_26'],
  ])('%s %s %s', (mode, itr, pan, key) => expect(keptDraftKey(drafts, vars(mode, itr), pan)).toBe(key));
});

describe('DraftExistDialogComponent', () => {
  it('Yes deletes nothing: the new draft\'s own save replaces the kept one', () => {
    const close = vi.fn();
    const common = { rootServiceVars: { assessmentYear: '2026', routingAy: '26' }, cleardraft: vi.fn() };
    TestBed.configureTestingModule({
      providers: [
        { provide: MatDialogRef, useValue: { close } },
        { provide: MAT_DIALOG_DATA, useValue: { panInput: 'ABCDE1234F' } },
        { provide: CommonFunctionService, useValue: common },
        { provide: Router, useValue: { navigate: vi.fn() } },
      ],
    });
    const dialog = TestBed.runInInjectionContext(() => new DraftExistDialogComponent());
    dialog.yes();
    expect(close).toHaveBeenCalledWith({ event: 'true' });
    expect(common.cleardraft).not.toHaveBeenCalled();
  });
});
