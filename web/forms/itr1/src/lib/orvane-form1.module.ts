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
import { itr1Routes } from './itr1-routes';
import { OrvaneForm1Component } from './orvane-form1.component';
import { Itr1EditScreenComponent } from './screens/itr1-edit-screen.component';
import { SchedulesSummaryDashboardComponent } from './pages/schedules-summary-dashboard.component';
import { FORM_REGISTRATION } from 'orvane-shared/lib/flow/form-entry-pages';
import { Itr1RegistrationService } from './registration/itr1-registration.service';
import { TaxSummaryDetailsComponent } from './pages/tax-summary-details.component';
import { Itr1PreviewScreenComponent } from './preview/itr1-preview-screen.component';

// The ITR-1 translations sit over the year's root texts (the loader is told
// the form before the first translation is asked for).
const translation = () => provideTranslateService({ loader: provideTranslateLoader(DynamicTranslateLoader), lang: 'en' });

@NgModule({
  declarations: [Itr1PreviewScreenComponent],
  imports: [CommonModule, TranslatePipe],
  exports: [Itr1PreviewScreenComponent],
})
export class ITR1PreviewModule {}

@NgModule({
  declarations: [
    OrvaneForm1Component,
    SchedulesSummaryDashboardComponent,
    TaxSummaryDetailsComponent,
    Itr1EditScreenComponent,
  ],
  imports: [CommonModule, RouterModule.forChild(itr1Routes), TranslatePipe, OrvaneScreensModule, OrvaneFlowModule, MatDatepickerModule],
  providers: [translation(), ...ORVANE_DATE_PROVIDERS, { provide: FORM_REGISTRATION, useExisting: Itr1RegistrationService }],
})
export class ChildCompModule {
  constructor() {
    DynamicTranslateLoader.ITR = 'ITR1';
    const translate = inject(TranslateService);
    const lang = () => (OrvaneUtilService.translationLang === 'hi' ? 'hi' : 'en');
    translate.use(lang());
    OrvaneUtilService.detectLanguage.subscribe(() => translate.use(lang()));
  }
}

@NgModule({ imports: [ChildCompModule, ITR1PreviewModule] })
export class OrvaneForm1Module {}
