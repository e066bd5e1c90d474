import { ModuleWithProviders, NgModule } from '@angular/core';
import { RouterModule } from '@angular/router';
import { ORVANE_VERIFY_ENV, ORVANE_VERIFY_USE_HOST_CALLER } from './orvane-verify.tokens';

// What the shell's root module takes: the environment and how to reach the host.
@NgModule({})
export class OrvaneVerifyRootModule {}

// The e-verification library. Its pages sit behind a lazy child route, so the
// root module's forRoot import carries none of them.
@NgModule({
  imports: [
    RouterModule.forChild([
      { path: '', loadChildren: () => import('./orvane-verify-pages.module').then((m) => m.OrvaneVerifyPagesModule) },
    ]),
  ],
})
export class OrvaneVerifyModule {
  static forRoot(environment: any, useHostCaller: boolean): ModuleWithProviders<OrvaneVerifyRootModule> {
    return {
      ngModule: OrvaneVerifyRootModule,
      providers: [
        { provide: ORVANE_VERIFY_ENV, useValue: environment },
        { provide: ORVANE_VERIFY_USE_HOST_CALLER, useValue: useHostCaller },
      ],
    };
  }
}
