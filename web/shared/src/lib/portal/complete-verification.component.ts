import { Component, OnInit, inject } from '@angular/core';
import { Router } from '@angular/router';
import { MatDialog } from '@angular/material/dialog';
import { firstValueFrom } from 'rxjs';
import { getEVerifyNowOptions } from '../engine/common-functions';
import { RootService } from '../root/root.service';
import { ScreenDialogsService } from '../screens/ui/screen-dialogs.service';
import { DialogResult } from '../screens/dialogs';
import { PortalFilingService } from './portal-filing.service';
import { ConfirmSubmissionData, ConfirmSubmissionDialogComponent } from './confirm-submission-dialog.component';
import { EverifyDialogComponent } from './everify-dialog.component';
import { eVerificationData } from './verify-options';

// The three ways to verify a validated return.
@Component({
  selector: 'app-complete-verification',
  standalone: false,
  template: `
    <section id="complete-verification" class="container py-3">
      <!-- Announced in the page's words only: no machine text such as the browser's identification. -->
      <span class="visually-hidden" aria-live="polite" id="complete-verification-announce">{{ formId }} {{ 'common.headers.complete_your_verification' | translate }}</span>
      <h2>{{ 'common.headers.complete_your_verification' | translate }}</h2>
      <p>{{ 'common.labels.select_verification_method' | translate }}</p>
      <div class="alert alert-info">
        <strong>{{ 'common.notes.note_prefix' | translate }}</strong>
        {{ 'common.notes.e-verify_mandatory_note_1' | translate }} {{ 'common.notes.e-verify_mandatory_note_2' | translate }}
      </div>
      <div class="list-group">
        <label class="list-group-item">
          <input type="radio" name="verify-choice" id="choice-now" [checked]="choice === 1" (change)="choose(1)" />
          <strong>{{ 'common.headers.e_verify_now' | translate }}</strong>
          <span class="badge bg-success ms-2">{{ 'common.labels.Recommended' | translate }}</span>
          <div>{{ 'common.labels.e-verify_now_desc_otp_evc' | translate }}</div>
        </label>
        <label class="list-group-item">
          <input type="radio" name="verify-choice" id="choice-later" [checked]="choice === 2" [disabled]="nowOnly" (change)="choose(2)" />
          <strong>{{ 'common.headers.e_verify_later' | translate }}</strong>
          <div>{{ 'common.labels.eVerify_later_desc' | translate }}</div>
        </label>
        <label class="list-group-item">
          <input type="radio" name="verify-choice" id="choice-itrv" [checked]="choice === 3" [disabled]="nowOnly" (change)="choose(3)" />
          <strong>{{ 'common.headers.verify_ITRV' | translate }}</strong>
          <div>{{ 'common.labels.verify_via_itrV_desc_1' | translate }}</div>
        </label>
      </div>
      <button type="button" id="verification-continue" class="btn btn-primary mt-3" [disabled]="!choice" (click)="continue()">
        {{ 'common.buttons.continue' | translate }}
      </button>
    </section>
  `,
})
export class CompleteVerificationComponent implements OnInit {
  private readonly root = inject(RootService);
  private readonly portal = inject(PortalFilingService);
  private readonly dialogs = inject(ScreenDialogsService);
  private readonly dialog = inject(MatDialog);
  private readonly router = inject(Router);

  choice: 0 | 1 | 2 | 3 = 0;
  nowOnly = false;

  get formId(): string {
    return this.portal.formId;
  }

  ngOnInit(): void {
    this.nowOnly = this.optionRule()[0];
  }

  private optionRule(): [boolean, string[]] {
    return getEVerifyNowOptions(
      this.formId,
      this.portal.read,
      this.root.validateSuccessFlag,
      this.root.eVerifyNowOptionsRequired ?? [],
      !!this.portal.environment.pt,
    );
  }

  async choose(choice: 1 | 2 | 3): Promise<void> {
    this.choice = choice;
    if (choice === 1) return;
    const ref = this.dialog.open<EverifyDialogComponent, unknown, string>(EverifyDialogComponent, { maxWidth: '400px' });
    const event = await firstValueFrom(ref.afterClosed());
    if (event === 'Cancel') this.choice = 1;
  }

  async continue(): Promise<void> {
    if (this.choice === 1) {
      const loader = this.dialogs.loader();
      const [, options] = this.optionRule();
      this.root.modeOfVerification = 'e-verify-now';
      const p = this.portal;
      p.handOver(eVerificationData(p.facts(), String(this.root.ackNum ?? ''), p.routingAy, options, p.profile, p.loginReply));
      // The loader closes with the next completed navigation.
      await this.router.navigateByUrl('/eVerify').catch(() => false);
      loader.close();
      return;
    }
    if (this.choice === 2 || this.choice === 3) {
      this.dialog.open<ConfirmSubmissionDialogComponent, ConfirmSubmissionData, DialogResult>(ConfirmSubmissionDialogComponent, {
        maxWidth: '400px',
        data: { selectedOption: this.choice },
      });
    }
  }
}
