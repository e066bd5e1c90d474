// The ITR-1 return summary: one row per tile, opened in order as tiles are
// confirmed, with the completion figure and the way on to verification.
import { Component, OnInit, inject } from '@angular/core';
import { Title } from '@angular/platform-browser';
import { Itr1RegistrationService } from '../registration/itr1-registration.service';
import { allTiles, removeUpdatedReturnTiles } from 'orvane-shared/lib/screens/dashboard-model';
import { SummaryDashboardBase } from 'orvane-shared/lib/screens/ui/summary-dashboard-base';

export { RETURN_SECTION_ID } from 'orvane-shared/lib/screens/ui/summary-dashboard-base';

@Component({
  selector: 'lib-schedules-summary-dashboard',
  standalone: false,
  styles: [
    `.symbol { min-width: 4rem; height: 3rem; display: inline-flex; align-items: center; justify-content: center; border-radius: 1.5rem; background: var(--badge-bg); color: var(--badge-text); font-weight: bold; }
     .progress-picture { flex: none; }`,
  ],
  template: `
    <section id="itr1-summary" class="container py-3">
      <a href="#" id="skip-link" class="visually-hidden-focusable" (click)="$event.preventDefault()">{{ 'itr1.screens.skip' | translate }}</a>
      <h2>{{ 'itr1.screens.validate_prefilled' | translate }}</h2>
      <p class="prefill-text">{{ 'itr1.screens.prefill_text' | translate }}</p>
      @if (updatedReturn) {
        <div id="updated-return-notice" class="alert alert-warning" role="alert">{{ 'itr1.screens.updated_return_not_supported' | translate }}</div>
      }
      <h3>{{ 'common.headers.schedules_summary' | translate }}</h3>
      @if (progress; as p) {
        <div id="progress-figure" class="d-flex align-items-center gap-2">
          <img class="progress-picture" [src]="picture(p.picture)" alt="" width="48" height="48" />
          <span class="progress-text">{{ p.text }}</span>
        </div>
      }
      <div class="tiles">
        @for (tile of tiles; track tile.SeqId) {
          <div class="tile-row card p-2 my-2 d-flex flex-row gap-3 align-items-center"
            [id]="'tile-' + tile.RoutePath"
            [class.tile-disabled]="!available(tile)"
            [class.tile-confirmed]="tile.isConfirmed"
            [attr.aria-disabled]="!available(tile)"
            [attr.tabindex]="available(tile) ? 0 : -1"
            [style.opacity]="available(tile) ? 1 : 0.75"
            [style.pointer-events]="available(tile) ? 'auto' : 'none'"
            (click)="open(tile)" (keyup.enter)="open(tile)">
            <span class="symbol" aria-hidden="true" [title]="tileIcon(tile.RoutePath)">{{ tile.symbolText }}</span>
            <div class="flex-grow-1">
              <div class="tile-label">
                {{ 'itr1.form.labels.' + tile.RoutePath | translate }}
                @if (tile.isMandatory) { <span class="mandatory">{{ 'itr1.screens.mandatory' | translate }}</span> }
                @if (tile.isConfirmed) { <span class="confirmed-mark" aria-label="confirmed">✔</span> }
              </div>
              <div class="tile-note small">{{ 'itr1.form.notes.' + tile.RoutePath | translate }}</div>
              @if (!available(tile)) { <div class="tile-why small fst-italic" [id]="'tile-' + tile.RoutePath + '-why'">{{ closedReason | translate }}</div> }
            </div>
            <span class="tile-value">{{ value(tile) }}</span>
            <span class="tile-action">{{ (tile.isConfirmed ? 'itr1.screens.modify' : 'itr1.screens.confirm_prompt') | translate }}</span>
            <span class="material-icons tile-arrow" aria-hidden="true">chevron_right</span>
          </div>
        }
      </div>
      <div class="d-flex gap-2 mt-3">
        <button type="button" id="summary-back" class="btn btn-outline-primary" (click)="back()">{{ 'common.buttons.back' | translate }}</button>
        @if (!validationSuccessful) {
          <button type="button" id="go-to-validation" class="btn btn-outline-primary" (click)="goToValidation()">{{ 'itr1.screens.go_to_validation' | translate }}</button>
        }
        <button type="button" id="proceed-to-verification" class="btn btn-primary" [disabled]="!complete" (click)="proceed()">
          {{ 'itr1.screens.proceed_to_verification' | translate }}
        </button>
      </div>
    </section>`,
})
export class SchedulesSummaryDashboardComponent extends SummaryDashboardBase implements OnInit {
  private readonly title = inject(Title);
  protected readonly registration = inject(Itr1RegistrationService);

  ngOnInit(): void {
    void this.registration.loadLookups().then(() => this.enter());
  }

  /** Registration (once per hand-over), then the listed tiles. */
  enter(): void {
    this.registration.enter('summary');
    this.title.setTitle('ITR1 Summary Dashboard');
    const catalogue = this.root.selectedSchedulesDataITR1 ?? [];
    // Updated returns are refused: their parts do not exist in this form.
    removeUpdatedReturnTiles(catalogue);
    this.readUpdatedReturn();
    if (this.root.freshFiling) {
      this.root.freshFiling = false;
      if (this.root.modeOfDataImport === 'import_prefill' || this.root.modeOfDataImport === 'download_prefill') {
        void this.dialogs?.popup({ contentKey: 'itr1.screens.prefill_text', typeOfPopUp: 'OK' }, '500px');
      }
    }
    this.tiles = allTiles(catalogue);
    this.validationSuccessful = this.root.validationSuccessful !== false;
    this.resetFocus();
  }

  protected employmentNotice(): void {
    void this.dialogs?.popup({ contentKey: 'itr1.screens.employment_not_applicable', typeOfPopUp: 'OK' }, '500px');
  }
}
