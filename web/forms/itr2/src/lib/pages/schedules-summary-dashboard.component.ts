// The ITR-2 return summary: the engine's summary of the chosen schedules. An
// updated return cannot be completed here; Part A stays open so its section
// can be changed.
import { Component } from '@angular/core';
import { JSONService } from 'orvane-shared/lib/engine/services/json.service';
import { RETURN_SECTION } from '../screens/itr2-screens';

export const UPDATED_RETURN_SECTION = 21;

@Component({
  selector: 'lib-schedules-summary-dashboard',
  standalone: false,
  template: `
    @if (updatedReturn) {
      <div id="updated-return-notice" class="alert alert-warning" role="alert">{{ 'itr2.screens.updated_return_not_supported' | translate }}</div>
    }
    <lib-schedules-summary selectedItr="ITR2" [completionBlocked]="updatedReturn" />`,
})
export class SchedulesSummaryDashboardComponent {
  get updatedReturn(): boolean {
    return Number(JSONService.engine.record.getJsonDataByKey(RETURN_SECTION)) === UPDATED_RETURN_SECTION;
  }
}
