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
      <aside class="get-started-help">
        <h2>{{ 'common.labels.help' | translate }}</h2>
        <button type="button" class="btn btn-link" id="help-bank-prevalidate" (click)="openHelp()">{{ 'common.labels.how_to_prevalidate_bank' | translate }}</button>
        <button type="button" class="btn btn-link" id="help-view-more" (click)="openHelp()">{{ 'common.labels.view_more' | translate }}</button>
      </aside>
    </section>
  `,
})
export class LetsGetStartedComponent implements OnInit {
  private readonly root = inject(RootService);
  private readonly router = inject(Router);
  private readonly dialogs = inject(ScreenDialogsService);
  private readonly shared = inject(OrvaneSharedService);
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

  async openHelp(): Promise<void> {
    const base = String(this.shared.getEnvironment()?.foPortal ?? '');
    const refused = await openOutside(`${base}/qvz/foportal/help`);
    if (refused) this.dialogs.toast(refused, 'error');
  }
}
