import { NgModule } from '@angular/core';
import { CommonModule } from '@angular/common';
import { FormsModule, ReactiveFormsModule } from '@angular/forms';
import { RouterModule, Routes } from '@angular/router';
import { MatCardModule } from '@angular/material/card';
import { MatCheckboxModule } from '@angular/material/checkbox';
import { MatDialogModule } from '@angular/material/dialog';
import { MatIconModule } from '@angular/material/icon';
import { MatInputModule } from '@angular/material/input';
import { MatRadioModule } from '@angular/material/radio';
import { MatSelectModule } from '@angular/material/select';
import { MatTooltipModule } from '@angular/material/tooltip';
import { TranslatePipe } from '@ngx-translate/core';
import { NgOtpInputModule } from 'ng-otp-input';
import { DraftExistDialogComponent } from './import/draft-exist-dialog.component';
import { PreFilledDataRadioComponent } from './import/pre-filled-data-radio.component';
import { UploadItrJsonComponent } from './import/upload-itr-json.component';
import { DualLoginDialogComponent, LoginAttemptsExceededDialogComponent } from './login-dialogs.component';
import { EnterOtpForLoginComponent } from './enter-otp-for-login.component';
import { EnterPasswordForLoginComponent } from './enter-password-for-login.component';
import { EnterUseridForLoginComponent } from './enter-userid-for-login.component';
import { PanAndAyPreFillComponent } from './pan-and-ay-pre-fill.component';
import { PanMismatchDialogComponent } from './pan-mismatch-dialog.component';
import { PreFilledDataDisplayComponent } from './pre-filled-data-display.component';
import { SelectModeOfCommunicationForOtpComponent } from './select-mode-of-communication-for-otp.component';
import { UploadPrefillJsonComponent } from './upload-prefill-json.component';

const crumb = (breadcrumb: string) => ({ data: { breadcrumb } });

// The year's pages after the home page: choosing how to start a return,
// importing files and the portal login. Fetched when the user leaves the home
// page, so the first page loads without them and their form controls.
export const SHELL_PAGE_ROUTES: Routes = [
  { path: 'fo-add-prefilled-data', component: PreFilledDataRadioComponent, ...crumb('common.headers.Income_Tax_Returns') },
  { path: 'fo-upload-itr-json', component: UploadItrJsonComponent, ...crumb('common.labels.importDraftExcel_HTML_Utility') },
  { path: 'fo-prefill-pan-ay', component: PanAndAyPreFillComponent, ...crumb('common.labels.importPrefilledData') },
  { path: 'fo-upload-prefill-json', component: UploadPrefillJsonComponent },
  { path: 'fo-login-userId', component: EnterUseridForLoginComponent, ...crumb('common.labels.login') },
  { path: 'fo-login-password', component: EnterPasswordForLoginComponent },
  { path: 'fo-login-otp', component: EnterOtpForLoginComponent },
  { path: 'fo-select-mode-for-otp', component: SelectModeOfCommunicationForOtpComponent },
  { path: 'fo-prefilled-data-display', component: PreFilledDataDisplayComponent },
];

@NgModule({
  declarations: [
    PreFilledDataRadioComponent,
    UploadItrJsonComponent,
    PanAndAyPreFillComponent,
    UploadPrefillJsonComponent,
    EnterUseridForLoginComponent,
    EnterPasswordForLoginComponent,
    EnterOtpForLoginComponent,
    SelectModeOfCommunicationForOtpComponent,
    PreFilledDataDisplayComponent,
    DraftExistDialogComponent,
    PanMismatchDialogComponent,
    DualLoginDialogComponent,
    LoginAttemptsExceededDialogComponent,
  ],
  imports: [
    CommonModule,
    FormsModule,
    ReactiveFormsModule,
    RouterModule.forChild(SHELL_PAGE_ROUTES),
    TranslatePipe,
    NgOtpInputModule,
    MatCardModule,
    MatCheckboxModule,
    MatDialogModule,
    MatIconModule,
    MatInputModule,
    MatRadioModule,
    MatSelectModule,
    MatTooltipModule,
  ],
})
export class ShellPagesModule {}
