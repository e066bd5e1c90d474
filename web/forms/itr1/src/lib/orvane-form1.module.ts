import { Component, NgModule } from '@angular/core';
import { RouterModule } from '@angular/router';
import { OrvaneFlowModule } from 'orvane-shared';
import { Itr1QuestionnairePageComponent } from './itr1-questionnaire-page.component';

// Stands in for the ITR-1 pages until they are built.
@Component({ selector: 'lib-itr1-entry', standalone: false, template: '<div id="itr1-entry"></div>' })
export class Itr1EntryComponent {}

@NgModule({
  declarations: [Itr1EntryComponent, Itr1QuestionnairePageComponent],
  imports: [
    OrvaneFlowModule,
    RouterModule.forChild([
      { path: '', pathMatch: 'full', redirectTo: 'fo-schedules-summary' },
      { path: 'fo-schedules-summary', component: Itr1EntryComponent },
      { path: 'fo-filing-status-questionnaire', component: Itr1QuestionnairePageComponent },
    ]),
  ],
})
export class OrvaneForm1Module {}
