import { Component, inject } from '@angular/core';
import { MAT_DIALOG_DATA, MatDialogRef } from '@angular/material/dialog';
import { Router } from '@angular/router';
import { CommonFunctionService } from 'orvane-shared/lib/engine/services/common-function.service';
import { yearDisplay } from '../home/draft-lists';

export interface DialogResult {
  event: 'true' | 'false';
}

/** The kept draft that new data of this PAN would replace (a PAN kept in small letters is the same taxpayer). */
export function keptDraftKey(drafts: Record<string, string>, vars: { modeOfDataImport: string; selectedITR: string; assessmentYear: string; routingAy: string }, pan: string): string | undefined {
  const keys = Object.keys(drafts).filter((k) => !k.includes('_Info'));
  const upper = pan.toUpperCase();
  if (vars.modeOfDataImport === 'import_json') {
    const part = `${upper}_FORM_${vars.selectedITR}_${yearDisplay(vars.assessmentYear).slice(2)}`;
    return keys.find((k) => k.includes('FORM') && k.toUpperCase().includes(part));
  }
  const yy = vars.assessmentYear.slice(-2);
  return keys.find((k) => k.includes('PREFILL') && k.toUpperCase().includes(upper) && k.includes(yy));
}

// Asks before a kept draft of the same PAN and year is replaced.
@Component({
  selector: 'lib-DraftExistDialog',
  standalone: false,
  template: `
    <div id="draft-exist-dialog" class="p-3">
      <button type="button" class="btn-close float-end" aria-label="Close" (click)="ref.close()"></button>
      <mat-icon>info</mat-icon>
      <p>{{ 'common.labels.discard_draft_for_pan_ay' | translate: { PAN: pan, AY: ay } }}</p>
      <p>{{ 'common.notes.draft_exist_note1' | translate }}</p>
      <p>{{ 'common.notes.draft_exist_note2' | translate }}</p>
      <button type="button" id="draft-exist-no" class="btn btn-outline-primary me-2" (click)="no()">{{ 'common.buttons.no' | translate }}</button>
      <button type="button" id="draft-exist-yes" class="btn btn-primary" (click)="yes()">{{ 'common.buttons.yes' | translate }}</button>
    </div>`,
})
export class DraftExistDialogComponent {
  readonly ref = inject<MatDialogRef<DraftExistDialogComponent, DialogResult>>(MatDialogRef);
  private readonly data = inject<{ panInput: string }>(MAT_DIALOG_DATA);
  private readonly common = inject(CommonFunctionService);
  private readonly router = inject(Router);
  readonly pan = (this.data?.panInput ?? '').toUpperCase();
  readonly ay = yearDisplay(this.common.rootServiceVars.assessmentYear || '2026');

  // Nothing is deleted here: the new draft's own save replaces the kept one in one write, and only
  // once its file is accepted, so a refused file or a failed save leaves the kept draft as it was.
  yes(): void {
    this.ref.close({ event: 'true' });
  }

  no(): void {
    this.ref.close({ event: 'false' });
    this.router.navigate(['foreturns-ay' + this.common.rootServiceVars.routingAy, 'fo-file-itr-return-home']);
  }
}
