import { NgModule, inject } from '@angular/core';
import { CommonModule } from '@angular/common';
import { RouterModule } from '@angular/router';
import { TranslatePipe, TranslateService, provideTranslateLoader, provideTranslateService } from '@ngx-translate/core';
import { OrvaneUtilService } from 'orvane-shared/lib/root/util.service';
import { MatDatepickerModule } from '@angular/material/datepicker';
import { MatDateFormats } from '@angular/material/core';
import { ORVANE_DATE_FORMATS, ORVANE_DATE_PROVIDERS } from 'orvane-shared/lib/root/date-formats';
import { OrvaneScreensModule } from 'orvane-shared/lib/screens/ui/orvane-screens.module';
import { DynamicTranslateLoader } from 'orvane-shared/lib/root/dynamic-translate-loader';
import { OrvaneFlowModule } from 'orvane-shared/lib/flow/orvane-flow.module';
import { routes } from './itr4-routes';
import { OrvaneForm4Component } from './orvane-form4.component';
import { Itr4EditScreenComponent } from './screens/itr4-edit-screen.component';
import { Itr4TaxSummaryDetailsComponent } from './pages/tax-summary-details.component';
import { SchedulesSummaryDashboardComponent } from './pages/schedules-summary-dashboard.component';
import { FORM_REGISTRATION } from 'orvane-shared/lib/flow/form-entry-pages';
import { Itr4RegistrationService } from './registration/itr4-registration.service';
import { Itr4PreviewScreenComponent } from './preview/itr4-preview-screen.component';
import { Itr4ChapterVIAPreviewComponent } from './preview/itr4-chapter-via-preview.component';

/** The date formats of every date field of the form. */
export const CUSTOM_DATEPICKER_FORMATS: MatDateFormats = ORVANE_DATE_FORMATS;

// The ITR-4 translations sit over the year's shared texts (the loader is told
// the form before the first translation is asked for).
const translation = () => provideTranslateService({ loader: provideTranslateLoader(DynamicTranslateLoader), lang: 'en' });

/** Each of the two modules follows the shell's language, switching on its every change. */
function followLanguage(): void {
  DynamicTranslateLoader.ITR = 'ITR4';
  const translate = inject(TranslateService);
  const lang = () => (OrvaneUtilService.translationLang === 'hi' ? 'hi' : 'en');
  translate.setFallbackLang(lang());
  translate.use(lang());
  OrvaneUtilService.detectLanguage.subscribe(() => translate.use(lang()));
}

@NgModule({ imports: [RouterModule.forChild(routes)], exports: [RouterModule] })
export class ChildCompRoutingModule {}

@NgModule({
  declarations: [Itr4PreviewScreenComponent, Itr4ChapterVIAPreviewComponent],
  imports: [CommonModule, TranslatePipe],
  exports: [Itr4PreviewScreenComponent, Itr4ChapterVIAPreviewComponent],
  providers: [translation()],
})
export class ITR4PreviewModule {
  constructor() {
    followLanguage();
  }
}

@NgModule({
  declarations: [OrvaneForm4Component, SchedulesSummaryDashboardComponent, Itr4EditScreenComponent, Itr4TaxSummaryDetailsComponent],
  imports: [CommonModule, ChildCompRoutingModule, TranslatePipe, OrvaneScreensModule, OrvaneFlowModule, MatDatepickerModule],
  providers: [translation(), ...ORVANE_DATE_PROVIDERS, { provide: FORM_REGISTRATION, useExisting: Itr4RegistrationService }],
})
export class ChildCompModule {
  constructor() {
    followLanguage();
  }
}

@NgModule({ imports: [ChildCompModule, ITR4PreviewModule] })
export class OrvaneForm4Module {}
