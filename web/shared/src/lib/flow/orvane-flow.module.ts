import { NgModule } from '@angular/core';
import { CommonModule } from '@angular/common';
import { RouterModule } from '@angular/router';
import { MatDialogModule } from '@angular/material/dialog';
import { TranslatePipe } from '@ngx-translate/core';
import { OrvaneScreensModule } from '../screens/ui/orvane-screens.module';
import { InternalValidationComponent } from './pages/internal-validation.component';
import { PdfPreviewComponent } from './pages/pdf-preview.component';
import { PreviewSubmitFormComponent } from './pages/preview-submit-form.component';
import { BankDetailsAccordionComponent } from './pages/bank-details-accordion.component';
import {
  PartB_TTIRefundBankAccountDtlsAddtnlBankDetailsComponent,
  PartB_TTIRefundBankAccountDtlsForeignBankDetailsComponent,
} from './pages/bank-account-pages.component';
import { ViewBankDetailsDialogComponent, ViewForeignBankDetailsDialogComponent } from './pages/view-bank-details-dialog.component';
import { MaskAccountNoPipe } from './pages/mask-account-no.pipe';
import { MasterComponent } from './pages/master.component';

const DECLARED = [
  InternalValidationComponent,
  PdfPreviewComponent,
  PreviewSubmitFormComponent,
  BankDetailsAccordionComponent,
  PartB_TTIRefundBankAccountDtlsAddtnlBankDetailsComponent,
  PartB_TTIRefundBankAccountDtlsForeignBankDetailsComponent,
  ViewBankDetailsDialogComponent,
  ViewForeignBankDetailsDialogComponent,
  MaskAccountNoPipe,
  MasterComponent,
];

// The flow pages after the schedules, and the bank panel the forms embed.
@NgModule({
  declarations: DECLARED,
  imports: [CommonModule, RouterModule, MatDialogModule, TranslatePipe, OrvaneScreensModule],
  exports: DECLARED,
})
export class OrvaneFlowModule {}
