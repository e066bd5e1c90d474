import { Component, ElementRef, OnInit, ViewChild, inject } from '@angular/core';
import { Router } from '@angular/router';
import { Title } from '@angular/platform-browser';
import { RootService } from '../root/root.service';
import { ScreenDialogsService } from '../screens/ui/screen-dialogs.service';
import { hostResultToast, SERVER_ERROR_KEY } from '../screens/dialogs';
import { PortalFilingService } from './portal-filing.service';
import { dscRequired, ErrorTables, readValidationReply, Verdict } from './portal-reply';
import { dscCheckRequest } from './payloads';
import { sharedRoute } from '../flow/flow-nav';

type PageState = 'validating' | 'failed' | Verdict;

// Validates the sealed return at the portal and keeps its acknowledgement number.
@Component({
  selector: 'lib-upload-level-validation',
  standalone: false,
  template: `
    <a #skip href="javascript:void(0)" class="visually-hidden-focusable">{{ 'common.headers.upload_level_validation' | translate }}</a>
    <section id="upload-level-validation" class="container py-3" [attr.data-state]="state">
      <h2>{{ 'common.headers.upload_level_validation' | translate }}</h2>
      <p class="form-id">{{ formId }}</p>
      @if (state === 'accepted') {
        <div class="card p-3 my-3" id="validation-success">
          <h4>{{ 'common.labels.validation_success' | translate }}</h4>
          <p>{{ 'common.errors.no_error' | translate }}</p>
        </div>
      }
      @if (state === 'rejected' || state === 'acceptedWithDefects') {
        <lib-portal-error-tables [tables]="tables"></lib-portal-error-tables>
      }
      <div class="d-flex gap-2 mt-3">
        <button type="button" id="validation-back" class="btn btn-outline-primary" (click)="back()">{{ 'common.buttons.back' | translate }}</button>
        <button type="button" id="download-json" class="btn btn-outline-primary" (click)="downloadJson()">
          {{ 'common.buttons.download_json' | translate }}
        </button>
        @if (accepted) {
          <button type="button" id="proceed-to-verification" class="btn btn-primary" [disabled]="!accepted" (click)="proceed()">
            {{ 'common.buttons.proceed_to_ver' | translate }}
          </button>
        }
      </div>
    </section>
  `,
})
export class UploadLevelValidationComponent implements OnInit {
  private readonly root = inject(RootService);
  private readonly portal = inject(PortalFilingService);
  private readonly dialogs = inject(ScreenDialogsService);
  private readonly router = inject(Router);
  private readonly title = inject(Title, { optional: true });
  @ViewChild('skip', { static: true }) skip?: ElementRef<HTMLElement>;

  state: PageState = 'validating';
  tables: ErrorTables = { misc: [], categoryA: [], categoryBD: [] };

  get formId(): string {
    return this.portal.formId;
  }
  get accepted(): boolean {
    return this.state === 'accepted' || this.state === 'acceptedWithDefects';
  }

  async ngOnInit(): Promise<void> {
    this.title?.setTitle(`${this.formId} Upload Level Validation`);
    this.skip?.nativeElement.focus();
    this.skip?.nativeElement.blur();
    try {
      this.portal.prepare();
    } catch {
      // the sealing below reports a return that cannot be built
    }
    const messages = await this.portal.messages();
    if (!messages) {
      this.state = 'failed';
      return;
    }
    await this.validate(messages);
  }

  private async validate(messages: Record<string, unknown>): Promise<void> {
    const loader = this.dialogs.loader2(); // stays up until the call answers: no navigation closes it
    try {
      const parsed = await this.portal.sendReturn('ValidateReturn');
      if (!parsed) {
        this.fail();
        return;
      }
      const reading = readValidationReply(parsed, messages, String(this.root.assessmentYear ?? ''));
      if (reading.dscOnly) this.root.validateSuccessFlag = true;
      if (reading.ackNum !== undefined) this.root.ackNum = reading.ackNum;
      this.tables = reading.tables;
      this.state = reading.verdict;
    } finally {
      loader.close();
    }
  }

  private fail(): void {
    this.state = 'failed';
    this.dialogs.toast(this.portal.lastFailure ?? SERVER_ERROR_KEY, 'error');
  }

  back(): void {
    this.router.navigateByUrl(sharedRoute(this.portal.routingAy, 'fo-pdf-preview'));
  }

  async downloadJson(): Promise<void> {
    const t = hostResultToast(await this.portal.downloadJson());
    this.dialogs.toast(t.message, t.icon, t.translateOptions);
  }

  async proceed(): Promise<void> {
    if (!this.accepted) return;
    const loader = this.dialogs.loader2(); // stays up until the call answers: no navigation closes it
    try {
      const reply = await this.portal.api('DscValidation', dscCheckRequest(this.portal.facts(), String(this.root.ackNum ?? '')));
      if (reply === 'error') {
        this.dialogs.toast(SERVER_ERROR_KEY, 'error');
        return;
      }
      if (dscRequired(reply)) this.root.eVerifyNowOptionsRequired = ['verifyUsingDSC'];
      await this.router.navigateByUrl(sharedRoute(this.portal.routingAy, 'fo-complete-verification'));
    } finally {
      loader.close();
    }
  }
}
