import { Component, OnInit, inject } from '@angular/core';
import { Router } from '@angular/router';
import { RootService } from '../root/root.service';
import { MAIN_STATUSES, OTHER_STATUSES, canProceedWithStatus, preselectedStatus, rewritePrefillCapacity } from './status-form';
import { sharedRoute, yearRoute } from './flow-nav';

// The taxpayer's status for a filing that starts from pre-filled data.
@Component({
  selector: 'lib-select-status',
  standalone: false,
  template: `
    <section class="flow-page select-status" aria-labelledby="select-status-title">
      <h1 id="select-status-title">{{ 'common.labels.select_status_heading' | translate }}</h1>
      @if (preselected) {
        <p>{{ 'common.labels.select_status_note1' | translate }}</p>
        <p>{{ 'common.labels.select_status_note2' | translate }}</p>
      } @else {
        <p id="status-none-preselected">{{ 'common.labels.select_status_none' | translate }}</p>
      }
      <div role="radiogroup" class="status-choices">
        @for (s of main; track s.code) {
          <label class="status-choice">
            <input type="radio" name="status" [id]="'status-' + s.code" [value]="s.code" [checked]="chosen === s.code" (change)="choose(s.code)" />
            {{ s.label | translate }}
          </label>
        }
      </div>
      @if (chosen === 'O') {
        <div role="radiogroup" class="status-others">
          @for (s of others; track s.code) {
            <label class="status-choice">
              <input type="radio" name="status-other" [id]="'status-other-' + s.code" [value]="s.code" [checked]="other === s.code" (change)="other = s.code" />
              {{ s.label | translate }}
            </label>
          }
        </div>
      }
      <div class="flow-buttons">
        <button type="button" class="btn btn-outline-primary" id="status-back" (click)="back()">{{ 'common.buttons.back' | translate }}</button>
        <button type="button" class="btn btn-primary" id="status-proceed" [disabled]="!canProceed" (click)="proceed()">{{ 'common.buttons.proceed' | translate }}</button>
      </div>
    </section>
  `,
})
export class SelectStatusComponent implements OnInit {
  private readonly root = inject(RootService);
  private readonly router = inject(Router);
  readonly main = MAIN_STATUSES;
  readonly others = OTHER_STATUSES;
  chosen = '';
  other = '';
  /** Whether the pre-filled data named a status (the page says so only then). */
  preselected = false;

  ngOnInit(): void {
    this.root.importedPrefillStr = rewritePrefillCapacity(this.root.importedPrefillStr, this.root.selectedITR);
    this.chosen = preselectedStatus(this.root.importedPrefillStr);
    this.preselected = this.chosen !== '';
  }

  get canProceed(): boolean {
    return canProceedWithStatus(this.chosen, this.other);
  }

  choose(code: string): void {
    this.chosen = code;
  }

  proceed(): void {
    if (!this.canProceed) return;
    this.root.selectedStatus = this.chosen === 'O' ? this.other : this.chosen;
    this.router.navigateByUrl(sharedRoute(this.root.routingAy, 'fo-select-itr-form'));
  }

  back(): void {
    const page = this.root.usingSavedDraft === true ? 'fo-file-itr-return-home' : 'fo-prefilled-data-display';
    this.router.navigateByUrl(`${yearRoute(this.root.routingAy)}/${page}`);
  }
}
