import { Injectable } from '@angular/core';
import { MatDialog, MatDialogRef } from '@angular/material/dialog';
import { MatSnackBar } from '@angular/material/snack-bar';
import { firstValueFrom } from 'rxjs';
import { DialogResult, PopupData, toastData, ToastIcon, TOAST_DURATION_MS } from '../dialogs';
import { CsvErrorRow } from '../csv-import';
import { CustomPopupDialogComponent } from './custom-popup-dialog.component';
import { DeleteConfirmationDialogComponent } from './delete-confirmation-dialog.component';
import { ErrorTableDialogComponent } from './error-table-dialog.component';
import { LoaderDialog2Component, LoaderDialogComponent } from './loader-dialog.component';
import { MessageToast2Component } from './message-toast2.component';
import { GeneralDisclaimerData, GeneralDisclaimerDialogComponent } from './general-disclaimer-dialog.component';
import { DashboardDisclaimerDialogComponent, NatureOfEmploymentNotApplicableDialogComponent } from './notice-dialogs.component';
import { FaqDialogComponent } from './faq-dialog.component';
import { HelpDialogComponent } from './help-dialog.component';

const closed = <T>(ref: MatDialogRef<unknown, T>) => firstValueFrom(ref.afterClosed());

// How pages open the shared dialogs and toasts.
@Injectable()
export class ScreenDialogsService {
  constructor(
    private dialog: MatDialog,
    private snackBar: MatSnackBar,
  ) {}

  popup(data: PopupData, width = '50%', disableClose = false): Promise<DialogResult | undefined> {
    return closed(this.dialog.open(CustomPopupDialogComponent, { data, width, autoFocus: true, disableClose }));
  }

  confirmDelete(): Promise<DialogResult | undefined> {
    return closed(this.dialog.open(DeleteConfirmationDialogComponent, { width: '30%', autoFocus: true }));
  }

  toast(message: string, icon: ToastIcon = 'warning', translateOptions?: Record<string, unknown>): void {
    this.snackBar.openFromComponent(MessageToast2Component, {
      data: { ...toastData(message, icon), ...(translateOptions ? { translateOptions } : {}) },
      duration: TOAST_DURATION_MS,
      horizontalPosition: 'right',
      verticalPosition: 'bottom',
    });
  }

  /** Closes itself after the next completed navigation. */
  loader(): MatDialogRef<LoaderDialogComponent> {
    return this.dialog.open(LoaderDialogComponent, {
      disableClose: true,
      backdropClass: 'customLoaderBackdrop',
      panelClass: 'customLoaderPanel',
    });
  }

  /** Stays until the caller closes it. */
  loader2(): MatDialogRef<LoaderDialog2Component> {
    return this.dialog.open(LoaderDialog2Component, {
      disableClose: true,
      backdropClass: 'customLoaderBackdrop',
      panelClass: 'customLoaderPanel',
    });
  }

  csvErrors(rows: CsvErrorRow[], formId = ''): Promise<void> {
    return closed(this.dialog.open(ErrorTableDialogComponent, { data: { rows, formId }, disableClose: true, width: '60%' }));
  }

  generalDisclaimer(data: GeneralDisclaimerData = {}): Promise<DialogResult | undefined> {
    return closed(this.dialog.open(GeneralDisclaimerDialogComponent, { data, width: '80%', maxWidth: '600px', autoFocus: true }));
  }

  prefillDisclaimer(): Promise<void> {
    return closed(this.dialog.open(DashboardDisclaimerDialogComponent, { width: '500px', autoFocus: true }));
  }

  employmentNotApplicable(): Promise<void> {
    return closed(this.dialog.open(NatureOfEmploymentNotApplicableDialogComponent, { width: '30%', autoFocus: true }));
  }

  faq(which: 'faq1' | 'faq2' | 'faq3'): Promise<void> {
    return closed(this.dialog.open(FaqDialogComponent, { data: which, width: '60%', autoFocus: true }));
  }

  /** Opens the documents help on the tab the caller chose with `setSelectedTabIndex`. */
  documentsHelp(): Promise<void> {
    return closed(this.dialog.open(HelpDialogComponent, { width: '80%', autoFocus: true }));
  }
}
