import { Component, OnInit, inject } from '@angular/core';
import { Router } from '@angular/router';
import { OrvaneUtilService } from '../root/util.service';
import { RootService } from '../root/root.service';
import { ScreenDialogsService } from '../screens/ui/screen-dialogs.service';
import { CapitalGainsRow, capitalGainsRows, formsOfferedFor, hasInfoCode, parsePrefill, statusAfterForm } from './status-form';
import { sharedRoute } from './flow-nav';
import { formDescription } from './form-texts';
import { capitalGainsNotice } from './capital-gains-notice';

// The choice of the return form among those the status is offered.
@Component({
  selector: 'lib-select-itr-form',
  standalone: false,
  template: `
    <section class="flow-page select-itr-form" aria-labelledby="select-form-title">
      <h1 id="select-form-title" class="visually-hidden">{{ 'common.headers.filing_returns_26-27' | translate }}</h1>
      <div class="help-me-select notice">
        <span>{{ 'common.labels.help_me_decide' | translate }}</span>
        <button type="button" class="btn btn-primary" id="help-me-select" (click)="helpMeSelect()">{{ 'common.buttons.proceed' | translate }}</button>
      </div>
      <label for="itr-form-select">{{ 'common.labels.i_know_itr_form' | translate }}</label>
      <select id="itr-form-select" class="form-select" [value]="selection" (change)="select($any($event.target).value)">
        <option value="" disabled [selected]="!selection">{{ 'common.labels.select_itr_form' | translate }}</option>
        @for (f of offered; track f) {
          <option [value]="f" [selected]="selection === f">{{ itrLabel(f) | translate }}</option>
        }
      </select>
      @if (selection) {
        <div class="form-description" id="itr-form-description">
          @for (p of description; track p) {
            <p>{{ p | translate }}</p>
          }
        </div>
      }
      @if (cgRows) {
        <button type="button" class="btn btn-link" id="cg-summary-link" (click)="openCapitalGainsNotice()">{{ 'common.labels.cg_summary_link' | translate }}</button>
      }
      <div class="flow-buttons">
        <button type="button" class="btn btn-outline-primary" id="itr-form-back" (click)="back()">{{ 'common.buttons.back' | translate }}</button>
        @if (selection) {
          <button type="button" class="btn btn-primary" id="itr-form-proceed" (click)="proceed()">
            {{ proceedLabel | translate }}
          </button>
        }
      </div>
    </section>
  `,
  styles: [
    `
      .help-me-select { display: flex; flex-wrap: wrap; align-items: center; gap: 0.75rem 1.25rem; margin-bottom: 1.5rem; }
      .help-me-select span { font-weight: 500; }
    `,
  ],
})
export class SelectItrFormComponent implements OnInit {
  private readonly root = inject(RootService);
  private readonly router = inject(Router);
  private readonly dialogs = inject(ScreenDialogsService);
  offered: string[] = [];
  selection = '';
  cgRows: CapitalGainsRow[] | undefined;

  ngOnInit(): void {
    this.offered = formsOfferedFor(this.root.selectedStatus);
    const current = String(this.root.selectedITR ?? '');
    this.selection = this.offered.includes(current) ? current : '';
    const doc = parsePrefill(this.root.importedPrefillStr);
    if (hasInfoCode(doc)) {
      this.cgRows = capitalGainsRows(doc);
      void this.openCapitalGainsNotice();
    }
  }

  get description(): string[] {
    return formDescription(this.selection);
  }

  itrLabel(form: string): string {
    return `common.labels.itr${form.slice(3)}`;
  }

  get proceedLabel(): string {
    return `common.labels.Proceed With ITR - ${this.selection.slice(3)}`;
  }

  select(form: string): void {
    this.selection = form;
  }

  async openCapitalGainsNotice(): Promise<void> {
    await this.dialogs.generalDisclaimer(capitalGainsNotice(this.cgRows ?? []));
  }

  /** The general disclaimer first; its Continue opens the help-me-select wizard. */
  async helpMeSelect(): Promise<void> {
    await this.dialogs.generalDisclaimer();
  }

  proceed(): void {
    if (!this.selection) return;
    RootService.rootServiceInitialisers = false as any;
    if (this.selection !== this.root.selectedITR) this.root.initiatedMaps = false;
    this.root.selectedITR = this.selection;
    OrvaneUtilService.detectLanguage.next('true');
    this.root.selectedStatus = statusAfterForm(this.selection, this.root.selectedStatus);
    this.router.navigateByUrl(sharedRoute(this.root.routingAy, 'fo-lets-get-started'));
  }

  back(): void {
    this.root.selectedITR = this.selection;
    this.router.navigateByUrl(sharedRoute(this.root.routingAy, 'fo-select-status'));
  }
}
