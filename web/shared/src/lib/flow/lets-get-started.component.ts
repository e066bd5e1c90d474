import { Component, OnInit, inject } from '@angular/core';
import { Router } from '@angular/router';
import { RootService } from '../root/root.service';
import { OrvaneSharedService } from '../root/orvane-shared.service';
import { openOutside } from '../bridge/open-outside';
import { ScreenDialogsService } from '../screens/ui/screen-dialogs.service';
import { isServedForm } from './status-form';
import { prefillTextForForm } from './prefill-for-form';
import { formRoute, sharedRoute, yearRoute } from './flow-nav';
import { formDescription } from './form-texts';
import { CommonFunctionService } from '../engine/services/common-function.service';
import { DOCUMENT_LINKS, FAQ_LINKS, FaqId, portalHelpUrl, verificationNotificationUrl } from './start-page-links';

// The start page between the choice of a form and the form's own pages.
@Component({
  selector: 'lib-lets-get-started',
  standalone: false,
  template: `
    <section class="flow-page lets-get-started" aria-labelledby="get-started-title">
      <h1 id="get-started-title">{{ heading | translate }}</h1>
      @for (p of description; track p) {
        <p>{{ p | translate }}</p>
      }
      <ol class="get-started-steps">
        <li>{{ 'common.labels.get_started_step1' | translate }}</li>
        <li>{{ 'common.labels.get_started_step2' | translate }}</li>
        <li>{{ 'common.labels.get_started_step3' | translate }}</li>
      </ol>
      <div class="flow-buttons">
        <button type="button" class="btn btn-outline-primary" id="get-started-back" (click)="back()">{{ 'common.buttons.back' | translate }}</button>
        <button type="button" class="btn btn-primary" id="get-started" (click)="start()">{{ 'common.buttons.get_started' | translate }}</button>
      </div>
      <div class="get-started-blocks">
        <section class="get-started-block" id="documents-block" aria-labelledby="documents-title">
          <h2 id="documents-title">{{ 'common.labels.documents_list' | translate }}</h2>
          <ul>
            @for (d of documents; track d.id) {
              <li><button type="button" class="btn btn-link" [id]="d.id" (click)="openDocumentsHelp(d.tab)">{{ d.label | translate }}</button></li>
            }
          </ul>
        </section>
        <section class="get-started-block" id="faq-block" aria-labelledby="faq-title">
          <h2 id="faq-title">{{ 'common.headers.faq' | translate }}</h2>
          <ul>
            @for (f of faqs; track f.id) {
              <li><button type="button" class="btn btn-link" [id]="'faq-' + f.id" (click)="openFaq(f.id)">{{ f.label | translate }}</button></li>
            }
          </ul>
        </section>
        <section class="get-started-block get-started-help" id="help-block" aria-labelledby="help-title">
          <h2 id="help-title">{{ 'common.labels.help' | translate }}</h2>
          <ul>
            <li><button type="button" class="btn btn-link" id="help-bank-prevalidate" (click)="openHelp()">{{ 'common.labels.how_to_prevalidate_bank' | translate }}</button></li>
            <li><button type="button" class="btn btn-link" id="help-view-more" (click)="openHelp()">{{ 'common.labels.view_more' | translate }}</button></li>
            <li id="help-verification">
              <span>{{ 'common.labels.itr_verification' | translate }}</span>
              <button type="button" class="btn btn-link" id="help-verification-notice" (click)="openVerificationNotice()">{{ 'common.labels.refer_notification' | translate }}</button>
              <span class="file-size">{{ 'common.labels.notification_size' | translate }}</span>
            </li>
          </ul>
        </section>
      </div>
    </section>
  `,
  styles: [
    `
      .get-started-blocks { display: grid; grid-template-columns: repeat(auto-fit, minmax(16rem, 1fr)); gap: 1rem 1.5rem; margin-top: 2rem; }
      .get-started-block { border: 1px solid var(--accord-border, #d0d7de); border-radius: 6px; padding: 0.75rem 1rem; }
      .get-started-block h2 { font-size: 1.05rem; margin: 0 0 0.5rem; }
      .get-started-block ul { list-style: none; margin: 0; padding: 0; }
      .get-started-block li { margin: 0.25rem 0; }
      .get-started-block .btn-link { padding: 0; text-align: left; }
      #help-verification { display: flex; flex-wrap: wrap; align-items: baseline; gap: 0.25rem 0.5rem; }
    `,
  ],
})
export class LetsGetStartedComponent implements OnInit {
  private readonly root = inject(RootService);
  private readonly router = inject(Router);
  private readonly dialogs = inject(ScreenDialogsService);
  private readonly shared = inject(OrvaneSharedService);
  private readonly common = inject(CommonFunctionService);
  readonly documents = DOCUMENT_LINKS;
  readonly faqs = FAQ_LINKS;
  form = '';

  ngOnInit(): void {
    this.form = String(this.root.selectedITR ?? '');
    if (this.root.importedPrefillStr) this.root.importedPrefillStr = prefillTextForForm(this.form, this.root.importedPrefillStr);
    void this.dialogs.popup({ contentKey: 'common.labels.new_regime_notice', typeOfPopUp: 'OK' }, '500px');
  }

  get heading(): string {
    return /^ITR[1-7]$/.test(this.form) ? `common.headers.${this.form}` : 'common.labels.default_content';
  }

  get description(): string[] {
    return formDescription(this.form);
  }

  start(): void {
    if (!isServedForm(this.form)) {
      // No pages exist for ITR-5 to ITR-7, nor without a form: say so instead of failing silently.
      void this.dialogs.popup({ contentKey: 'common.labels.form_not_served_notice', typeOfPopUp: 'OK' }, '40%');
      return;
    }
    this.router.navigateByUrl(formRoute(this.root.routingAy, this.form, 'fo-filing-status-questionnaire'));
  }

  back(): void {
    if (isServedForm(this.form) || !this.form) this.router.navigateByUrl(sharedRoute(this.root.routingAy, 'fo-select-itr-form'));
    else this.router.navigateByUrl(`${yearRoute(this.root.routingAy)}/fo-prefilled-data-display`);
  }

  /** The documents help reads its tab from the common functions, so it is set first. */
  openDocumentsHelp(tab: number): void {
    this.common.setSelectedTabIndex(tab);
    void this.dialogs.documentsHelp();
  }

  openFaq(which: FaqId): void {
    void this.dialogs.faq(which);
  }

  openHelp(): Promise<void> {
    return this.openOutsideOrSay(portalHelpUrl(this.shared.getEnvironment()?.foPortal));
  }

  openVerificationNotice(): Promise<void> {
    return this.openOutsideOrSay(verificationNotificationUrl(this.shared.getEnvironment()?.taxInfoSite));
  }

  private async openOutsideOrSay(url: string): Promise<void> {
    const refused = await openOutside(url);
    if (refused) this.dialogs.toast(refused, 'error');
  }
}
