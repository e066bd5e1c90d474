import { NgModule, inject, provideBrowserGlobalErrorListeners, provideZoneChangeDetection } from '@angular/core';
import { HashLocationStrategy, LocationStrategy } from '@angular/common';
import { HttpBackend, provideHttpClient } from '@angular/common/http';
import { BrowserModule } from '@angular/platform-browser';
import { provideAnimationsAsync } from '@angular/platform-browser/animations/async';
import { MatProgressSpinnerModule } from '@angular/material/progress-spinner';
import { NgIdleKeepaliveModule } from '@ng-idle/keepalive';
import { TranslatePipe, TranslateService, provideTranslateLoader, provideTranslateService } from '@ngx-translate/core';
import { E_VERIFICATION_RECEIVER, HostBridgeService, OrvaneSharedRootModule, OrvaneLiveService } from 'orvane-shared/root';
import { OrvaneUtilModule } from 'orvane-util';
import { OrvaneVerifyModule, OrvaneVerifyService } from 'orvane-verify';
import { environment } from '../environments/environment';
import { AppRoutingModule } from './app-routing-module';
import { AppComponent } from './app.component';
import { BreadcrumbsComponent } from './components/breadcrumbs/breadcrumbs.component';
import { FooterOfflineComponent } from './components/footer-offline/footer-offline.component';
import { NavbarOfflineComponent } from './components/navbar-offline/navbar-offline.component';
import { CommonFunctionService } from 'orvane-shared/lib/engine/services/common-function.service';
import { translateHttpLoaderFactory } from './translate-http-loader-factory';

@NgModule({
  declarations: [
    AppComponent,
    FooterOfflineComponent,
    BreadcrumbsComponent,
  ],
  imports: [
    AppRoutingModule,
    BrowserModule,
    OrvaneUtilModule,
    OrvaneVerifyModule.forRoot(environment, true),
    TranslatePipe,
    OrvaneSharedRootModule.forRoot(environment),
    MatProgressSpinnerModule,
    NgIdleKeepaliveModule.forRoot(),
    NavbarOfflineComponent,
  ],
  providers: [
    provideBrowserGlobalErrorListeners(),
    // The animation engine is fetched when a view first needs it, not with the first page.
    provideAnimationsAsync(),
    provideZoneChangeDetection({ eventCoalescing: true }),
    { provide: LocationStrategy, useClass: HashLocationStrategy },
    OrvaneLiveService,
    HostBridgeService,
    CommonFunctionService,
    // e-verify now hands its record to the e-verification wizard's service.
    { provide: E_VERIFICATION_RECEIVER, useExisting: OrvaneVerifyService },
    provideHttpClient(),
    provideTranslateService({
      loader: provideTranslateLoader(() => translateHttpLoaderFactory(inject(HttpBackend))),
      fallbackLang: 'en',
      lang: 'en',
    }),
  ],
  bootstrap: [AppComponent],
})
export class AppModule {
  constructor() {
    const translate = inject(TranslateService);
    const live = inject(OrvaneLiveService);
    translate.use(live.translationLang);
    live.detectLanguage.subscribe((lang: string) => translate.use(lang));
  }
}
