// The ITR-4 return summary: one row per tile, opened in order as tiles are
// confirmed, with the completion figure and the way on to verification.
import { Component, OnInit, inject } from '@angular/core';
import { Router } from '@angular/router';
import { Title } from '@angular/platform-browser';
import { JSONService } from '../../../../../shared/src/lib/engine/services/json.service';
import { MapService } from '../../../../../shared/src/lib/engine/services/map.service';
import { ScreenDialogsService } from '../../../../../shared/src/lib/screens/ui/screen-dialogs.service';
import type { ScheduleTile } from '../../../../../shared/src/lib/root/schedule-catalogue';
import {
  allTiles, completionRatio, isTileOpen, pictureUrl, progressOf, PROGRESS_ICONS, removeUpdatedReturnTiles, TILE_ICONS, tileValue,
} from '../../../../../shared/src/lib/screens/dashboard-model';
import { Itr4RegistrationService } from '../registration/itr4-registration.service';

/** The section of filing; 21 is an updated return, which this form does not prepare. */
export const RETURN_SECTION_ID = 'Personal_Information.FilingStatus.ReturnFileSec';
export const UPDATED_RETURN_SECTION = 21;

/** Caption keys of the progress pictures. */
const PROGRESS_KEYS: Record<string, string> = {
  s_get_started: 'common.addn_text.get_started',
  s_keep_going: 'common.addn_text.its_good_keep_going',
  s_almost_there: 'common.addn_text.you_are_almost_there',
  s_done: 'common.addn_text.you_are_done',
};

const ICONS: Record<string, string> = { ...TILE_ICONS, disclosure_exempt_income: 'visibility', ltcg112a: 'show_chart' };

@Component({
  selector: 'lib-schedules-summary-dashboard',
  standalone: false,
  styles: [
    `.symbol { min-width: 4rem; height: 3rem; display: inline-flex; align-items: center; justify-content: center; border-radius: 1.5rem; background: var(--panel-color); color: var(--link-color); font-weight: bold; }
     .progress-icon { font-size: 2.5rem; color: var(--link-color); }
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
              <span class="material-icons progress-icon" aria-hidden="true">{{ progressIcon(p.picture) }}</span>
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
              [style.opacity]="available(tile) ? 1 : 0.5"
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
              </div>
              <span class="tile-value">{{ value(tile) }}</span>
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
export class SchedulesSummaryDashboardComponent implements OnInit {
  private readonly router = inject(Router);
  private readonly title = inject(Title);
  private readonly dialogs = inject(ScreenDialogsService, { optional: true });
  private readonly registration = inject(Itr4RegistrationService);
  private readonly root = this.registration.root;

  tiles: ScheduleTile[] = [];
  validationSuccessful = true;
  updatedReturn = false;
  /** The engine's refusal of a stored return that cannot be opened ("" when it was taken). */
  refusal = '';

  ngOnInit(): void {
    void this.registration.loadLookups().then(() => this.enter());
  }

  /** Registration (entry b, once per hand-over), then the listed tiles. */
  enter(): void {
    this.title.setTitle('ITR4 Summary Dashboard');
    if (!this.registration.enterSummary()) {
      this.refusal = this.registration.lastRefusal;
      this.tiles = [];
      return;
    }
    this.refusal = '';
    const catalogue = this.registration.catalogue;
    // Updated returns are not prepared: their tiles are never offered.
    removeUpdatedReturnTiles(catalogue);
    this.updatedReturn = Number(JSONService.engine.record.getJsonDataByKey(RETURN_SECTION_ID)) === UPDATED_RETURN_SECTION;
    if (this.root.freshFiling) {
      this.root.freshFiling = false;
      void this.dialogs?.popup({ contentKey: 'common.notes.disclaimer_dialog_note1', typeOfPopUp: 'OK' }, '500px');
    }
    this.tiles = allTiles(catalogue);
    this.validationSuccessful = this.root.validationSuccessful !== false;
    setTimeout(() => {
      const link = document.getElementById('skip-link');
      link?.focus();
      link?.blur();
    });
  }

  get ratio(): number {
    return completionRatio(this.registration.catalogue);
  }

  get complete(): boolean {
    return !this.refusal && this.ratio === 1 && !this.updatedReturn;
  }

  get progress() {
    return progressOf(this.ratio);
  }

  progressKey(picture: string): string {
    return PROGRESS_KEYS[picture] ?? '';
  }

  tileIcon(route: string): string {
    return ICONS[route] ?? 'description';
  }

  progressIcon(picture: string): string {
    return PROGRESS_ICONS[picture] ?? 'flag';
  }

  picture(name: string): string {
    return pictureUrl(name, document.body.classList.contains('dark-theme'));
  }

  available(tile: ScheduleTile): boolean {
    return isTileOpen(this.updatedReturn, this.ratio, this.tiles.length, tile);
  }

  value(tile: ScheduleTile): string {
    return tileValue(tile, tile.jsonTag ? JSONService.engine.record.getJsonDataByKey(tile.jsonTag) : '');
  }

  private get base(): string {
    return `/foreturns-ay${this.root.routingAy || '26'}`;
  }

  open(tile: ScheduleTile): void {
    if (!this.available(tile)) return;
    if (tile.RoutePath === 'gross_total_income' && JSONService.engine.record.getJsonDataByKey('Personal_Information.EmployerCategory') === 'NA') {
      void this.dialogs?.employmentNotApplicable();
    }
    const url = `${this.registration.formBase}/${tile.RoutePath}`;
    MapService.breadCrumbs.push(url);
    void this.router.navigateByUrl(url);
  }

  proceed(): void {
    if (!this.complete) return;
    void this.router.navigateByUrl(`${this.registration.formBase}/taxsummarydetails`);
  }

  back(): void {
    if (this.root.usingSavedDraft) void this.router.navigateByUrl(`${this.base}/fo-file-itr-return-home`);
    else if (this.root.modeOfDataImport === 'import_json') void this.router.navigateByUrl(`${this.base}/fo-upload-itr-json`);
    else void this.router.navigateByUrl(`${this.registration.formBase}/fo-filing-status-questionnaire`);
  }

  goToValidation(): void {
    void this.router.navigateByUrl(`${this.base}/fo-orvane-shared/fo-internal-validation`);
  }
}
