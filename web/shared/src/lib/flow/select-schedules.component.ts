import { Component, OnInit, inject } from '@angular/core';
import { Router } from '@angular/router';
import { RootService } from '../root/root.service';
import { ScheduleCategory, ScheduleTile } from '../root/schedule-catalogue';
import { JSONService } from '../engine/services/json.service';
import { ScreenDialogsService } from '../screens/ui/screen-dialogs.service';
import { filterSchedule } from '../engine/pipes';
import { clickTile, firstCategoryIndex, selectOnEntry, toggleSelectAll } from './schedule-selection';
import { catalogueOf } from './catalogue';
import { holdsOwnEntry } from './schedule-entries';
import { selectionOwner, type OwnsValue } from '../engine/formula-owner';
import { formRoute, sharedRoute, yearRoute } from './flow-nav';

// The choice of the schedules that apply, tab by tab.
@Component({
  selector: 'lib-select-schedules',
  standalone: false,
  styleUrl: './schedule-rows.scss',
  template: `
    <section class="flow-page select-schedules" aria-labelledby="select-schedules-title">
      <h1 id="select-schedules-title">{{ 'common.labels.select_schedule' | translate }}</h1>
      <p>{{ 'common.labels.select_schedule_applicable' | translate }} {{ 'common.labels.mandatory_preselected' | translate }}</p>
      <input type="search" class="form-control" id="schedule-search" [placeholder]="'common.labels.search_schedule' | translate"
             [value]="search" (input)="search = $any($event.target).value" />
      <p id="schedules-count">{{ 'common.labels.schedules_are_selected' | translate: { numOfSch: total } }}</p>
      <div role="tablist" class="schedule-tabs">
        @for (c of catalogue; track $index; let i = $index) {
          <button type="button" role="tab" class="schedule-tab" [id]="'schedule-tab-' + i" [attr.aria-selected]="i === active"
                  [attr.tabindex]="i === active ? 0 : -1" (click)="active = i" (keydown)="tabKey($event, i)">
            {{ categoryLabel(c) | translate }}
            @if (c.TotalSelected > 0) { <span class="badge">{{ c.TotalSelected }}</span> }
          </button>
        }
      </div>
      <p class="note"><strong>{{ 'common.labels.note_prefix' | translate }}</strong>{{ 'common.labels.select_one_income' | translate }}</p>
      @if (category; as c) {
        <div role="tabpanel">
          <label><input type="checkbox" id="schedule-select-all" [checked]="c.selectAllFlag" (change)="selectAll()" />
            {{ categoryLabel(c) | translate }}</label>
          <button type="button" class="btn btn-link" id="schedule-learn-more" [attr.aria-expanded]="showTiles" (click)="showTiles = !showTiles">
            {{ (showTiles ? 'common.labels.hide' : 'common.labels.learn_more') | translate }}
          </button>
          @if (showTiles) {
            @for (t of tiles; track t.scheduleId) {
              <div class="schedule-tile" [class.selected]="t.isSelected" tabindex="0" (click)="click(t)"
                   (keydown.enter)="click(t)" (keydown.space)="$event.preventDefault(); click(t)">
                <input type="checkbox" [id]="'select-' + t.symbolText" [checked]="t.isSelected" tabindex="-1" (click)="$event.preventDefault()" />
                <span class="schedule-code">{{ t.symbolText }}</span>
                <div class="tile-text">
                  <span class="tile-label">{{ form.toLowerCase() + '.form.labels.' + t.RoutePath | translate }}
                    @if (t.isMandatory) { <span class="mandatory">{{ 'common.labels.mandatory_mark' | translate }}</span> }</span>
                  <span class="tile-note">{{ form.toLowerCase() + '.form.notes.' + t.RoutePath | translate }}</span>
                  @if (t.isMandatory) { <span class="tile-why" [id]="'select-' + t.symbolText + '-why'">{{ 'common.labels.schedule_always_filed' | translate }}</span> }
                </div>
              </div>
            }
          }
        </div>
      }
      <div class="flow-buttons">
        <button type="button" class="btn btn-outline-primary" id="schedules-back" (click)="back()">{{ 'common.buttons.back' | translate }}</button>
        <button type="button" class="btn btn-primary" id="schedules-continue" (click)="continue()">{{ 'common.buttons.continue' | translate }}</button>
      </div>
    </section>
  `,
})
export class SelectSchedulesComponent implements OnInit {
  private readonly root = inject(RootService);
  private readonly router = inject(Router);
  private readonly json = inject(JSONService);
  private readonly dialogs = inject(ScreenDialogsService);
  form = '';
  catalogue: ScheduleCategory[] = [];
  active = 0;
  total = 0;
  search = '';
  showTiles = true;

  ngOnInit(): void {
    this.form = String(this.root.selectedITR ?? '');
    this.catalogue = catalogueOf(this.root, this.form);
    const node = (this.json.internalJson as any)?.ITR?.[this.form];
    // The owner is built only when a schedule is asked about (a resumed selection asks none).
    let owns: OwnsValue | undefined;
    this.total = selectOnEntry(this.catalogue, !!node && typeof node === 'object', this.root.selectionResumed === true,
      (id) => holdsOwnEntry(this.json.getRawDataByKey(id), id, (owns ??= selectionOwner(this.json.engine))));
    this.active = firstCategoryIndex(this.catalogue);
    const c = this.catalogue[this.active];
    if (c && c.child?.length && c.child.every((t) => t.isSelected)) c.selectAllFlag = true;
    this.root.SchedulesSelected = this.total;
  }

  categoryLabel(c: ScheduleCategory): string {
    return `common.labels.${c.CategoryName}`;
  }

  get category(): ScheduleCategory | undefined {
    return this.catalogue[this.active];
  }

  get tiles(): ScheduleTile[] {
    return filterSchedule(this.category?.child ?? [], this.search) ?? [];
  }

  click(t: ScheduleTile): void {
    this.total = this.root.SchedulesSelected = clickTile(this.form, this.catalogue, this.active, t);
  }

  selectAll(): void {
    this.total = this.root.SchedulesSelected = toggleSelectAll(this.catalogue, this.active);
  }

  tabKey(e: KeyboardEvent, i: number): void {
    const n = this.catalogue.length;
    if (e.key === 'ArrowDown' || e.key === 'ArrowUp') {
      e.preventDefault();
      const next = (i + (e.key === 'ArrowDown' ? 1 : n - 1)) % n;
      (document.getElementById(`schedule-tab-${next}`) as HTMLElement | null)?.focus();
    } else if (e.key === 'Enter' || e.key === ' ') {
      e.preventDefault();
      this.active = i;
    }
  }

  continue(): void {
    const loader = this.dialogs.loader();
    const to = this.form === 'ITR2' || this.form === 'ITR3'
      ? sharedRoute(this.root.routingAy, 'fo-proceed')
      : formRoute(this.root.routingAy, this.form, 'fo-schedules-summary');
    this.router.navigateByUrl(to).finally(() => loader.close());
  }

  back(): void {
    const y = yearRoute(this.root.routingAy);
    if (this.root.usingSavedDraft === true) this.router.navigateByUrl(`${y}/fo-file-itr-return-home`);
    else if (this.root.modeOfDataImport === 'import_json') this.router.navigateByUrl(`${y}/fo-upload-itr-json`);
    else if (/^ITR[1-4]$/.test(this.form)) this.router.navigateByUrl(formRoute(this.root.routingAy, this.form, 'fo-filing-status-questionnaire'));
    else this.router.navigateByUrl(sharedRoute(this.root.routingAy, 'fo-lets-get-started'));
  }
}
