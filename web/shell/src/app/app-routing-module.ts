import { NgModule } from '@angular/core';
import { RouterModule, Routes } from '@angular/router';
import { testFormsOn } from 'orvane-shared/testing-switch';
import { DynamicTranslateLoader, withFormTexts } from 'orvane-shared/root';
import { LoaderDialog2Component } from 'orvane-shared/lib/screens/ui/loader-dialog2.component';

const crumb = (breadcrumb: string) => ({ data: { breadcrumb } });

/** The home page's code: the start asks for it early, so the first navigation finds it loaded. */
export const loadHomePage = () => import('./pages/home/home-page.module').then((m) => m.HomePageModule);

export const routes: Routes = [
  { path: '', pathMatch: 'full', redirectTo: 'foreturns-ay26' },
  {
    path: 'foreturns-ay26',
    children: [
      { path: '', pathMatch: 'full', component: LoaderDialog2Component },
      {
        path: 'fo-file-itr-return-home',
        loadChildren: loadHomePage,
        ...crumb('common.labels.nav_home'),
      },
      {
        path: 'fo-orvane-shared',
        loadChildren: withFormTexts(
          () => DynamicTranslateLoader.ITR,
          () => import('./wrappers/orvane-shared-lib-wrapper.module').then((m) => m.ORVANESharedLibWrapperModule),
        ),
      },
      {
        // Test builds only: the host defines the switch when started for end-to-end tests.
        path: 'fo-orvane-form1',
        canMatch: [testFormsOn],
        loadChildren: () => import('./wrappers/fixture-form-wrapper.module').then((m) => m.FixtureFormWrapperModule),
      },
      {
        path: 'fo-orvane-form1',
        loadChildren: withFormTexts('ITR1', () => import('./wrappers/itr1-lib-wrapper.module').then((m) => m.ITR1LibWrapperModule)),
      },
      {
        path: 'fo-orvane-form2',
        loadChildren: withFormTexts('ITR2', () => import('./wrappers/itr2-lib-wrapper.module').then((m) => m.ITR2LibWrapperModule)),
      },
      {
        path: 'fo-orvane-form3',
        loadChildren: withFormTexts('ITR3', () => import('./wrappers/itr3-lib-wrapper.module').then((m) => m.ITR3LibWrapperModule)),
      },
      {
        path: 'fo-orvane-form4',
        loadChildren: withFormTexts('ITR4', () => import('./wrappers/itr4-lib-wrapper.module').then((m) => m.ITR4LibWrapperModule)),
      },
      {
        // The year's other pages (start a return, imports, portal login), after every named route.
        path: '',
        loadChildren: () => import('./pages/shell-pages.module').then((m) => m.ShellPagesModule),
      },
    ],
  },
  {
    path: 'eVerify',
    loadChildren: () => import('./wrappers/everification-wrapper.module').then((m) => m.EverificationWrapperModule),
  },
];

@NgModule({
  imports: [RouterModule.forRoot(routes)],
  exports: [RouterModule],
})
export class AppRoutingModule {}
