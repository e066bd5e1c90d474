import { Component, OnInit, inject } from '@angular/core';
import { MatDialog } from '@angular/material/dialog';
import { Router } from '@angular/router';
import { RootService } from 'orvane-shared/root';
import { CommonFunctionService } from 'orvane-shared/lib/engine/services/common-function.service';
import { PanMismatchDialogComponent } from './pan-mismatch-dialog.component';
import { PORTAL_UNREACHABLE, PortalLoginService } from './login/portal-login.service';

/** Shown when the download of pre-filled data finds no portal. */
export const PREFILL_NEEDS_PORTAL = 'common.errors.prefill_needs_portal';

const USER_ID = /^([A-Za-z]{5}[0-9]{4}[A-Za-z]|[0-9]{12})$/;

const OTHER_IDS = ['common.labels.login_lab3_ca', 'common.labels.login_lab3_arca', 'common.labels.login_tan'];
const MORE_IDS = ['common.labels.login_erip', 'common.labels.login_tinp', 'common.labels.login_lab3_exta', 'common.labels.login_wqkrein', 'common.labels.login_nrwp'];

// The login: user id.
@Component({
  selector: 'lib-enter-userid-for-login',
  standalone: false,
  template: `
    <section id="enter-userid-for-login" class="container py-3 d-flex gap-4">
      <div class="flex-grow-1">
        <h2>{{ 'common.labels.login' | translate }}</h2>
        <p class="small"><span class="text-danger">*</span> {{ 'common.labels.indicate_mandatory' | translate }}</p>
        <label for="login-user-id">{{ 'common.labels.login_user_id' | translate }} *</label>
        <input id="login-user-id" class="form-control" required placeholder="PAN/ Aadhaar/ other user id"
               [value]="userId" (input)="onInput($any($event.target))" (blur)="touched = true" />
        @if (touched && !userId) { <p class="text-danger" id="user-id-error">{{ 'common.addn_text.mandatory_field' | translate }}</p> }
        @else if (touched && !valid) { <p class="text-danger" id="user-id-error">{{ 'common.errors.invalid_user_id' | translate }}</p> }
        @if (replyError) { <p class="text-danger" id="user-id-reply-error">{{ replyError | translate }}</p> }
        @if (offerImport) {
          <button type="button" id="import-prefill-instead" class="btn btn-outline-primary mb-2" (click)="importInstead()">
            {{ 'common.buttons.import_prefill_instead' | translate }}
          </button>
        }
        <p class="mt-3">
          <strong>{{ 'common.addn_text.note' | translate }}</strong>
          @if (downloadMode) { {{ 'common.labels.to_download_prefill_returns' | translate: { pan: userId } }} }
          @else { {{ 'common.labels.Please_provide_Credentials' | translate }} }
          {{ 'common.labels.help_us_verify_retuns' | translate }}
        </p>
        <button type="button" id="login-back" class="btn btn-outline-primary me-2" (click)="back()">{{ 'common.buttons.back' | translate }}</button>
        <button type="button" id="login-continue" class="btn btn-primary" [disabled]="!valid" (click)="continue()">{{ 'common.buttons.continue' | translate }}</button>
      </div>
      <aside class="card p-3" style="max-width: 22rem">
        <h3>{{ 'common.labels.login_Know' | translate }}</h3>
        <p>{{ 'common.labels.login_userid' | translate }}</p>
        <h4>{{ 'common.labels.login_pan' | translate }}</h4>
        <ul>
          <li>{{ 'common.labels.login_individuals' | translate }}</li>
          <li>{{ 'common.labels.login_salaried' | translate }}</li>
          <li>{{ 'common.labels.login_other_than_individual' | translate }}</li>
          <li>{{ 'common.labels.login_company' | translate }}</li>
        </ul>
        <h4>{{ 'common.labels.login_aadhaar' | translate }}</h4>
        <ul>
          <li>{{ 'common.labels.login_individuals' | translate }}</li>
          <li>{{ 'common.labels.login_salaried' | translate }}</li>
        </ul>
        <h4>{{ 'common.labels.login_other_userid' | translate }}</h4>
        <ul>
          @for (k of otherIds; track k) { <li>{{ k | translate }}</li> }
          @if (showMore) { @for (k of moreIds; track k) { <li>{{ k | translate }}</li> } }
        </ul>
        <a href="" id="login-show-more" (click)="$event.preventDefault(); showMore = !showMore">
          {{ (showMore ? 'common.labels.showLess_link' : 'common.labels.showMore_link') | translate }}
        </a>
      </aside>
    </section>`,
})
export class EnterUseridForLoginComponent implements OnInit {
  private readonly router = inject(Router);
  private readonly dialog = inject(MatDialog);
  private readonly common = inject(CommonFunctionService);
  private readonly login = inject(PortalLoginService);

  readonly otherIds = OTHER_IDS;
  readonly moreIds = MORE_IDS;
  userId = '';
  touched = false;
  replyError = '';
  showMore = false;

  get downloadMode(): boolean {
    return this.common.rootServiceVars.modeOfDataImport === 'download_prefill';
  }

  get valid(): boolean {
    return USER_ID.test(this.userId);
  }

  /** Offline, a download cannot happen; a pre-fill file saved earlier can still be imported. */
  get offerImport(): boolean {
    return this.downloadMode && this.replyError === PREFILL_NEEDS_PORTAL;
  }

  ngOnInit(): void {
    this.userId = (this.common.rootServiceVars.panInput ?? '').toUpperCase();
  }

  onInput(el: HTMLInputElement): void {
    this.userId = el.value.toUpperCase();
    el.value = this.userId;
  }

  async continue(): Promise<void> {
    if (!this.valid) return;
    const id = this.userId.toUpperCase();
    this.replyError = '';
    if (id !== this.common.rootServiceVars.panInput) {
      this.dialog.open(PanMismatchDialogComponent, { data: { description: '' } });
      return;
    }
    const error = await this.login.submitUserId(id);
    if (error === undefined) return;
    if (error) {
      this.replyError = error === PORTAL_UNREACHABLE && this.downloadMode ? PREFILL_NEEDS_PORTAL : error;
      return;
    }
    await this.login.navigate('fo-login-password');
  }

  /** The import of a pre-fill file for the same PAN and year, chosen instead of the download. */
  importInstead(): void {
    this.common.rootServiceVars.modeOfDataImport = 'import_prefill';
    void this.router.navigate(['foreturns-ay' + this.common.rootServiceVars.routingAy, 'fo-upload-prefill-json']);
  }

  back(): void {
    const ay = 'foreturns-ay' + this.common.rootServiceVars.routingAy;
    if (RootService.preValidationLogin) this.router.navigate([ay, 'fo-orvane-shared', 'fo-pdf-preview']);
    else this.router.navigate([ay, 'fo-prefill-pan-ay']);
  }
}
