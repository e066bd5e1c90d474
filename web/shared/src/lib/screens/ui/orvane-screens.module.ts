import { NgModule } from '@angular/core';
import { CommonModule } from '@angular/common';
import { MatDialogModule } from '@angular/material/dialog';
import { MatSnackBarModule } from '@angular/material/snack-bar';
import { MatProgressSpinnerModule } from '@angular/material/progress-spinner';
import { ScreenTextPipe } from './screen-text.pipe';
import { CustomPopupDialogComponent } from './custom-popup-dialog.component';
import { DeleteConfirmationDialogComponent } from './delete-confirmation-dialog.component';
import { LoaderDialogComponent } from './loader-dialog.component';
import { MessageToast2Component } from './message-toast2.component';
import { ErrorTableDialogComponent } from './error-table-dialog.component';
import { ScreenDialogsService } from './screen-dialogs.service';

const DECLARED = [
  ScreenTextPipe,
  CustomPopupDialogComponent,
  DeleteConfirmationDialogComponent,
  LoaderDialogComponent,
  MessageToast2Component,
  ErrorTableDialogComponent,
];

// The shared dialogs, toasts and loader of the engine's pages.
@NgModule({
  declarations: DECLARED,
  imports: [CommonModule, MatDialogModule, MatSnackBarModule, MatProgressSpinnerModule],
  exports: DECLARED,
  providers: [ScreenDialogsService],
})
export class OrvaneScreensModule {}
