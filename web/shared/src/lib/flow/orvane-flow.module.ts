import { NgModule } from '@angular/core';
import { CommonModule } from '@angular/common';
import { RouterModule } from '@angular/router';
import { MatDialogModule } from '@angular/material/dialog';
import { TranslatePipe } from '@ngx-translate/core';
import { OrvaneScreensModule } from '../screens/ui/orvane-screens.module';
import { SelectStatusComponent } from './select-status.component';
import { SelectItrFormComponent } from './select-itr-form.component';
import { WizardsComponent } from './wizards.component';
import { LetsGetStartedComponent } from './lets-get-started.component';
import { FilingStatusQuestionnaireComponent } from './filing-status-questionnaire.component';
import { ReturnFileSecComponent } from './return-file-sec.component';
import { SelectSchedulesComponent } from './select-schedules.component';
import { FormQuestionnaireEntryComponent, FormSelectEntryComponent } from './form-entry-pages';
import { ProceedComponent } from './proceed.component';
import { SchedulesSummaryComponent } from './schedules-summary.component';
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
import { InfoTipComponent } from './info-tip.component';

const PAGES = [
  SelectStatusComponent,
  SelectItrFormComponent,
  WizardsComponent,
  LetsGetStartedComponent,
  FilingStatusQuestionnaireComponent,
  ReturnFileSecComponent,
  SelectSchedulesComponent,
  FormQuestionnaireEntryComponent,
  FormSelectEntryComponent,
  ProceedComponent,
  SchedulesSummaryComponent,
  InfoTipComponent,
];

// After the schedules: questions, verification, validation and export, preview, and the bank panel the forms embed.
const AFTER_SCHEDULES = [
  MasterComponent,
  PreviewSubmitFormComponent,
  InternalValidationComponent,
  PdfPreviewComponent,
  BankDetailsAccordionComponent,
  PartB_TTIRefundBankAccountDtlsAddtnlBankDetailsComponent,
  PartB_TTIRefundBankAccountDtlsForeignBankDetailsComponent,
  ViewBankDetailsDialogComponent,
  ViewForeignBankDetailsDialogComponent,
  MaskAccountNoPipe,
];

// The pages of the filing flow from the status to the return summary; the form
// libraries embed the questionnaire, the selection, the summary and the section choice.
@NgModule({
  declarations: [...PAGES, ...AFTER_SCHEDULES],
  imports: [CommonModule, RouterModule, MatDialogModule, TranslatePipe, OrvaneScreensModule],
  exports: [...PAGES, ...AFTER_SCHEDULES],
})
export class OrvaneFlowModule {}
