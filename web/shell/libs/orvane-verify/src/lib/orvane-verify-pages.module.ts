import { NgModule, inject } from '@angular/core';
import { CommonModule } from '@angular/common';
import { HttpBackend, HttpClient } from '@angular/common/http';
import { RouterModule, Routes } from '@angular/router';
import { MatSnackBarModule } from '@angular/material/snack-bar';
import { TranslatePipe, TranslateService, provideTranslateLoader, provideTranslateService } from '@ngx-translate/core';
import { TranslateHttpLoaderWrapper } from 'orvane-translate-loader';
import { OrvaneUtilService } from 'orvane-util';
import { DataSignComponent } from './pages/data-sign.component';
import { DscVerificationComponent } from './pages/dsc-verification.component';
import { EVerificationComponent } from './pages/e-verification.component';
import { EvcVerificationComponent } from './pages/evc-verification.component';
import { VerificationOptionsComponent } from './pages/verification-options.component';
import { OtpBoxesComponent } from './ui/otp-boxes.component';
import { VerifyFlowService } from './ui/verify-flow.service';
import { VerifyToastComponent } from './ui/verify-toast.component';
import { VerifyUiService } from './ui/verify-ui.service';

const routes: Routes = [
  { path: '', component: EVerificationComponent, data: { breadcrumb: 'breadcrumbs.e_verification' } },
  {
    path: 'dscVerification',
    component: DscVerificationComponent,
    data: { breadcrumb: 'breadcrumbs.dsc_verification', auxBreadcrumb: 'breadcrumbs.e_verification' },
  },
];

// The wizard's pages with their own translator, whose texts live under
// "orvaneVerify" in a file of their own.
@NgModule({
  declarations: [
    EVerificationComponent,
    VerificationOptionsComponent,
    EvcVerificationComponent,
    DscVerificationComponent,
    DataSignComponent,
    OtpBoxesComponent,
    VerifyToastComponent,
  ],
  imports: [CommonModule, MatSnackBarModule, TranslatePipe, RouterModule.forChild(routes)],
  providers: [
    provideTranslateService({
      loader: provideTranslateLoader(
        () => new TranslateHttpLoaderWrapper(new HttpClient(inject(HttpBackend)), './assets/i18n/orvaneVerify/', '.json'),
      ),
      fallbackLang: 'en',
      lang: 'en',
    }),
    VerifyUiService,
    VerifyFlowService,
  ],
})
export class OrvaneVerifyPagesModule {
  constructor() {
    const translate = inject(TranslateService);
    const util = inject(OrvaneUtilService);
    translate.use(util.translationLang || 'en');
    util.detectLanguage.subscribe((lang: string) => translate.use(lang));
  }
}
