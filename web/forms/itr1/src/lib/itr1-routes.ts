// The routes of the ITR-1 library below "fo-orvane-form1".
import type { Routes } from '@angular/router';
import { ITR1_SCREENS, TAX_SUMMARY_ID } from './screens/itr1-screens';
import { Itr1EditScreenComponent, SCREEN_DATA } from './screens/itr1-edit-screen.component';
import { SchedulesSummaryDashboardComponent } from './pages/schedules-summary-dashboard.component';
import { FormQuestionnaireEntryComponent, FormSelectEntryComponent } from 'orvane-shared/lib/flow/form-entry-pages';
import { TaxSummaryDetailsComponent } from './pages/tax-summary-details.component';
import { OrvaneForm1Component } from './orvane-form1.component';

export const itr1ChildRoutes: Routes = [
  { path: '', pathMatch: 'full', redirectTo: 'fo-schedules-summary' },
  { path: 'fo-select-schedules', component: FormSelectEntryComponent, data: { breadcrumb: 'common.headers.select_schedules' } },
  { path: 'fo-filing-status-questionnaire', component: FormQuestionnaireEntryComponent },
  { path: 'fo-schedules-summary', component: SchedulesSummaryDashboardComponent, data: { breadcrumb: 'common.headers.schedules_summary' } },
  ...ITR1_SCREENS.map((s) => ({
    path: s.path,
    component: s.fieldId === TAX_SUMMARY_ID ? TaxSummaryDetailsComponent : Itr1EditScreenComponent,
    data: { breadcrumb: s.breadcrumb, [SCREEN_DATA]: s },
  })),
];

export const itr1Routes: Routes = [{ path: '', component: OrvaneForm1Component, children: itr1ChildRoutes }];
