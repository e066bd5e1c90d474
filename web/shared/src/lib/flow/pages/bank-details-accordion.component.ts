import { Component, Input, inject } from '@angular/core';
import { Router } from '@angular/router';
import { MatDialog } from '@angular/material/dialog';
import { firstValueFrom } from 'rxjs';
import { RootService } from '../../root/root.service';
import { JSONService } from '../../engine/services/json.service';
import { ScreenDialogsService } from '../../screens/ui/screen-dialogs.service';
import { isConfirmed } from '../../screens/dialogs';
import { pairsOf } from '../../engine/formulas';
import { getMapKey } from '../../engine/paths';
import { ADDTNL, FOREIGN, VALIDATED_ACCOUNTS, accountPageBase, accountPageRoute, accountTypeText, bankListId, flipRefund, isValidatedAccount, viewsForeign, withoutEntry } from '../bank-accounts';
import { ViewBankDetailsDialogComponent, ViewForeignBankDetailsDialogComponent } from './view-bank-details-dialog.component';

type Entry = Record<string, unknown>;

// The bank block of a form's bank screen: Indian and foreign accounts as cards.
@Component({
  selector: 'lib-bank-details-accordion',
  standalone: false,
  template: `
    <details class="bank-panel" open>
      <summary>{{ 'common.labels.bank_details' | translate }}</summary>
      <p>{{ 'common.labels.declare_all_accounts' | translate }}</p>
      <p class="bank-warning">{{ 'common.labels.prevalidate_one_account' | translate }}</p>
      @if (hasFlag) {
        <fieldset [attr.name]="flagId" class="bank-flag">
          <span>{{ 'common.labels.bank_in_india' | translate }}</span>
          <label><input type="radio" [name]="flagId" value="Y" [checked]="flag === 'Y'" [disabled]="!flagEditable" (change)="setFlag('Y')"> {{ 'common.buttons.yes' | translate }}</label>
          <label><input type="radio" [name]="flagId" value="N" [checked]="flag === 'N'" [disabled]="!flagEditable" (change)="setFlag('N')"> {{ 'common.buttons.no' | translate }}</label>
        </fieldset>
      }
      @if (available(addtnlId)) {
        <div class="bank-cards">
          @for (a of list(addtnlId); track $index; let i = $index) {
            <div class="card bank-card" [attr.data-index]="i">
              @if (a['BankName']) {
                <span class="bank-name">{{ a['BankName'] }}</span>
              }
              <span class="account-no">{{ a['BankAccountNo'] | maskAccountNo }}</span>
              @if (validated(a)) {
                <span class="validated">{{ 'common.labels.validated' | translate }}</span>
              }
              <button type="button" class="btn btn-link view-account" (click)="view(addtnlId, i)">{{ 'common.labels.view_bank_account' | translate }}</button>
              <button type="button" class="btn btn-link edit-account" (click)="edit(addtnlId, i)">{{ 'common.labels.edit_bank_account' | translate }}</button>
              <button type="button" class="btn btn-link delete-account" (click)="remove(addtnlId, i)">{{ 'common.labels.delete_bank_account' | translate }}</button>
              <label class="refund-switch"><input type="checkbox" [checked]="a['UseForRefund'] === 'true'" (change)="toggleRefund(i)"> {{ 'common.labels.nominated_for_refund' | translate }}</label>
            </div>
          }
        </div>
        <p>{{ 'common.labels.add_more_accounts' | translate }} <button type="button" class="btn btn-outline-primary" id="add_bank_account" (click)="add(addtnlId)">{{ 'common.buttons.add_another' | translate }}</button></p>
        @if (notes.length) {
          <div class="bank-notes" id="bank_notes">
            @for (n of notes; track n) {
              <p class="bank-note small text-muted mb-1">{{ n | translate }}</p>
            }
          </div>
        }
      }
      @if (available(foreignId)) {
        <div class="bank-cards foreign">
          @for (f of list(foreignId); track $index; let i = $index) {
            <div class="card bank-card foreign-card" [attr.data-index]="i">
              @if (f['BankName']) {
                <span class="bank-name">{{ f['BankName'] }}</span>
              }
              <span class="iban">IBAN {{ f['IBAN'] | maskAccountNo }}</span>
              <button type="button" class="btn btn-link view-account" (click)="view(foreignId, i)">{{ 'common.labels.view_bank_account' | translate }}</button>
              <button type="button" class="btn btn-link edit-account" (click)="edit(foreignId, i)">{{ 'common.labels.edit_bank_account' | translate }}</button>
              <button type="button" class="btn btn-link delete-account" (click)="remove(foreignId, i)">{{ 'common.labels.delete_bank_account' | translate }}</button>
            </div>
          }
        </div>
        <p>{{ 'common.labels.add_more_accounts' | translate }} <button type="button" class="btn btn-outline-primary" id="add_foreign_account" (click)="add(foreignId)">{{ 'common.buttons.add_bank_account' | translate }}</button></p>
      }
    </details>
  `,
})
export class BankDetailsAccordionComponent {
  @Input() name = '';
  @Input() root = '';
  /** The form's own notes under its accounts (text keys), in order. */
  @Input() notes: readonly string[] = [];
  private readonly router = inject(Router);
  private readonly session = inject(RootService);
  private readonly dialog = inject(MatDialog);
  private readonly dialogs = inject(ScreenDialogsService);
  private get eng() {
    return JSONService.engine;
  }

  get addtnlId() {
    return bankListId(this.name, ADDTNL);
  }
  get foreignId() {
    return bankListId(this.name, FOREIGN);
  }
  get flagId() {
    return `${this.name}.BankAccountDtls.BankDtlsFlag`;
  }
  get hasFlag() {
    return this.eng.fields.has(this.flagId);
  }
  get flag() {
    return String(this.eng.record.getJsonDataByKey(this.flagId) ?? '');
  }
  get flagEditable() {
    return !!this.eng.rules.get(this.flagId)?.isEditable({ id: this.flagId, name: this.flagId, value: this.flag });
  }

  available(id: string): boolean {
    return this.eng.isAvailable(id);
  }

  /** "Validated" is shown only for an account the portal validated. */
  validated(entry: Entry): boolean {
    return isValidatedAccount(entry, this.eng.globalVariables.get(VALIDATED_ACCOUNTS));
  }

  list(id: string): Entry[] {
    const v = this.eng.record.getJsonDataByKey(id);
    return Array.isArray(v) ? (v as Entry[]) : [];
  }

  setFlag(v: string): void {
    const [err] = this.eng.rules.get(this.flagId)?.changeValidation({ id: this.flagId, name: this.flagId, value: v }) ?? [''];
    if (err) this.dialogs.toast(err, 'error');
    this.eng.change(this.flagId, v);
  }

  private open(listId: string, index: number): void {
    void this.router.navigateByUrl(accountPageRoute(accountPageBase(this.router.url, this.root), listId, `${listId}.${index}`));
  }

  // The new entry is written only when its page is saved, so a cancelled add leaves no empty account.
  add(listId: string): void {
    this.session.EditAddBankLabel = true;
    this.open(listId, this.list(listId).length);
  }

  edit(listId: string, index: number): void {
    this.session.EditAddBankLabel = false;
    this.open(listId, index);
  }

  async remove(listId: string, index: number): Promise<void> {
    if (!isConfirmed(await this.dialogs.confirmDelete())) return;
    this.eng.record.setJsonDataByKey(listId, withoutEntry(this.list(listId), index));
    this.eng.recompute(pairsOf(this.eng.fields, listId));
  }

  async view(listId: string, index: number): Promise<void> {
    const foreign = viewsForeign(listId);
    const entry = this.list(listId)[index] ?? {};
    const cmp = foreign ? ViewForeignBankDetailsDialogComponent : ViewBankDetailsDialogComponent;
    const trigger = document.activeElement as HTMLElement | null;
    const typeText = accountTypeText(this.eng.fields.get(getMapKey(`${listId}.${index}.AccountType`))?.Enum, entry['AccountType']);
    await firstValueFrom(this.dialog.open<unknown>(cmp, { width: '50%', data: { entry, typeText } }).afterClosed());
    trigger?.focus();
  }

  toggleRefund(index: number): void {
    const id = `${this.addtnlId}.${index}.UseForRefund`;
    this.eng.record.setJsonDataByKey(id, flipRefund(this.eng.record.getJsonDataByKey(id)));
  }
}
