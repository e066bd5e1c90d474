import { Component } from '@angular/core';
import { BankAccountPage } from './bank-account-page';

// One Indian account of the bank block.
@Component({
  selector: 'app-bankaccountdtls-addtnlbankdetails',
  standalone: false,
  template: `
    <div class="flow-page bank-account-page">
      <h1 class="flow-heading">{{ (session.EditAddBankLabel ? 'common.labels.add_bank_account' : 'common.labels.edit_bank_account') | translate }}</h1>
      <p class="mandatory-note"><span class="star">*</span> {{ 'common.labels.indicate_mandatory' | translate }}</p>
      @if (entryId) {
        <form [id]="entryId + '_add'" (submit)="$event.preventDefault()">
          <label>{{ 'common.labels.ifsc_code' | translate }} *
            <input type="text" class="capitalise" [id]="f('IFSCCode')" [name]="f('IFSCCode')" maxlength="11" [value]="value('IFSCCode')" (change)="checkChange($event)" (keydown)="onKeyDown($event)">
          </label>
          <div [id]="f('IFSCCode') + '_err'" class="field-err"></div>
          <label>{{ 'common.labels.bank_name' | translate }} *
            <input type="text" [id]="f('BankName')" [name]="f('BankName')" [value]="value('BankName')" (change)="checkChange($event)" (keydown)="onKeyDown($event)">
          </label>
          <div [id]="f('BankName') + '_err'" class="field-err"></div>
          <label>{{ 'common.labels.account_number' | translate }} *
            <input [type]="showSecret ? 'text' : 'password'" [id]="f('BankAccountNo')" [name]="f('BankAccountNo')" [value]="value('BankAccountNo')" (change)="checkChange($event)" (keydown)="onKeyDown($event)">
            <button type="button" class="btn btn-link eye" aria-label="Show or hide" (click)="showSecret = !showSecret">👁</button>
          </label>
          <div [id]="f('BankAccountNo') + '_err'" class="field-err"></div>
          <label>{{ 'common.labels.account_type' | translate }} *
            <select [id]="f('AccountType')" [name]="f('AccountType')" (change)="checkChange($event)">
              <option value="">{{ 'common.labels.select' | translate }}</option>
              @for (c of getEnum(f('AccountType')); track c) {
                <option [value]="c" [selected]="value('AccountType') == c">{{ getEnumValue(f('AccountType'), '' + c) }}</option>
              }
            </select>
          </label>
          <div [id]="f('AccountType') + '_err'" class="field-err"></div>
          <label><input type="checkbox" [id]="f('UseForRefund')" [name]="f('UseForRefund')" [checked]="value('UseForRefund') === 'true'" (change)="checkChange($event)">
            {{ (formId === 'ITR2' || formId === 'ITR3' ? 'common.labels.select_refund_tick' : 'common.labels.select_refund') | translate }}</label>
          <div [id]="f('UseForRefund') + '_err'" class="field-err"></div>
        </form>
      }
      <div class="flow-buttons">
        <button type="button" class="btn btn-outline-primary" id="bank_cancel" (click)="cancel()">{{ 'common.buttons.cancel' | translate }}</button>
        <button type="button" class="btn btn-primary" id="bank_save" [disabled]="!entryId" (click)="save()">{{ 'common.buttons.save' | translate }}</button>
      </div>
    </div>
  `,
})
export class PartB_TTIRefundBankAccountDtlsAddtnlBankDetailsComponent extends BankAccountPage {}

// The foreign account of a non-resident without an Indian account.
@Component({
  selector: 'app-bankaccountdtls-foreignbankdetails',
  standalone: false,
  template: `
    <div class="flow-page bank-account-page foreign">
      <h1 class="flow-heading">{{ 'common.labels.foreign_bank_details' | translate }}</h1>
      <p>{{ 'common.labels.foreign_account_note' | translate }}</p>
      @if (entryId) {
        <form [id]="entryId + '_add'" (submit)="$event.preventDefault()">
          <label>{{ 'common.labels.swift_code' | translate }}
            <input type="text" class="capitalise" [id]="f('SWIFTCode')" [name]="f('SWIFTCode')" [value]="value('SWIFTCode')" (change)="checkChange($event)" (keydown)="onKeyDown($event)">
          </label>
          <div [id]="f('SWIFTCode') + '_err'" class="field-err"></div>
          <label>{{ 'common.labels.bank_name' | translate }}
            <input type="text" [id]="f('BankName')" [name]="f('BankName')" [value]="value('BankName')" (change)="checkChange($event)" (keydown)="onKeyDown($event)">
          </label>
          <div [id]="f('BankName') + '_err'" class="field-err"></div>
          <label>{{ 'common.labels.country_of_location' | translate }}
            <select [id]="f('CountryCode')" [name]="f('CountryCode')" [disabled]="!isEditable('CountryCode')" (change)="checkChange($event)">
              <option value="">{{ 'common.labels.select' | translate }}</option>
              @for (c of getEnum(f('CountryCode')); track c) {
                <option [value]="c" [selected]="value('CountryCode') == c">{{ getEnumValue(f('CountryCode'), '' + c) }}</option>
              }
            </select>
          </label>
          <div [id]="f('CountryCode') + '_err'" class="field-err"></div>
          <label [title]="'common.labels.iban_tooltip' | translate">{{ 'common.labels.iban' | translate }}
            <input [type]="showSecret ? 'text' : 'password'" [id]="f('IBAN')" [name]="f('IBAN')" [value]="value('IBAN')" (change)="checkChange($event)" (keydown)="onKeyDown($event)">
            <button type="button" class="btn btn-link eye" aria-label="Show or hide" (click)="showSecret = !showSecret">👁</button>
          </label>
          <div [id]="f('IBAN') + '_err'" class="field-err"></div>
        </form>
      }
      <div class="flow-buttons">
        <button type="button" class="btn btn-outline-primary" id="bank_cancel" (click)="cancel()">{{ 'common.buttons.cancel' | translate }}</button>
        <button type="button" class="btn btn-primary" id="bank_save" [disabled]="!entryId" (click)="save()">{{ 'common.buttons.save' | translate }}</button>
      </div>
    </div>
  `,
})
export class PartB_TTIRefundBankAccountDtlsForeignBankDetailsComponent extends BankAccountPage {
  isEditable(member: string): boolean {
    const id = this.f(member);
    return this.engine.rules.get(id.replace(/\.\d+\./g, '.'))?.isEditable({ id, name: id, value: this.value(member) }) ?? true;
  }
}
