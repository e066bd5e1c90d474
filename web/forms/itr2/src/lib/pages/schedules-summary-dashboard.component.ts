// The ITR-2 return summary: the engine's summary of the chosen schedules.
import { Component } from '@angular/core';

@Component({
  selector: 'lib-schedules-summary-dashboard',
  standalone: false,
  template: `<lib-schedules-summary selectedItr="ITR2" />`,
})
export class SchedulesSummaryDashboardComponent {}
