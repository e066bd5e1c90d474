// The ITR-3 return summary: the engine's summary of the chosen schedules;
// an updated return (section 139(8A)), which this form has no fields for,
// gets a notice instead of a way on.
import { Component, inject } from '@angular/core';
import { JSONService } from 'orvane-shared/lib/engine/services/json.service';

export const UPDATED_RETURN_SECTION = 21;

@Component({
  selector: 'lib-schedules-summary-dashboard',
  standalone: false,
  template: `
    @if (updatedReturn) {
      <div id="updated-return-notice" class="alert alert-warning m-3" role="alert">{{ 'itr3.screens.updated_return_not_supported' | translate }}</div>
    }
    <lib-schedules-summary [selectedItr]="'ITR3'" />`,
})
export class SchedulesSummaryDashboardComponent {
  private readonly json = inject(JSONService);

  get updatedReturn(): boolean {
    return Number(this.json.getRawDataByKey('PartA_GEN1.FilingStatus.ReturnFileSec')) === UPDATED_RETURN_SECTION;
  }
}
