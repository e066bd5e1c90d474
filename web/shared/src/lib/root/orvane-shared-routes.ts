import { Routes } from '@angular/router';
import { OrvaneSharedComponent } from './orvane-shared.component';
import { BlankPageComponent } from './blank-page.component';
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

const page = (path: string, breadcrumb?: string) => ({
  path,
  component: BlankPageComponent,
  ...(breadcrumb ? { data: { breadcrumb } } : {}),
});

const bankPaths = ['parta_gen1/refund-bankaccountdtls', 'parta_gen/refund-bankaccountdtls', 'personal_information/bank_details-bankaccountdtls'];

export const orvaneSharedRoutes: Routes = [
  {
    path: '',
    component: OrvaneSharedComponent,
    children: [
      { path: '', pathMatch: 'full', component: BlankPageComponent, canActivate: [blankPageGuard] },
      page('fo-select-status', 'common.headers.select_status'),
      page('fo-know-your-ITR', 'common.headers.know_your_itr'),
      page('fo-help-me-select-ITR', 'common.headers.help_me_select_ITR'),
      page('fo-select-itr-form', 'common.headers.filing_returns_26-27'),
      page('fo-lets-get-started', 'common.labels.ITR'),
      page('fo-proceed'),
      page('fo-master'),
      { path: 'fo-e-pay-later', component: EPayLaterComponent, data: { breadcrumb: 'common.headers.pay_later' } },
      page('fo-pdf-preview', 'common.headers.preview'),
      page('fo-preview-submit-form', 'common.headers.verification'),
      page('fo-internal-validation', 'common.headers.internal_validation'),
      { path: 'fo-upload-level-validation', component: UploadLevelValidationComponent, data: { breadcrumb: 'common.headers.upload_level_validation' } },
      { path: 'fo-complete-verification', component: CompleteVerificationComponent, data: { breadcrumb: 'common.headers.complete_verification' } },
      { path: 'fo-e-verify-later', component: EVerifyLaterComponent, data: { breadcrumb: 'common.headers.e_verify_later' } },
      { path: 'fo-submit-level-validation', component: SubmitLevelErrorsComponent, data: { breadcrumb: 'common.headers.submit_level_validation' } },
      { path: 'fo-e-verify-now-success', component: EVerifyNowSuccessComponent, data: { breadcrumb: 'common.headers.e_verify_now' } },
      { path: 'fo-verify-via-ITR', component: VerifyViaITRVComponent, data: { breadcrumb: 'common.headers.verify_ITRV' } },
      ...bankPaths.map((p) => page(`${p}-addtnlbankdetails/:id`, 'common.headers.bank_acc_details')),
      ...bankPaths.map((p) => page(`${p}-foreignbankdetails/:id`, 'common.headers.foreign_bank_details')),
    ],
  },
];
