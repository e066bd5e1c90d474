import { Component, Inject } from '@angular/core';
import { MAT_DIALOG_DATA, MatDialogRef } from '@angular/material/dialog';

export interface ViewBankData {
  entry: Record<string, unknown>;
  /** What the account's type reads as (its code's text in the form). */
  typeText?: string;
}

// Read-only view of an Indian account.
@Component({
  selector: 'lib-view-bank-details-dialog',
  standalone: false,
  template: `
    <div class="popup-head">
      <h2 mat-dialog-title>{{ 'common.labels.bank_account_details' | translate }}</h2>
      <button type="button" class="popup-x" aria-label="Close" (click)="ref.close()">×</button>
    </div>
    <div mat-dialog-content class="bank-view">
      <p>{{ 'common.labels.ifsc_code' | translate }}: <span class="view-ifsc">{{ data.entry['IFSCCode'] }}</span></p>
      <p>{{ 'common.labels.bank_name' | translate }}: <span class="view-bank">{{ data.entry['BankName'] }}</span></p>
      <p>{{ 'common.labels.account_number' | translate }}: <span class="view-account">{{ data.entry['BankAccountNo'] | maskAccountNo }}</span></p>
      <p>{{ 'common.labels.account_type' | translate }}: <span class="view-type">{{ data.typeText }}</span></p>
    </div>
    <div mat-dialog-actions class="popup-actions">
      <button type="button" class="btn btn-primary" cdkFocusInitial (click)="ref.close()">{{ 'common.buttons.close' | translate }}</button>
    </div>
  `,
})
export class ViewBankDetailsDialogComponent {
  constructor(
    public ref: MatDialogRef<ViewBankDetailsDialogComponent>,
    @Inject(MAT_DIALOG_DATA) public data: ViewBankData,
  ) {}
}

// Read-only view of a foreign account.
@Component({
  selector: 'lib-view-foreign-bank-details-dialog',
  standalone: false,
  template: `
    <div class="popup-head">
      <h2 mat-dialog-title>{{ 'common.labels.bank_account_details' | translate }}</h2>
      <button type="button" class="popup-x" aria-label="Close" (click)="ref.close()">×</button>
    </div>
    <div mat-dialog-content class="bank-view">
      <p>{{ 'common.labels.swift_code' | translate }}: <span class="view-swift">{{ data.entry['SWIFTCode'] }}</span></p>
      <p>{{ 'common.labels.bank_name' | translate }}: <span class="view-bank">{{ data.entry['BankName'] }}</span></p>
      <p>{{ 'common.labels.iban' | translate }}: <span class="view-iban">{{ data.entry['IBAN'] | maskAccountNo }}</span></p>
    </div>
    <div mat-dialog-actions class="popup-actions">
      <button type="button" class="btn btn-primary" cdkFocusInitial (click)="ref.close()">{{ 'common.buttons.close' | translate }}</button>
    </div>
  `,
})
export class ViewForeignBankDetailsDialogComponent {
  constructor(
    public ref: MatDialogRef<ViewForeignBankDetailsDialogComponent>,
    @Inject(MAT_DIALOG_DATA) public data: ViewBankData,
  ) {}
}
