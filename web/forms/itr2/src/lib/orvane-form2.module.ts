import { NgModule, inject } from '@angular/core';
import { CommonModule } from '@angular/common';
import { RouterModule } from '@angular/router';
import { TranslatePipe, TranslateService, provideTranslateLoader, provideTranslateService } from '@ngx-translate/core';
import { OrvaneUtilService } from 'orvane-shared/lib/root/util.service';
import { MatDatepickerModule } from '@angular/material/datepicker';
import { ORVANE_DATE_PROVIDERS } from 'orvane-shared/lib/root/date-formats';
import { OrvaneScreensModule } from 'orvane-shared/lib/screens/ui/orvane-screens.module';
import { DynamicTranslateLoader } from 'orvane-shared/lib/root/dynamic-translate-loader';
import { OrvaneFlowModule } from 'orvane-shared/lib/flow/orvane-flow.module';
import { itr2Routes } from './itr2-routes';
import { OrvaneForm2Component } from './orvane-form2.component';
import { Itr2EditScreenComponent } from './screens/itr2-edit-screen.component';
import { SchedulesSummaryDashboardComponent } from './pages/schedules-summary-dashboard.component';
import { FORM_REGISTRATION } from 'orvane-shared/lib/flow/form-entry-pages';
import { Itr2RegistrationService } from './registration/itr2-registration.service';
import { Itr2PreviewScreenComponent } from './preview/itr2-preview-screen.component';

// The ITR-2 texts sit over the year's shared texts (the loader merges both files).
const translation = () => provideTranslateService({ loader: provideTranslateLoader(DynamicTranslateLoader), lang: 'en' });

/** Follows the program's language setting. */
function followLanguage(): void {
  const translate = inject(TranslateService);
  const lang = () => (OrvaneUtilService.translationLang === 'hi' ? 'hi' : 'en');
  translate.use(lang());
  OrvaneUtilService.detectLanguage.subscribe(() => translate.use(lang()));
}

@NgModule({
  declarations: [Itr2PreviewScreenComponent],
  imports: [CommonModule, TranslatePipe],
  exports: [Itr2PreviewScreenComponent],
  providers: [translation()],
})
export class ITR2PreviewModule {
  constructor() {
    DynamicTranslateLoader.ITR = 'ITR2';
    followLanguage();
  }
}

@NgModule({
  declarations: [OrvaneForm2Component, SchedulesSummaryDashboardComponent, Itr2EditScreenComponent],
  imports: [CommonModule, RouterModule.forChild(itr2Routes), TranslatePipe, OrvaneScreensModule, OrvaneFlowModule, MatDatepickerModule],
  providers: [translation(), ...ORVANE_DATE_PROVIDERS, { provide: FORM_REGISTRATION, useExisting: Itr2RegistrationService }],
})
export class ChildCompModule {
  constructor() {
    DynamicTranslateLoader.ITR = 'ITR2';
    followLanguage();
  }
}

@NgModule({ imports: [ChildCompModule, ITR2PreviewModule] })
export class OrvaneForm2Module {}
