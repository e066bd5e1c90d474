// The routes of the ITR-3 library below "fo-orvane-form3".
import type { Routes } from '@angular/router';
import { ITR3_SCREENS } from './screens/itr3-screens';
import { Itr3EditScreenComponent, SCREEN_DATA } from './screens/itr3-edit-screen.component';
import { SchedulesSummaryDashboardComponent } from './pages/schedules-summary-dashboard.component';
import { FormQuestionnaireEntryComponent, FormSelectEntryComponent } from 'orvane-shared/lib/flow/form-entry-pages';
import { OrvaneForm3Component } from './orvane-form3.component';
import { bankAccountRoutes } from 'orvane-shared/lib/root/orvane-shared-routes';

export const itr3ChildRoutes: Routes = [
  { path: '', pathMatch: 'full', redirectTo: 'fo-schedules-summary' },
  { path: 'fo-select-schedules', component: FormSelectEntryComponent, data: { breadcrumb: 'common.headers.select_schedules' } },
  { path: 'fo-filing-status-questionnaire', component: FormQuestionnaireEntryComponent },
  { path: 'fo-schedules-summary', component: SchedulesSummaryDashboardComponent, data: { breadcrumb: 'common.headers.schedules_summary' } },
  // The account pages of the bank panel on Part A General (without them its "Add" leads nowhere).
  ...bankAccountRoutes.filter((r) => r.path!.startsWith('parta_gen/')),
  ...ITR3_SCREENS.map((s) => ({ path: s.path, component: Itr3EditScreenComponent, data: { breadcrumb: s.breadcrumb, [SCREEN_DATA]: s } })),
];

export const routes: Routes = [{ path: '', component: OrvaneForm3Component, children: itr3ChildRoutes }];
