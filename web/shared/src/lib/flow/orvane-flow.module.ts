import { NgModule } from '@angular/core';
import { CommonModule } from '@angular/common';
import { TranslatePipe } from '@ngx-translate/core';
import { OrvaneScreensModule } from '../screens/ui/orvane-screens.module';
import { SelectStatusComponent } from './select-status.component';
import { SelectItrFormComponent } from './select-itr-form.component';
import { WizardsComponent } from './wizards.component';
import { LetsGetStartedComponent } from './lets-get-started.component';
import { FilingStatusQuestionnaireComponent } from './filing-status-questionnaire.component';
import { ReturnFileSecComponent } from './return-file-sec.component';
import { SelectSchedulesComponent } from './select-schedules.component';
import { ProceedComponent } from './proceed.component';
import { SchedulesSummaryComponent } from './schedules-summary.component';

const PAGES = [
  SelectStatusComponent,
  SelectItrFormComponent,
  WizardsComponent,
  LetsGetStartedComponent,
  FilingStatusQuestionnaireComponent,
  ReturnFileSecComponent,
  SelectSchedulesComponent,
  ProceedComponent,
  SchedulesSummaryComponent,
];

// The pages of the filing flow from the status to the return summary; the form
// libraries embed the questionnaire, the selection, the summary and the section choice.
@NgModule({
  declarations: PAGES,
  imports: [CommonModule, TranslatePipe, OrvaneScreensModule],
  exports: PAGES,
})
export class OrvaneFlowModule {}
