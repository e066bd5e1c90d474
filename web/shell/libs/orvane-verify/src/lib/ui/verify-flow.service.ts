import { Injectable, inject } from '@angular/core';
import { Router } from '@angular/router';
import { ResultSource, VerifMode, WizardRecord, resultParams } from '../logic/handover';
import { OrvaneVerifyService } from '../orvane-verify.service';

// Leaving the wizard: to the submission page after a verification, or back
// to the verification choice. The address shown stays as it is.
@Injectable()
export class VerifyFlowService {
  private readonly router = inject(Router);
  private readonly verify = inject(OrvaneVerifyService);

  finish(w: ResultSource & { returnUrl: string }, reply: { ackNum?: unknown; transactionNo?: unknown }, mode: VerifMode): Promise<boolean> {
    const params = resultParams(w, reply, mode);
    this.verify.setEVerificationData({});
    this.verify.setVerificationResult(params);
    return this.router.navigate([w.returnUrl, { ...params }], { skipLocationChange: true }).catch(() => false);
  }

  back(w: WizardRecord): Promise<boolean> {
    return this.router.navigate([w.backButtonUrl, { backButtonFlag: true }], { skipLocationChange: true }).catch(() => false);
  }
}
