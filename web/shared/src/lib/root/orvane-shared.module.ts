import { NgModule, inject } from '@angular/core';
import { CommonModule } from '@angular/common';
import { RouterModule } from '@angular/router';
import { TranslateLoader, TranslatePipe, TranslateService, provideTranslateLoader, provideTranslateService } from '@ngx-translate/core';
import { OrvaneUtilService } from './util.service';
import { OrvaneSharedService } from './orvane-shared.service';
import { RootService } from './root.service';
import { DynamicTranslateLoader, followFormTexts } from './dynamic-translate-loader';
import { OrvaneSharedComponent } from './orvane-shared.component';
import { BlankPageComponent } from './blank-page.component';
import { orvaneSharedRoutes } from './orvane-shared-routes';
import { ORVANE_DATE_PROVIDERS } from './date-formats';
import { OrvaneScreensModule } from '../screens/ui/orvane-screens.module';
import { OrvanePortalModule } from '../portal/orvane-portal.module';
import { OrvaneFlowModule } from '../flow/orvane-flow.module';

// The engine module, mounted by the shell under its route.
@NgModule({
  declarations: [OrvaneSharedComponent, BlankPageComponent],
  imports: [CommonModule, RouterModule.forChild(orvaneSharedRoutes), TranslatePipe, OrvaneScreensModule, OrvaneFlowModule, OrvanePortalModule],
  exports: [OrvaneSharedComponent, BlankPageComponent, TranslatePipe, OrvaneScreensModule, OrvaneFlowModule, OrvanePortalModule],
  providers: [
    // The engine's own translator over the year's and the current form's files.
    provideTranslateService({ loader: provideTranslateLoader(DynamicTranslateLoader), lang: 'en' }),
    ...ORVANE_DATE_PROVIDERS,
  ],
})
// The shell's root module takes OrvaneSharedRootModule.forRoot instead.
export class OrvaneSharedModule {
  constructor() {
    // The grid library is large; fetching it here keeps it out of the page's first load.
    import('ag-grid-community').then(({ AllCommunityModule, ModuleRegistry, provideGlobalGridOptions }) => {
      ModuleRegistry.registerModules([AllCommunityModule]);
      provideGlobalGridOptions({ theme: 'legacy' });
    });
    const translate = inject(TranslateService);
    const shared = inject(OrvaneSharedService);
    const root = inject(RootService);
    translate.use(shared.getLangbyItr(root.selectedITR));
    OrvaneUtilService.detectLanguage.subscribe(() => translate.use(shared.getLangbyItr(root.selectedITR)));
    followFormTexts(translate, inject(TranslateLoader), () => shared.getLangbyItr(root.selectedITR));
  }
}
