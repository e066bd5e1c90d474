// The ITR-4 return summary: one row per tile, opened in order as tiles are
// confirmed, with the completion figure and the way on to verification.
import { Component, OnInit, inject } from '@angular/core';
import { Title } from '@angular/platform-browser';
import { allTiles, removeUpdatedReturnTiles } from 'orvane-shared/lib/screens/dashboard-model';
import { SummaryDashboardBase } from 'orvane-shared/lib/screens/ui/summary-dashboard-base';
import { Itr4RegistrationService } from '../registration/itr4-registration.service';
import { JSONService } from 'orvane-shared/lib/engine/services/json.service';
import { wasPrefilled } from 'orvane-shared/lib/form-kit/prefilled-parts';
import { SALARY_HEAD } from '../rules/prefill-notices.rules';

/** Caption keys of the progress pictures. */
const PROGRESS_KEYS: Record<string, string> = {
  s_get_started: 'common.addn_text.get_started',
  s_keep_going: 'common.addn_text.its_good_keep_going',
  s_almost_there: 'common.addn_text.you_are_almost_there',
  s_done: 'common.addn_text.you_are_done',
};

const OWN_ICONS: Record<string, string> = { disclosure_exempt_income: 'visibility', ltcg112a: 'show_chart' };

@Component({
  selector: 'lib-schedules-summary-dashboard',
  standalone: false,
  styles: [
    `.symbol { min-width: 4rem; height: 3rem; display: inline-flex; align-items: center; justify-content: center; border-radius: 1.5rem; background: var(--badge-bg); color: var(--badge-text); font-weight: bold; }
     .progress-picture { flex: none; }
     #go-to-validation { position: fixed; left: 88.5%; top: 50%; transform: translateY(-50%); padding-left: 2.5rem; }`,
  ],
  template: `
    <section id="itr4-summary" class="container py-3">
      <a href="#" id="skip-link" class="visually-hidden-focusable" (click)="$event.preventDefault()">{{ 'itr4.screens.skip' | translate }}</a>
      @if (refusal) {
        <div id="return-refused" class="alert alert-danger" role="alert">{{ refusal | translate }}</div>
      } @else {
        <h2>{{ "common.headers.let's_validate" | translate }}</h2>
        <p class="prefill-text">{{ "common.addn_text.Let's_validate_text" | translate }}</p>
        @if (updatedReturn) {
          <div id="updated-return-notice" class="alert alert-warning" role="alert">{{ 'itr4.screens.updated_return_not_supported' | translate }}</div>
        }
        <div class="d-flex align-items-center gap-3">
          <h3>{{ 'common.headers.schedules_summary' | translate }}</h3>
          @if (progress; as p) {
            <div id="progress-figure" class="d-flex align-items-center gap-2">
              <img class="progress-picture" [src]="picture(p.picture)" alt="" width="48" height="48" />
              <span class="progress-text">{{ progressKey(p.picture) | translate }}</span>
            </div>
          }
        </div>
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
                  {{ 'itr4.form.labels.' + tile.RoutePath | translate }}
                  @if (tile.isMandatory) { <span class="mandatory">{{ 'common.labels.mandatory_schedule' | translate }}</span> }
                  @if (tile.isConfirmed) { <span class="confirmed-mark" aria-label="confirmed">✔</span> }
                </div>
                <div class="tile-note small">{{ 'itr4.form.notes.' + tile.RoutePath | translate }}</div>
              @if (!available(tile)) { <div class="tile-why small fst-italic" [id]="'tile-' + tile.RoutePath + '-why'">{{ closedReason | translate }}</div> }
              </div>
              <span class="tile-value">{{ value(tile) }}</span>
              <!-- The state in words, not by the tick alone: what the tile asks of the filer. -->
              <span class="tile-state">{{ (tile.isConfirmed ? 'common.addn_text.modify_if_reqd' : 'common.labels.provide_your_confirmation') | translate }}</span>
              <span class="material-icons tile-arrow" aria-hidden="true">chevron_right</span>
            </div>
          }
        </div>
      }
      <div class="d-flex gap-2 mt-3">
        <button type="button" id="proceed-to-verification" class="btn btn-primary" [disabled]="!complete" (click)="proceed()">
          {{ 'common.buttons.proceed_to_ver' | translate }}
        </button>
        <button type="button" id="summary-back" class="btn btn-outline-primary" (click)="back()">{{ 'common.buttons.back' | translate }}</button>
        @if (!validationSuccessful && !refusal) {
          <button type="button" id="go-to-validation" class="btn btn-outline-warning" (click)="goToValidation()">
            <img src="assets/orvane-live-26/warningIcon.svg" alt="" aria-hidden="true" width="20" height="20" />{{ 'common.buttons.go_to_validation' | translate }}</button>
        }
      </div>
    </section>`,
})
export class SchedulesSummaryDashboardComponent extends SummaryDashboardBase implements OnInit {
  private readonly title = inject(Title);
  protected readonly registration = inject(Itr4RegistrationService);
  /** The refusal of a stored return that cannot be opened ("" when it was taken). */
  refusal = '';

  ngOnInit(): void {
    void this.registration.loadLookups().then(() => this.enter());
  }

  /** Registration (entry b, once per hand-over), then the listed tiles. */
  enter(): void {
    this.title.setTitle('ITR4 Summary Dashboard');
    if (this.registration.enter('summary').refusal !== '') {
      this.refusal = this.registration.lastRefusal;
      this.tiles = [];
      return;
    }
    this.refusal = '';
    const catalogue = this.registration.catalogue;
    // Updated returns are not prepared: their tiles are never offered.
    removeUpdatedReturnTiles(catalogue);
    this.readUpdatedReturn();
    if (this.root.freshFiling) {
      this.root.freshFiling = false;
      void this.dialogs?.popup({ contentKey: 'common.notes.disclaimer_dialog_note1', typeOfPopUp: 'OK' }, '500px');
    }
    this.tiles = allTiles(catalogue);
    this.validationSuccessful = this.root.validationSuccessful !== false;
    this.resetFocus();
  }

  override get complete(): boolean {
    return !this.refusal && super.complete;
  }

  override tileIcon(route: string): string {
    return OWN_ICONS[route] ?? super.tileIcon(route);
  }

  progressKey(picture: string): string {
    return PROGRESS_KEYS[picture] ?? '';
  }

  /**
   * The filer who chose "Not Applicable" was told so on Part A General; the notice stands again here
   * only while the pre-fill brought salary figures that the choice now greys off.
   */
  protected employmentNotice(): void {
    if (!wasPrefilled(JSONService.engine.globalVariables, SALARY_HEAD)) return;
    void this.dialogs?.employmentNotApplicable();
  }
}
