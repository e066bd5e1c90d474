import { Component, OnInit, Type, inject, reflectComponentType } from '@angular/core';
import { Router } from '@angular/router';
import { TranslateService } from '@ngx-translate/core';
import { RootService } from '../../root/root.service';
import { PreviewEntry } from '../../engine/types';
import { FormEngine } from '../../engine/engine';
import { formLabelKey } from '../../engine/messages';
import { getReturnFileSec } from '../../engine/common-functions';
import { ScreenDialogsService } from '../../screens/ui/screen-dialogs.service';
import { engineRoute, flowEngine } from '../flow-engine';
import { downloadPreviewPdf, toastText } from '../return-export';
import { assessmentYearText, declarationSentence, previewHeaderLines } from '../verification-text';

const VERIFICATION = 'Verification';

// The return as the printed form shows it, one schedule at a time; saves the
// PDF preview through the host and leads on to the portal validation.
@Component({
  selector: 'pdf-preview',
  standalone: false,
  template: `
    <div class="flow-page pdf-preview">
      <div class="preview-top">
        <h1 class="flow-heading">{{ 'common.headers.preview_submit' | translate }}</h1>
        <button type="button" class="btn btn-primary" id="download_preview" (click)="downloadPreview()">{{ 'common.buttons.download_preview' | translate }}</button>
      </div>
      <div class="preview-body">
        <div class="preview-tabs" role="tablist" aria-orientation="vertical" (keydown)="onTabKey($event)">
          @for (e of entries; track e.ID; let i = $index) {
            <button type="button" role="tab" class="preview-tab" [class.active]="selected === e.ID" [attr.aria-selected]="selected === e.ID" [attr.data-id]="e.ID" (click)="select(e.ID)">{{ tabLabel(e.ID) | translate }}</button>
          }
          @if (verificationAvailable) {
            <button type="button" role="tab" class="preview-tab verification-tab" [class.active]="selected === 'Verification'" [attr.aria-selected]="selected === 'Verification'" (click)="select('Verification')">{{ formId.toLowerCase() + '.form.labels.verification' | translate }}</button>
          }
        </div>
        <div class="preview-view">
          @if (showHeader) {
            <table class="preview-header" id="preview_header">
              <tr>
                <td>@for (l of headerLines; track $index) { <div>{{ l }}</div> }</td>
                <td><div>INDIAN INCOME TAX RETURN</div><div>{{ descKey | translate }}</div></td>
                <td><div>Assessment</div><div>Year</div><div>{{ ayText }}</div></td>
              </tr>
            </table>
          }
          @for (e of entries; track e.ID) {
            @if (selected === e.ID) {
              <div class="preview-entry" [attr.data-id]="e.ID">
                @if (drawable(e)) {
                  <ng-container *ngComponentOutlet="$any(e.component); inputs: inputsOf(e)"></ng-container>
                } @else {
                  <p class="preview-unavailable" role="alert">{{ 'common.labels.preview_part_unavailable' | translate }}</p>
                }
              </div>
            }
          }
          @if (selected === 'Verification') {
            <div class="preview-verification" id="preview_verification">
              <h3>{{ 'common.labels.verification' | translate }}</h3>
              <p class="declaration">{{ declaration }}</p>
              <p>Place : {{ place }}</p>
              <p>Date : {{ date }}</p>
              @if (preparer) {
                <p>{{ 'common.labels.trp_intro' | translate }}</p>
                <p>{{ (formId === 'ITR4' ? 'common.labels.trp_pin' : 'common.labels.trp_id') | translate }} : {{ preparer.id }}</p>
                <p>{{ 'common.labels.trp_name' | translate }} : {{ preparer.name }}</p>
                <p>{{ (formId === 'ITR4' ? 'common.labels.trp_paid' : 'common.labels.trp_reimbursement') | translate }} : {{ preparer.amount }}</p>
              }
            </div>
          }
        </div>
      </div>
      <div class="flow-buttons">
        <button type="button" class="btn btn-outline-primary" id="preview_back" (click)="back()">{{ 'common.buttons.back' | translate }}</button>
        <button type="button" class="btn btn-primary" id="proceed_validation" (click)="proceed()">{{ 'common.buttons.proceed_to_validation' | translate }}</button>
      </div>
    </div>
  `,
})
export class PdfPreviewComponent implements OnInit {
  private readonly root = inject(RootService);
  private readonly router = inject(Router);
  private readonly translate = inject(TranslateService);
  private readonly dialogs = inject(ScreenDialogsService);
  private eng!: FormEngine;
  entries: PreviewEntry[] = [];
  private readonly inputs = new Map<PreviewEntry, Record<string, unknown>>();
  selected = '';
  formId = '';
  verificationAvailable = false;
  headerLines: string[] = [];
  ayText = '';
  descKey = '';
  declaration = '';
  place = '';
  date = '';
  preparer: { id: string; name: string; amount: string } | null = null;

  get showHeader(): boolean {
    return this.entries.length > 0 && this.selected === this.entries[0].ID;
  }

  ngOnInit(): void {
    this.eng = flowEngine(this.root);
    this.formId = this.eng.formId;
    this.entries = this.eng.preview.filter((e) => this.eng.isAvailable(e.ID));
    this.verificationAvailable = this.eng.isAvailable(VERIFICATION);
    this.selected = this.entries[0]?.ID ?? (this.verificationAvailable ? VERIFICATION : '');
    this.headerLines = previewHeaderLines(this.formId);
    this.descKey = `common.labels.${this.formId}_PDF_Preview_desc`;
    this.ayText = assessmentYearText(this.eng.settings.assessmentYear);
    const read = (id: string) => String(this.eng.record.getJsonDataByKey(id) ?? '');
    const capCode = read('Verification.Capacity');
    const capacity = this.eng.fields.get('Verification.Capacity')?.Enum.get(capCode) ?? capCode;
    this.declaration = declarationSentence(
      this.formId,
      { name: read('Verification.Declaration.AssesseeVerName'), fatherName: read('Verification.Declaration.FatherName'), capacity, pan: read('Verification.Declaration.AssesseeVerPAN') },
      (k) => this.translate.instant(k),
      String(getReturnFileSec(this.formId, (id) => this.eng.record.getJsonDataByKey(id)) ?? ''),
    );
    if (this.eng.isAvailable('TaxReturnPreparer')) {
      this.preparer = {
        id: read('TaxReturnPreparer.IdentificationNoOfTRP'),
        name: read('TaxReturnPreparer.NameOfTRP'),
        amount: read('TaxReturnPreparer.ReImbFrmGov'),
      };
    }
    this.place = read('Verification.Place');
    this.date = String(this.eng.globalVariables.get('systemDate') ?? '');
  }

  /** A schedule is drawn by its screen's class; anything else gets a message in place of an empty tab. */
  drawable(e: PreviewEntry): boolean {
    return typeof e.component === 'function';
  }

  /** A screen drawing several parts names its part through a `partId` input. */
  inputsOf(e: PreviewEntry): Record<string, unknown> {
    const cached = this.inputs.get(e);
    if (cached) return cached;
    const takesPart = !!reflectComponentType(e.component as Type<unknown>)?.inputs.some((i) => i.templateName === 'partId');
    const inputs = takesPart ? { partId: e.ID } : {};
    this.inputs.set(e, inputs);
    return inputs;
  }

  tabLabel(id: string): string {
    return formLabelKey(this.formId, id);
  }

  select(id: string): void {
    if (this.selected !== id) this.selected = id;
  }

  onTabKey(ev: KeyboardEvent): void {
    const tabs = [...(ev.currentTarget as HTMLElement).querySelectorAll<HTMLElement>('[role="tab"]')];
    const at = tabs.indexOf(document.activeElement as HTMLElement);
    if (at < 0) return;
    if (ev.key === 'ArrowDown' || ev.key === 'ArrowUp') {
      ev.preventDefault();
      const next = (at + (ev.key === 'ArrowDown' ? 1 : -1) + tabs.length) % tabs.length;
      tabs[next].focus();
    } else if (ev.key === 'Enter' || ev.key === ' ') {
      ev.preventDefault();
      tabs[at].click();
    }
  }

  async downloadPreview(): Promise<void> {
    const loader = this.dialogs.loader();
    try {
      const t = await downloadPreviewPdf(this.eng);
      this.dialogs.toast(toastText(t, (k, p) => this.translate.instant(k, p)), t.icon);
    } finally {
      loader.close();
    }
  }

  proceed(): void {
    if (this.root.authenticated) {
      void this.router.navigateByUrl(engineRoute(this.root, 'fo-upload-level-validation'));
      return;
    }
    RootService.preValidationLogin = true;
    void this.router.navigateByUrl(`/foreturns-ay${this.root.routingAy || '26'}/fo-login-userId`);
  }

  back(): void {
    void this.router.navigateByUrl(engineRoute(this.root, 'fo-internal-validation'));
  }
}
