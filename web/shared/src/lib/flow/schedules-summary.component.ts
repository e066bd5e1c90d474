import { Component, Input, OnInit, inject } from '@angular/core';
import { Router } from '@angular/router';
import { RootService } from '../root/root.service';
import { OrvaneSharedService } from '../root/orvane-shared.service';
import { ScheduleTile } from '../root/schedule-catalogue';
import { JSONService } from '../engine/services/json.service';
import { MapService } from '../engine/services/map.service';
import { ScreenDialogsService } from '../screens/ui/screen-dialogs.service';
import { completionRatio, hasRoutableTile, isTileAvailable, progressKey, summaryTiles, tileNotice } from './schedule-selection';
import { catalogueOf, engineTileRules } from './catalogue';
import { formRoute, sharedRoute } from './flow-nav';

// The return summary of ITR-2 and ITR-3: the chosen schedules and how far they are confirmed.
@Component({
  selector: 'lib-schedules-summary',
  standalone: false,
  styleUrl: './schedule-rows.scss',
  template: `
    <section class="flow-page schedules-summary" aria-labelledby="summary-title">
      <h1 id="summary-title">{{ 'common.labels.return_summary' | translate }}</h1>
      @if (progress) { <p class="progress-figure" id="summary-progress">{{ progress | translate }}</p> }
      @if (testEnvironment) {
        <label>{{ 'common.labels.system_date' | translate }}
          <input type="date" id="summary-system-date" [value]="systemDate" (change)="setSystemDate($any($event.target).value)" />
        </label>
      }
      @for (t of rows; track t.scheduleId) {
        <div class="summary-row schedule-row" [class.greyed]="!available(t)" [class.confirmed]="t.isConfirmed && available(t)" [id]="'summary-' + t.RoutePath"
             [attr.aria-disabled]="!available(t)">
          <span class="schedule-code">{{ t.symbolText }}</span>
          <div class="tile-text">
            <span class="tile-label">{{ formKey + '.form.labels.' + t.RoutePath | translate }}
              @if (t.isMandatory) { <span class="mandatory">{{ 'common.labels.mandatory_mark' | translate }}</span> }</span>
            <span class="tile-note">{{ formKey + '.form.notes.' + t.RoutePath | translate }}</span>
            @if (!available(t)) {
              <span class="tile-why" [id]="'summary-' + t.RoutePath + '-why'">{{ 'common.labels.schedule_not_open' | translate }}</span>
            }
          </div>
          @if (available(t)) {
            <!-- The state in words and a sign, not by colour alone. -->
            <span class="tile-state" [id]="'summary-' + t.RoutePath + '-state'">
              <span aria-hidden="true">{{ t.isConfirmed ? '✔' : '○' }}</span>
              {{ (t.isConfirmed ? 'common.labels.schedule_confirmed' : 'common.labels.schedule_not_confirmed') | translate }}
            </span>
          }
          <button type="button" class="btn btn-link" [disabled]="!available(t)" (click)="open(t)">
            {{ (t.isConfirmed && available(t) ? 'common.labels.modify_if_required' : 'common.labels.provide_confirmation') | translate }}
          </button>
        </div>
      }
      <div class="flow-buttons">
        <button type="button" class="btn btn-outline-primary" id="summary-back" (click)="toSelection()">{{ 'common.buttons.back' | translate }}</button>
        <button type="button" class="btn btn-outline-primary" id="summary-add-more" (click)="toSelection()">{{ 'common.labels.add_more_schedules' | translate }}</button>
        @if (!root.validationSuccessful) {
          <button type="button" class="btn btn-outline-primary" id="summary-validation" (click)="toValidation()">{{ 'common.labels.go_to_validation' | translate }}</button>
        }
        <button type="button" class="btn btn-primary" id="summary-proceed" [disabled]="completionBlocked" (click)="proceed()">{{ 'common.labels.proceed_to_verification' | translate }}</button>
      </div>
    </section>
  `,
})
export class SchedulesSummaryComponent implements OnInit {
  @Input() selectedItr = '';
  /** Set by a form whose return cannot be completed here (an updated return). */
  @Input() completionBlocked = false;
  readonly root = inject(RootService);
  private readonly router = inject(Router);
  private readonly json = inject(JSONService);
  private readonly map = inject(MapService);
  private readonly dialogs = inject(ScreenDialogsService);
  private readonly env = inject(OrvaneSharedService).getEnvironment() ?? {};
  rows: ScheduleTile[] = [];
  private readonly rules = engineTileRules();

  get form(): string {
    return this.selectedItr || String(this.root.selectedITR ?? '');
  }

  get formKey(): string {
    return this.form.toLowerCase();
  }

  get testEnvironment(): boolean {
    return !!(this.env.sit || this.env.uat);
  }

  get systemDate(): string {
    return String(JSONService.globalVariables.get('systemDate') ?? '');
  }

  ngOnInit(): void {
    const catalogue = catalogueOf(this.root, this.form);
    if (!hasRoutableTile(catalogue)) {
      this.toSelection();
      return;
    }
    if (this.root.freshFiling === true) {
      this.root.freshFiling = false;
      void this.dialogs.popup({ contentKey: 'common.labels.prefill_disclaimer', typeOfPopUp: 'OK' }, '500px');
    }
    this.rows = summaryTiles(catalogue);
  }

  get progress(): string {
    return progressKey(completionRatio(catalogueOf(this.root, this.form), this.rules));
  }

  available(t: ScheduleTile): boolean {
    return isTileAvailable(t, this.rules);
  }

  setSystemDate(d: string): void {
    if (d) JSONService.globalVariables.set('systemDate', d);
  }

  open(t: ScheduleTile): void {
    if (!this.available(t)) return;
    const url = formRoute(this.root.routingAy, this.form, t.RoutePath);
    MapService.breadCrumbs.push(url);
    this.router.navigateByUrl(url);
    const section = this.json.getRawDataByKey('PartA_GEN1.FilingStatus.ReturnFileSec');
    const natures = this.json.getRawDataByKey('PartA_GEN2.NatOfBus.NatureOfBusiness');
    const has00001 = Array.isArray(natures) && natures.some((n: any) => n?.Code === '00001');
    const notice = tileNotice(this.form, t.RoutePath, section, has00001);
    if (notice) {
      setTimeout(() => {
        void this.dialogs.popup({ contentKey: notice.key, typeOfPopUp: 'OK', showWarning: notice.warning }, '40%');
      }, 10);
    }
  }

  toSelection(): void {
    this.router.navigateByUrl(formRoute(this.root.routingAy, this.form, 'fo-select-schedules'));
  }

  toValidation(): void {
    this.router.navigateByUrl(sharedRoute(this.root.routingAy, 'fo-internal-validation'));
  }

  proceed(): void {
    if (this.completionBlocked) return;
    const loader = this.dialogs.loader();
    this.map.triggerAllFormulae();
    this.router.navigateByUrl(sharedRoute(this.root.routingAy, 'fo-preview-submit-form')).finally(() => loader.close());
  }
}
