import { FileItrReturnsHomeComponent } from './home/file-itr-returns-home.component';
import { PreFilledDataRadioComponent } from './import/pre-filled-data-radio.component';
import { UploadItrJsonComponent } from './import/upload-itr-json.component';
import { PanAndAyPreFillComponent } from './pan-and-ay-pre-fill.component';
import { UploadPrefillJsonComponent } from './upload-prefill-json.component';
import { EnterUseridForLoginComponent } from './enter-userid-for-login.component';
import { EnterPasswordForLoginComponent } from './enter-password-for-login.component';
import { EnterOtpForLoginComponent } from './enter-otp-for-login.component';
import { SelectModeOfCommunicationForOtpComponent } from './select-mode-of-communication-for-otp.component';
import { PreFilledDataDisplayComponent } from './pre-filled-data-display.component';
import { DraftExistDialogComponent } from './import/draft-exist-dialog.component';
import { ConfirmDeleteDialogComponent } from './home/confirm-delete-dialog.component';
import { PanMismatchDialogComponent } from './pan-mismatch-dialog.component';
import { DualLoginDialogComponent, LoginAttemptsExceededDialogComponent } from './login-dialogs.component';

export {
  FileItrReturnsHomeComponent,
  PreFilledDataRadioComponent,
  UploadItrJsonComponent,
  PanAndAyPreFillComponent,
  UploadPrefillJsonComponent,
  EnterUseridForLoginComponent,
  EnterPasswordForLoginComponent,
  EnterOtpForLoginComponent,
  SelectModeOfCommunicationForOtpComponent,
  PreFilledDataDisplayComponent,
};

// Every page the shell's routes show.
export const SHELL_PAGES = [
  FileItrReturnsHomeComponent,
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
  ConfirmDeleteDialogComponent,
  PanMismatchDialogComponent,
  DualLoginDialogComponent,
  LoginAttemptsExceededDialogComponent,
];
