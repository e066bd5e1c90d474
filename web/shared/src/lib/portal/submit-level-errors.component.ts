import { Component, OnInit, inject } from '@angular/core';
import { Router } from '@angular/router';
import { MatDialog } from '@angular/material/dialog';
import { firstValueFrom } from 'rxjs';
import { RootService } from '../root/root.service';
import { ScreenDialogsService } from '../screens/ui/screen-dialogs.service';
import { DialogResult, SERVER_ERROR_KEY } from '../screens/dialogs';
import { PortalFilingService } from './portal-filing.service';
import { ErrorTables, readSubmissionReply, Verdict } from './portal-reply';
import { sharedRoute } from '../flow/flow-nav';
import { ConfirmSubmissionData, ConfirmSubmissionDialogComponent } from './confirm-submission-dialog.component';

type PageState = 'waiting' | 'failed' | Verdict;

const CLOSING_PAGES: Record<string, string> = {
  'e-verify-now': 'fo-e-verify-now-success',
  'verify-via-itrv': 'fo-verify-via-ITR',
  'e-verify-later': 'fo-e-verify-later',
};

// Submits the validated return under the acknowledgement number of validation.
@Component({
  selector: 'lib-submit-level-errors',
  standalone: false,
  template: `
    <section id="submit-level-validation" class="container py-3" [attr.data-state]="state">
      <h2>{{ 'common.headers.submit_level_validation' | translate }}</h2>
      @if (succeeded) {
        <div class="card p-3 my-3" id="submission-success">
          <h4>{{ 'common.labels.submitted_successfully' | translate }}</h4>
          @if (state === 'accepted') { <p>{{ 'common.errors.no_error' | translate }}</p> }
        </div>
      }
      @if (state === 'rejected' || state === 'acceptedWithDefects') {
        <lib-portal-error-tables [tables]="tables"></lib-portal-error-tables>
      }
      <div class="d-flex gap-2 mt-3">
        @if (!succeeded) {
          <button type="button" id="submission-back" class="btn btn-outline-primary" (click)="back()">{{ 'common.buttons.back' | translate }}</button>
        }
        @if (succeeded) {
          <button type="button" id="submission-proceed" class="btn btn-primary" (click)="proceed()">{{ 'common.buttons.proceed' | translate }}</button>
        }
      </div>
    </section>
  `,
})
export class SubmitLevelErrorsComponent implements OnInit {
  private readonly root = inject(RootService);
  private readonly portal = inject(PortalFilingService);
  private readonly dialogs = inject(ScreenDialogsService);
  private readonly dialog = inject(MatDialog);
  private readonly router = inject(Router);

  state: PageState = 'waiting';
  tables: ErrorTables = { misc: [], categoryA: [], categoryBD: [] };

  get succeeded(): boolean {
    return this.state === 'accepted' || this.state === 'acceptedWithDefects';
  }

  async ngOnInit(): Promise<void> {
    // The same return is never sent twice: coming back after its submission shows the result.
    if (this.portal.submissions.isSubmitted(this.root.ackNum)) {
      this.state = 'accepted';
      return;
    }
    if (this.root.modeOfVerification === 'e-verify-now') {
      const ref = this.dialog.open<ConfirmSubmissionDialogComponent, ConfirmSubmissionData, DialogResult>(
        ConfirmSubmissionDialogComponent,
        { width: '38%', data: { selectedOption: 1 } },
      );
      const result = await firstValueFrom(ref.afterClosed());
      if (result?.event === 'Cancel') {
        this.back();
        return;
      }
      if (result?.event !== 'Confirm') {
        this.state = 'failed';
        return;
      }
    }
    await this.submit();
  }

  private async submit(): Promise<void> {
    const messages = await this.portal.messages();
    if (!messages) {
      this.fail();
      return;
    }
    const loader = this.dialogs.loader2(); // stays up until the call answers: no navigation closes it
    try {
      const ack = String(this.root.ackNum ?? '');
      const parsed = await this.portal.sendReturn('SubmitReturn', ack);
      if (!parsed) {
        this.fail(this.portal.lastFailure ?? SERVER_ERROR_KEY);
        return;
      }
      const reading = readSubmissionReply(parsed, messages, ack);
      this.tables = reading.tables;
      this.state = reading.verdict;
      if (reading.ackNum !== undefined) {
        this.portal.submissions.record(ack, reading.ackNum);
        this.root.ackNum = reading.ackNum;
      }
    } finally {
      loader.close();
    }
  }

  private fail(message = SERVER_ERROR_KEY): void {
    this.state = 'failed';
    this.dialogs.toast(message, 'error');
  }

  back(): void {
    this.router.navigateByUrl(sharedRoute(this.portal.routingAy, 'fo-complete-verification'));
  }

  proceed(): void {
    const page = CLOSING_PAGES[String(this.root.modeOfVerification)];
    if (page) this.router.navigateByUrl(sharedRoute(this.portal.routingAy, page));
  }
}
