import { Component, Inject, inject } from '@angular/core';
import { MAT_DIALOG_DATA, MatDialogRef } from '@angular/material/dialog';
import { TranslateService } from '@ngx-translate/core';
import { CsvErrorRow } from '../csv-import';
import { CSV_ERROR_TABLE, csvErrorTableRows } from '../generic-table';
import { screenText } from '../screen-texts';
import { JSONService } from '../../engine/services/json.service';

export interface ErrorTableData {
  rows: CsvErrorRow[];
  /** Form whose texts a "form..." key names ("ITR2"). */
  formId?: string;
}

// The cell errors of a refused CSV import: row, column and the message.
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
      <app-generic-table2 [tableConfiguration]="config" [rowData]="rows"></app-generic-table2>
    </div>
    <div mat-dialog-actions class="popup-actions">
      <button type="button" class="btn btn-primary" id="csv_errors_ok" cdkFocusInitial (click)="dialogRef.close()">{{ 'common.buttons.ok' | screenText }}</button>
    </div>
  `,
})
export class ErrorTableDialogComponent {
  readonly config = CSV_ERROR_TABLE;
  readonly rows: Record<string, unknown>[];

  constructor(
    public dialogRef: MatDialogRef<ErrorTableDialogComponent>,
    @Inject(MAT_DIALOG_DATA) public data: ErrorTableData,
  ) {
    const translate = inject(TranslateService);
    const text = (k: string, p?: Record<string, unknown>) => {
      const t = translate.instant(k, p);
      return screenText(k, t);
    };
    this.rows = csvErrorTableRows(data?.rows ?? [], data?.formId || JSONService.engine.formId || '', text);
  }
}
