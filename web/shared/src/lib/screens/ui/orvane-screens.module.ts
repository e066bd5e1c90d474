import { NgModule } from '@angular/core';
import { CommonModule } from '@angular/common';
import { MatDialogModule } from '@angular/material/dialog';
import { MatSnackBarModule } from '@angular/material/snack-bar';
import { MatProgressSpinnerModule } from '@angular/material/progress-spinner';
import { MatTabsModule } from '@angular/material/tabs';
import { AgGridAngular } from 'ag-grid-angular';
import { ScreenTextPipe } from './screen-text.pipe';
import { CustomPopupDialogComponent } from './custom-popup-dialog.component';
import { DeleteConfirmationDialogComponent } from './delete-confirmation-dialog.component';
import { LoaderDialog2Component, LoaderDialogComponent } from './loader-dialog.component';
import { MessageToast2Component } from './message-toast2.component';
import { ErrorTableDialogComponent } from './error-table-dialog.component';
import { AppGenericTable2Component } from './generic-table2.component';
import { GeneralDisclaimerDialogComponent } from './general-disclaimer-dialog.component';
import { DashboardDisclaimerDialogComponent, NatureOfEmploymentNotApplicableDialogComponent } from './notice-dialogs.component';
import { FaqDialogComponent } from './faq-dialog.component';
import { HelpDialogComponent } from './help-dialog.component';
import { ScreenDialogsService } from './screen-dialogs.service';
import { addStyleSheet, GRID_STYLES, SCREEN_STYLES } from './style-sheet';

const DECLARED = [
  ScreenTextPipe,
  CustomPopupDialogComponent,
  DeleteConfirmationDialogComponent,
  LoaderDialogComponent,
  LoaderDialog2Component,
  MessageToast2Component,
  ErrorTableDialogComponent,
  AppGenericTable2Component,
  GeneralDisclaimerDialogComponent,
  DashboardDisclaimerDialogComponent,
  NatureOfEmploymentNotApplicableDialogComponent,
  FaqDialogComponent,
  HelpDialogComponent,
];

// The shared dialogs, toasts, loaders and the generic table of the engine's pages.
@NgModule({
  declarations: DECLARED,
  imports: [CommonModule, MatDialogModule, MatSnackBarModule, MatProgressSpinnerModule, MatTabsModule, AgGridAngular],
  exports: DECLARED,
  providers: [ScreenDialogsService],
})
export class OrvaneScreensModule {
  constructor() {
    // Only these pages draw grids and screens' tables: the page's first load leaves their styles out.
    addStyleSheet(GRID_STYLES);
    addStyleSheet(SCREEN_STYLES);
  }
}
