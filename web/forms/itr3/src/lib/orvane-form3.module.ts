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
import { routes } from './itr3-routes';
import { OrvaneForm3Component } from './orvane-form3.component';
import { Itr3EditScreenComponent } from './screens/itr3-edit-screen.component';
import { SchedulesSummaryDashboardComponent } from './pages/schedules-summary-dashboard.component';
import { FORM_REGISTRATION } from 'orvane-shared/lib/flow/form-entry-pages';
import { Itr3RegistrationService } from './registration/itr3-registration.service';
import { Itr3PreviewScreenComponent } from './preview/itr3-preview-screen.component';

// The ITR-3 translations sit over the year's common texts (the loader is told
// the form before the first translation is asked for).
const translation = () => provideTranslateService({ loader: provideTranslateLoader(DynamicTranslateLoader), lang: 'en' });

/** The preview page's screens (the page creates them from the registered list). */
@NgModule({
  declarations: [Itr3PreviewScreenComponent],
  imports: [CommonModule, TranslatePipe],
  exports: [Itr3PreviewScreenComponent],
})
export class ITR3PreviewModule {}

@NgModule({
  declarations: [OrvaneForm3Component, SchedulesSummaryDashboardComponent, Itr3EditScreenComponent],
  imports: [CommonModule, RouterModule.forChild(routes), TranslatePipe, OrvaneScreensModule, OrvaneFlowModule, MatDatepickerModule],
  providers: [translation(), ...ORVANE_DATE_PROVIDERS, { provide: FORM_REGISTRATION, useExisting: Itr3RegistrationService }],
})
export class ChildCompModule {
  constructor() {
    DynamicTranslateLoader.ITR = 'ITR3';
    const translate = inject(TranslateService);
    const lang = () => (OrvaneUtilService.translationLang === 'hi' ? 'hi' : 'en');
    translate.use(lang());
    OrvaneUtilService.detectLanguage.subscribe(() => translate.use(lang()));
  }
}

@NgModule({ imports: [ChildCompModule, ITR3PreviewModule] })
export class OrvaneForm3Module {}
