// The routes of the ITR-2 library below "fo-orvane-form2".
import type { Routes } from '@angular/router';
import { ITR2_SCREENS } from './screens/itr2-screens';
import { Itr2EditScreenComponent, SCREEN_DATA } from './screens/itr2-edit-screen.component';
import { SchedulesSummaryDashboardComponent } from './pages/schedules-summary-dashboard.component';
import { FormQuestionnaireEntryComponent, FormSelectEntryComponent } from 'orvane-shared/lib/flow/form-entry-pages';
import { OrvaneForm2Component } from './orvane-form2.component';
import { bankAccountRoutes } from 'orvane-shared/lib/root/orvane-shared-routes';
import { BANK_ROOT } from './screens/itr2-screens';

export const itr2ChildRoutes: Routes = [
  { path: '', pathMatch: 'full', redirectTo: 'fo-schedules-summary' },
  { path: 'fo-select-schedules', component: FormSelectEntryComponent, data: { breadcrumb: 'common.headers.select_schedules' } },
  { path: 'fo-filing-status-questionnaire', component: FormQuestionnaireEntryComponent },
  { path: 'fo-schedules-summary', component: SchedulesSummaryDashboardComponent, data: { breadcrumb: 'common.headers.schedules_summary' } },
  // The engine's account pages of the bank panel on Part B-TTI.
  ...bankAccountRoutes.filter((r) => r.path!.startsWith(BANK_ROOT.toLowerCase() + '/')),
  ...ITR2_SCREENS.map((s) => ({ path: s.path, component: Itr2EditScreenComponent, data: { breadcrumb: s.breadcrumb, [SCREEN_DATA]: s } })),
];

export const itr2Routes: Routes = [{ path: '', component: OrvaneForm2Component, children: itr2ChildRoutes }];
