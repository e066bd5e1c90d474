import { Component, inject } from '@angular/core';
import { Router } from '@angular/router';
import { MAT_DIALOG_DATA, MatDialogRef } from '@angular/material/dialog';
import { RootService } from '../root/root.service';
import { ScreenDialogsService } from '../screens/ui/screen-dialogs.service';
import { DialogResult, SERVER_ERROR_KEY } from '../screens/dialogs';
import { PortalFilingService } from './portal-filing.service';
import { LaterChoice, modeRecorded, verificationModeRecord } from './payloads';
import { sharedRoute } from '../flow/flow-nav';

export interface ConfirmSubmissionData {
  /** 1 e-verify now, 2 e-verify later, 3 verify via ITR-V. */
  selectedOption: 1 | 2 | 3;
}

// Asks for the confirmation of the submission; for the later choices it first
// records the choice with the portal, then opens the submission page.
@Component({
  selector: 'confirm-submission-dialog',
  standalone: false,
  template: `
    <div id="confirm-submission" class="p-3">
      <span tabindex="0" class="visually-hidden"></span>
      <button type="button" class="btn-close float-end" aria-label="Close" (click)="ref.close()"></button>
      <h3>{{ 'common.labels.cnfrm_return_submsn' | translate }}</h3>
      <p>{{ 'common.notes.alert_return_submsn' | translate }}</p>
      <div class="d-flex gap-2 justify-content-end">
        <button type="button" id="confirm-cancel" class="btn btn-outline-primary" (click)="cancel()">{{ 'common.buttons.cancel' | translate }}</button>
        <button type="button" id="confirm-submit" class="btn btn-primary" (click)="submit()">{{ 'common.buttons.submit' | translate }}</button>
      </div>
    </div>
  `,
})
export class ConfirmSubmissionDialogComponent {
  readonly ref = inject<MatDialogRef<ConfirmSubmissionDialogComponent, DialogResult>>(MatDialogRef);
  private readonly data = inject<ConfirmSubmissionData>(MAT_DIALOG_DATA);
  private readonly root = inject(RootService);
  private readonly portal = inject(PortalFilingService);
  private readonly dialogs = inject(ScreenDialogsService);
  private readonly router = inject(Router);

  cancel(): void {
    this.ref.close({ event: 'Cancel' });
  }

  async submit(): Promise<void> {
    this.ref.close({ event: 'Confirm' });
    const option = this.data?.selectedOption;
    if (option === 1) {
      this.root.modeOfVerification = 'e-verify-now';
      return;
    }
    const choice: LaterChoice = option === 3 ? 'verify-via-itrv' : 'e-verify-later';
    this.root.modeOfVerification = choice;
    const loader = this.dialogs.loader();
    try {
      const ack = String(this.root.ackNum ?? '');
      const reply = await this.portal.api('verifySaveEntity', verificationModeRecord(choice, this.portal.facts(), ack));
      if (reply === 'error' || !modeRecorded(reply)) {
        this.dialogs.toast(SERVER_ERROR_KEY, 'error');
        return;
      }
      await this.router.navigate([sharedRoute(this.portal.routingAy, 'fo-submit-level-validation')], {
        skipLocationChange: true,
        state: { ackNum: ack, transactionId: null, verifType: option === 3 ? 'V' : 'L', verifMode: null },
      });
    } finally {
      loader.close();
    }
  }
}
