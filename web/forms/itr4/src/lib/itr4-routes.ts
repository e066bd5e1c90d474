// The routes of the ITR-4 library below "fo-orvane-form4".
import type { Routes } from '@angular/router';
import { ITR4_SCREENS, TAX_SUMMARY_ID } from './screens/itr4-screens';
import { Itr4TaxSummaryDetailsComponent } from './pages/tax-summary-details.component';
import { Itr4EditScreenComponent, SCREEN_DATA } from './screens/itr4-edit-screen.component';
import { SchedulesSummaryDashboardComponent } from './pages/schedules-summary-dashboard.component';
import { FormQuestionnaireEntryComponent, FormSelectEntryComponent } from 'orvane-shared/lib/flow/form-entry-pages';
import { OrvaneForm4Component } from './orvane-form4.component';

export const itr4ChildRoutes: Routes = [
  { path: '', pathMatch: 'full', redirectTo: 'fo-schedules-summary' },
  { path: 'fo-select-schedules', component: FormSelectEntryComponent, data: { breadcrumb: 'common.headers.select_schedules' } },
  { path: 'fo-filing-status-questionnaire', component: FormQuestionnaireEntryComponent },
  { path: 'fo-schedules-summary', component: SchedulesSummaryDashboardComponent, data: { breadcrumb: 'common.headers.schedules_summary' } },
  ...ITR4_SCREENS.map((s) => ({
    path: s.path,
    component: s.fieldId === TAX_SUMMARY_ID ? Itr4TaxSummaryDetailsComponent : Itr4EditScreenComponent,
    data: { breadcrumb: s.breadcrumb, [SCREEN_DATA]: s },
  })),
];

export const routes: Routes = [{ path: '', component: OrvaneForm4Component, children: itr4ChildRoutes }];
