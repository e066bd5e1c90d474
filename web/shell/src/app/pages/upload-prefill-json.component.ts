import { Component, inject } from '@angular/core';
import { MatDialog } from '@angular/material/dialog';
import { Router } from '@angular/router';
import { firstValueFrom } from 'rxjs';
import { CommonFunctionService } from 'orvane-shared/lib/engine/services/common-function.service';
import { checkPrefillText, readChosenFile } from './import/import-checks';
import { PanMismatchDialogComponent } from './pan-mismatch-dialog.component';

// The import of a pre-fill file: checked, kept as the pre-fill draft at once (replacing a kept one of the
// same PAN and year in the same write), then shown.
@Component({
  selector: 'lib-upload-prefill-json',
  standalone: false,
  template: `
    <section id="upload-prefill-json" class="container py-3">
      <h2>{{ 'common.headers.Income_Tax_Returns' | translate }}</h2>
      <p>{{ 'common.addn_text.to_import_draft_ITR_filled_in_online_mode' | translate }}</p>
      <mat-card class="p-3 my-3">
        <h3>{{ 'common.addn_text.import_draft_ITR_filled_in_online_mode' | translate }}</h3>
        <p>{{ 'common.addn_text.only_JSON_file_format' | translate }}</p>
        <input #chooser type="file" id="prefill-json-file" class="d-none" accept=".json,application/json"
               (change)="onChosen(chooser.files); chooser.value = ''" />
        <button type="button" id="attach-prefill-file" class="btn btn-outline-primary" (click)="chooser.click()">
          {{ 'common.buttons.attach_file' | translate }}
        </button>
        @if (fileName) { <span class="file-name ms-2">{{ fileName }}</span> }
      </mat-card>
      @if (error) { <p class="text-danger" id="prefill-import-error">{{ error | translate: errorParams }}</p> }
      @if (accepted) { <p class="text-success" id="prefill-import-success">{{ 'common.labels.imported_prefill_success' | translate }}</p> }
      <button type="button" id="prefill-import-back" class="btn btn-outline-primary me-2" (click)="back()">{{ 'common.buttons.back' | translate }}</button>
      <button type="button" id="prefill-import-proceed" class="btn btn-primary" [disabled]="!accepted" (click)="proceed()">
        {{ 'common.buttons.proceed' | translate }}
      </button>
    </section>`,
})
export class UploadPrefillJsonComponent {
  private readonly router = inject(Router);
  private readonly dialog = inject(MatDialog);
  private readonly common = inject(CommonFunctionService);

  fileName = '';
  error = '';
  errorParams: Record<string, string> | undefined;
  accepted = false;

  async onChosen(files: FileList | null): Promise<void> {
    this.accepted = false;
    this.error = '';
    this.errorParams = undefined;
    const chosen = await readChosenFile(files);
    if (!chosen) return;
    this.fileName = chosen.name;
    if ('error' in chosen) {
      this.error = chosen.error;
      return;
    }
    const text = chosen.text;
    const vars = this.common.rootServiceVars;
    const check = checkPrefillText(text, vars.panInput);
    if (!check.ok) {
      if ('mismatch' in check) {
        const ref = this.dialog.open(PanMismatchDialogComponent, { data: { description: '' } });
        await firstValueFrom(ref.afterClosed());
        this.fileName = '';
      } else {
        this.error = check.error;
        this.errorParams = check.params;
      }
      return;
    }
    // Success only once the host says the draft is kept.
    if ((await this.common.savePrefillDraft(text, vars.assessmentYear, 'imported')) === false) {
      this.error = 'common.errors.import_not_saved';
      return;
    }
    vars.importedPrefillStr = text;
    this.accepted = true;
  }

  proceed(): void {
    this.router.navigate(['foreturns-ay' + this.common.rootServiceVars.routingAy, 'fo-prefilled-data-display']);
  }

  back(): void {
    this.router.navigate(['foreturns-ay' + this.common.rootServiceVars.routingAy, 'fo-prefill-pan-ay']);
  }
}
