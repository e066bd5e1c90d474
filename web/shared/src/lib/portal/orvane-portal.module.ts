import { NgModule, inject } from '@angular/core';
import { CommonModule } from '@angular/common';
import { MatDialogModule } from '@angular/material/dialog';
import { TranslatePipe } from '@ngx-translate/core';
import { OrvaneScreensModule } from '../screens/ui/orvane-screens.module';
import { PortalErrorTableComponent, PortalErrorTablesComponent } from './error-tables.component';
import { UploadLevelValidationComponent } from './upload-level-validation.component';
import { ConfirmSubmissionDialogComponent } from './confirm-submission-dialog.component';
import { SubmitLevelErrorsComponent } from './submit-level-errors.component';
import { CompleteVerificationComponent } from './complete-verification.component';
import { EverifyDialogComponent } from './everify-dialog.component';
import { EVerifyLaterComponent, EVerifyNowSuccessComponent, VerifyViaITRVComponent } from './closing-pages.component';
import { EPayLaterComponent, EPayNowRedirectDialogComponent, PortalPaymentService } from './tax-payment.component';
import { MapService } from '../engine/services/map.service';

const DECLARED = [
  PortalErrorTableComponent,
  PortalErrorTablesComponent,
  UploadLevelValidationComponent,
  ConfirmSubmissionDialogComponent,
  SubmitLevelErrorsComponent,
  CompleteVerificationComponent,
  EverifyDialogComponent,
  EVerifyNowSuccessComponent,
  EVerifyLaterComponent,
  VerifyViaITRVComponent,
  EPayLaterComponent,
  EPayNowRedirectDialogComponent,
];

// The engine's pages that talk to the portal about a finished return.
@NgModule({
  declarations: DECLARED,
  imports: [CommonModule, MatDialogModule, TranslatePipe, OrvaneScreensModule],
  exports: DECLARED,
})
export class OrvanePortalModule {
  constructor() {
    MapService.paymentHandOff = inject(PortalPaymentService);
  }
}
