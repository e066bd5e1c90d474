import { Injectable } from '@angular/core';
import { MatDialog, MatDialogRef } from '@angular/material/dialog';
import { MatSnackBar } from '@angular/material/snack-bar';
import { firstValueFrom } from 'rxjs';
import { DialogResult, PopupData, toastData, ToastIcon, TOAST_DURATION_MS } from '../dialogs';
import { CsvErrorRow } from '../csv-import';
import { CustomPopupDialogComponent } from './custom-popup-dialog.component';
import { DeleteConfirmationDialogComponent } from './delete-confirmation-dialog.component';
import { ErrorTableDialogComponent } from './error-table-dialog.component';
import { LoaderDialogComponent } from './loader-dialog.component';
import { MessageToast2Component } from './message-toast2.component';

// How pages open the shared dialogs and toasts.
@Injectable()
export class ScreenDialogsService {
  constructor(
    private dialog: MatDialog,
    private snackBar: MatSnackBar,
  ) {}

  popup(data: PopupData, width = '50%'): Promise<DialogResult | undefined> {
    return firstValueFrom(this.dialog.open(CustomPopupDialogComponent, { data, width, autoFocus: true }).afterClosed());
  }

  confirmDelete(): Promise<DialogResult | undefined> {
    return firstValueFrom(this.dialog.open(DeleteConfirmationDialogComponent, { width: '30%', autoFocus: true }).afterClosed());
  }

  toast(message: string, icon: ToastIcon = 'warning'): void {
    this.snackBar.openFromComponent(MessageToast2Component, {
      data: toastData(message, icon),
      duration: TOAST_DURATION_MS,
      horizontalPosition: 'right',
      verticalPosition: 'bottom',
    });
  }

  loader(): MatDialogRef<LoaderDialogComponent> {
    return this.dialog.open(LoaderDialogComponent, {
      disableClose: true,
      backdropClass: 'customLoaderBackdrop',
      panelClass: 'customLoaderPanel',
    });
  }

  csvErrors(rows: CsvErrorRow[], columns?: string[]): Promise<void> {
    return firstValueFrom(this.dialog.open(ErrorTableDialogComponent, { data: { rows, columns }, disableClose: true }).afterClosed());
  }
}
