import { ModuleWithProviders, NgModule } from '@angular/core';
import { ORVANE_SHARED_ENV, OrvaneSharedService } from './orvane-shared.service';
import { OrvaneLiveService } from './orvane-live.service';

// What the shell's root module takes from the engine: the environment and the
// page-wide services. It lives apart from the engine module so that the root
// module's import carries none of the engine's pages, screens or grid library
// into the page's first load.
@NgModule({})
export class OrvaneSharedRootModule {
  static forRoot(environment: any): ModuleWithProviders<OrvaneSharedRootModule> {
    return {
      ngModule: OrvaneSharedRootModule,
      providers: [{ provide: ORVANE_SHARED_ENV, useValue: environment }, OrvaneSharedService, OrvaneLiveService],
    };
  }
}
