import { Type } from '@angular/core';
import { Routes } from '@angular/router';
import { OrvaneSharedComponent } from './orvane-shared.component';
import { BlankPageComponent } from './blank-page.component';
import { InternalValidationComponent } from '../flow/pages/internal-validation.component';
import { PdfPreviewComponent } from '../flow/pages/pdf-preview.component';
import { MasterComponent } from '../flow/pages/master.component';
import { PreviewSubmitFormComponent } from '../flow/pages/preview-submit-form.component';
import {
  PartB_TTIRefundBankAccountDtlsAddtnlBankDetailsComponent,
  PartB_TTIRefundBankAccountDtlsForeignBankDetailsComponent,
} from '../flow/pages/bank-account-pages.component';
import { SelectStatusComponent } from '../flow/select-status.component';
import { SelectItrFormComponent } from '../flow/select-itr-form.component';
import { WizardsComponent } from '../flow/wizards.component';
import { LetsGetStartedComponent } from '../flow/lets-get-started.component';
import { ProceedComponent } from '../flow/proceed.component';
import {
  CompleteVerificationComponent,
  EPayLaterComponent,
  EVerifyLaterComponent,
  EVerifyNowSuccessComponent,
  SubmitLevelErrorsComponent,
  UploadLevelValidationComponent,
  VerifyViaITRVComponent,
} from '../portal';

// The empty path's guard admits every navigation.
export const blankPageGuard = () => true;

const page = (path: string, breadcrumb?: string, component: Type<unknown> = BlankPageComponent) => ({
  path,
  component,
  ...(breadcrumb ? { data: { breadcrumb } } : {}),
});

const bankPaths = ['parta_gen1/refund-bankaccountdtls', 'parta_gen/refund-bankaccountdtls', 'personal_information/bank_details-bankaccountdtls'];

// The account pages; each form takes these into its own route tree too.
export const bankAccountRoutes: Routes = [
  ...bankPaths.map((p) => page(`${p}-addtnlbankdetails/:id`, 'common.headers.bank_acc_details', PartB_TTIRefundBankAccountDtlsAddtnlBankDetailsComponent)),
  ...bankPaths.map((p) => page(`${p}-foreignbankdetails/:id`, 'common.headers.foreign_bank_details', PartB_TTIRefundBankAccountDtlsForeignBankDetailsComponent)),
];

export const orvaneSharedRoutes: Routes = [
  {
    path: '',
    component: OrvaneSharedComponent,
    children: [
      { path: '', pathMatch: 'full', component: BlankPageComponent, canActivate: [blankPageGuard] },
      page('fo-select-status', 'common.headers.select_status', SelectStatusComponent),
      page('fo-know-your-ITR', 'common.headers.know_your_itr'),
      page('fo-help-me-select-ITR', 'common.headers.help_me_select_ITR', WizardsComponent),
      page('fo-select-itr-form', 'common.headers.filing_returns_26-27', SelectItrFormComponent),
      page('fo-lets-get-started', 'common.labels.ITR', LetsGetStartedComponent),
      page('fo-proceed', undefined, ProceedComponent),
      page('fo-master', undefined, MasterComponent),
      page('fo-e-pay-later', 'common.headers.pay_later', EPayLaterComponent),
      page('fo-pdf-preview', 'common.headers.preview', PdfPreviewComponent),
      page('fo-preview-submit-form', 'common.headers.verification', PreviewSubmitFormComponent),
      page('fo-internal-validation', 'common.headers.internal_validation', InternalValidationComponent),
      page('fo-upload-level-validation', 'common.headers.upload_level_validation', UploadLevelValidationComponent),
      page('fo-complete-verification', 'common.headers.complete_verification', CompleteVerificationComponent),
      page('fo-e-verify-later', 'common.headers.e_verify_later', EVerifyLaterComponent),
      page('fo-submit-level-validation', 'common.headers.submit_level_validation', SubmitLevelErrorsComponent),
      page('fo-e-verify-now-success', 'common.headers.e_verify_now', EVerifyNowSuccessComponent),
      page('fo-verify-via-ITR', 'common.headers.verify_ITRV', VerifyViaITRVComponent),
      ...bankAccountRoutes,
    ],
  },
];
