// The return summary every section-path form shows: the tiles of its
// catalogue opened one by one as they are confirmed, the figure of each, the
// progress picture, and the ways back, on to verification and to the
// whole-return check. A form's page gives its registration and templates.
import { Directive, inject } from '@angular/core';
import { Router } from '@angular/router';
import { JSONService } from '../../engine/services/json.service';
import { MapService } from '../../engine/services/map.service';
import type { ScheduleCategory, ScheduleTile } from '../../root/schedule-catalogue';
import type { RootService } from '../../root/root.service';
import { ScreenDialogsService } from './screen-dialogs.service';
import { completionRatio, isTileOpen, pictureUrl, progressOf, PROGRESS_ICONS, TILE_ICONS, tileValue } from '../dashboard-model';

/** The section of filing; 21 is an updated return, which these forms do not prepare. */
export const RETURN_SECTION_ID = 'Personal_Information.FilingStatus.ReturnFileSec';
export const UPDATED_RETURN_SECTION = 21;

/** What the page needs of the form's registration service. */
export interface SummaryRegistration {
  readonly root: RootService;
  readonly catalogue: ScheduleCategory[];
  /** "/foreturns-ay26/fo-orvane-formN". */
  readonly formBase: string;
}

@Directive()
export abstract class SummaryDashboardBase {
  protected abstract readonly registration: SummaryRegistration;
  protected readonly router = inject(Router);
  protected readonly dialogs = inject(ScreenDialogsService, { optional: true });

  tiles: ScheduleTile[] = [];
  validationSuccessful = true;
  updatedReturn = false;

  protected get root(): RootService {
    return this.registration.root;
  }

  /** Reads the section of filing: an updated return opens only its personal-information tile. */
  protected readUpdatedReturn(): void {
    this.updatedReturn = Number(JSONService.engine.record.getJsonDataByKey(RETURN_SECTION_ID)) === UPDATED_RETURN_SECTION;
  }

  /** The notice shown over the gross-total-income page when the nature of employment is "NA". */
  protected abstract employmentNotice(): void;

  get ratio(): number {
    return completionRatio(this.registration.catalogue ?? []);
  }

  get complete(): boolean {
    return this.ratio === 1 && !this.updatedReturn;
  }

  get progress() {
    return progressOf(this.ratio);
  }

  /** The icon of a tile (a form adds its own tiles' icons by overriding this). */
  tileIcon(route: string): string {
    return TILE_ICONS[route] ?? 'description';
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

  /** Why a row is greyed: an updated return opens only the row of its section; the others open one by one. */
  get closedReason(): string {
    return this.updatedReturn ? 'common.labels.schedule_closed_updated_return' : 'common.labels.schedule_opens_in_order';
  }

  value(tile: ScheduleTile): string {
    return tileValue(tile, tile.jsonTag ? JSONService.engine.record.getJsonDataByKey(tile.jsonTag) : '');
  }

  protected get base(): string {
    return `/foreturns-ay${this.root.routingAy || '26'}`;
  }

  open(tile: ScheduleTile): void {
    if (!this.available(tile)) return;
    const url = `${this.registration.formBase}/${tile.RoutePath}`;
    MapService.breadCrumbs.push(url);
    void this.router.navigateByUrl(url);
    if (tile.RoutePath === 'gross_total_income' && JSONService.engine.record.getJsonDataByKey('Personal_Information.EmployerCategory') === 'NA') {
      this.employmentNotice();
    }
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

  /** Takes the focus to the skip link and away again, so that a screen reader starts at the top. */
  protected resetFocus(): void {
    setTimeout(() => {
      const link = document.getElementById('skip-link');
      link?.focus();
      link?.blur();
    });
  }
}
