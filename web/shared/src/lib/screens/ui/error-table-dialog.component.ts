import { Component, Inject } from '@angular/core';
import { MAT_DIALOG_DATA, MatDialogRef } from '@angular/material/dialog';
import { CsvErrorRow } from '../csv-import';
import { JSONService } from '../../engine/services/json.service';
import { formMessageKey } from '../../flow/form-message-key';

export interface ErrorTableData {
  rows: CsvErrorRow[];
  /** Column names in file order, for the column cell. */
  columns?: string[];
}

// The cell errors of a refused CSV import.
@Component({
  selector: 'lib-error-table-dialog',
  standalone: false,
  template: `
    <span class="visually-hidden" aria-live="polite">{{ 'labels.popupOpen' | screenText }}</span>
    <div class="popup-head">
      <h2 mat-dialog-title>{{ 'common.labels.csv_errors' | screenText }}</h2>
      <button type="button" class="popup-x" id="csv_errors_close" aria-label="Close" (click)="dialogRef.close()">×</button>
    </div>
    <div mat-dialog-content>
      <table class="table table-sm csv-error-table">
        <thead>
          <tr>
            <th>{{ 'common.labels.csv_row' | screenText }}</th>
            <th>{{ 'common.labels.csv_column' | screenText }}</th>
            <th>{{ 'common.labels.csv_error' | screenText }}</th>
          </tr>
        </thead>
        <tbody>
          @for (r of data.rows; track $index) {
            <tr>
              <td>{{ r.RNo }}</td>
              <td>{{ data.columns?.[r.CNo - 1] ?? r.CNo }}</td>
              <td>{{ messageKey(r.err[0]) | screenText: r.err[1] }}</td>
            </tr>
          }
        </tbody>
      </table>
    </div>
    <div mat-dialog-actions class="popup-actions">
      <button type="button" class="btn btn-primary" id="csv_errors_ok" cdkFocusInitial (click)="dialogRef.close()">{{ 'common.buttons.ok' | screenText }}</button>
    </div>
  `,
})
export class ErrorTableDialogComponent {
  constructor(
    public dialogRef: MatDialogRef<ErrorTableDialogComponent>,
    @Inject(MAT_DIALOG_DATA) public data: ErrorTableData,
  ) {}

  messageKey(key: string): string {
    return formMessageKey(key, JSONService.engine.formId);
  }
}
