import { Component, OnInit, inject } from '@angular/core';
import { MatDialog } from '@angular/material/dialog';
import { Router } from '@angular/router';
import { firstValueFrom } from 'rxjs';
import { HostBridgeService, RootService, OrvaneLiveService } from 'orvane-shared/root';
import { CommonFunctionService } from 'orvane-shared/lib/engine/services/common-function.service';
import { formRoute } from '../home/draft-lists';
import { DialogResult, DraftExistDialogComponent } from './draft-exist-dialog.component';
import { checkReturnText, readChosenFile } from './import-checks';
import { leftOutText } from './import-messages';
import { returnFit } from './return-shapes';

// The import of a return file: checked, kept as a draft at once, then opened in its form.
@Component({
  selector: 'lib-upload-itr-json',
  standalone: false,
  template: `
    <section id="upload-itr-json" class="container py-3">
      <h2>{{ 'common.headers.Income_Tax_Returns' | translate }}</h2>
      <p>{{ 'common.addn_text.to_import_draft_online_mode' | translate }}</p>
      <mat-card class="p-3 my-3">
        <h3>{{ 'common.addn_text.import_draft_online_mode' | translate }}</h3>
        <p>{{ 'common.addn_text.only_JSON_file_format' | translate }}</p>
        <input #chooser type="file" id="itr-json-file" class="d-none" (change)="onChosen(chooser.files); chooser.value = ''" />
        <button type="button" id="attach-file" class="btn btn-outline-primary" (click)="chooser.click()">
          {{ 'common.buttons.attach_file' | translate }}
        </button>
        @if (fileName) { <span class="file-name ms-2">{{ fileName }}</span> }
      </mat-card>
      @if (error) { <p class="text-danger" id="import-error">{{ error | translate: errorParams }}</p> }
      @if (accepted) {
        <p class="text-success" id="import-success">{{ 'common.labels.imported_json_success' | translate }}</p>
        @if (leftOut) { <p class="text-warning" id="import-left-out">{{ 'common.labels.imported_json_left_out' | translate: { members: leftOut } }}</p> }
      }
      <button type="button" id="import-back" class="btn btn-outline-primary me-2" (click)="back()">{{ 'common.buttons.back' | translate }}</button>
      <button type="button" id="import-proceed" class="btn btn-primary" [disabled]="!accepted" (click)="proceed()">
        {{ 'common.buttons.proceed' | translate }}
      </button>
    </section>`,
})
export class UploadItrJsonComponent implements OnInit {
  private readonly router = inject(Router);
  private readonly dialog = inject(MatDialog);
  private readonly common = inject(CommonFunctionService);
  private readonly live = inject(OrvaneLiveService);

  fileName = '';
  error = '';
  /** The values the error names (the member at fault and its place). */
  errorParams: Record<string, string> | undefined;
  /** The members of an accepted file that its form does not know, named in the success notice ('' for none). */
  leftOut = '';
  accepted = false;

  ngOnInit(): void {
    Object.assign(this.common.rootServiceVars, {
      importedPrefillStr: '',
      importedFormJsonStr: '',
      modeOfDataImport: 'import_json',
      importModeFlag: true,
    });
  }

  async onChosen(files: FileList | null): Promise<void> {
    this.accepted = false;
    this.error = '';
    this.errorParams = undefined;
    this.leftOut = '';
    const chosen = await readChosenFile(files);
    if (!chosen) return;
    this.fileName = chosen.name;
    if ('error' in chosen) {
      this.error = chosen.error;
      return;
    }
    const text = chosen.text;
    const vars = this.common.rootServiceVars;
    const check = checkReturnText(text, this.live.itrString, vars.assessmentYear);
    if (!check.ok) {
      this.error = check.error;
      this.errorParams = check.params;
      return;
    }
    // Checked against the form's fields before anything is kept.
    const fit = await returnFit(check.formId, check.doc);
    if (fit.error) {
      this.error = fit.error.key;
      this.errorParams = fit.error.params;
      return;
    }
    vars.importedFormJsonStr = text;
    vars.importedKeptValues = undefined;
    vars.selectedITR = check.formId;
    const key = this.common.returnDraftKey(check.pan).toUpperCase();
    // The kept draft is replaced by the save itself, in one write, and only once this file is accepted.
    const kept = Object.keys(HostBridgeService.drafts).some((k) => !k.includes('_Info') && k.includes('FORM') && k.toUpperCase().includes(key));
    if (kept) {
      const ref = this.dialog.open<DraftExistDialogComponent, { panInput: string }, DialogResult>(DraftExistDialogComponent, {
        width: '38%',
        data: { panInput: check.pan },
      });
      const result = await firstValueFrom(ref.afterClosed());
      if (result?.event !== 'true') return;
    }
    vars.panInput = check.pan.toUpperCase();
    // Success only once the draft is kept.
    if ((await this.common.saveJsonDraft(check.doc)) !== false) {
      this.accepted = true;
      this.leftOut = leftOutText(fit.leftOut);
    }
    else this.error = 'common.errors.import_not_saved';
  }

  proceed(): void {
    RootService.rootServiceInitialisers = this.common.rootServiceVars;
    RootService.initialiseService = true;
    const vars = this.common.rootServiceVars;
    this.router.navigate(['foreturns-ay' + vars.routingAy, ...formRoute(vars.selectedITR)]);
  }

  back(): void {
    this.router.navigate(['foreturns-ay' + this.common.rootServiceVars.routingAy, 'fo-add-prefilled-data']);
  }
}
