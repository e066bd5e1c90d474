// Test bed of the portal pages: the module with stand-ins for the session,
// the portal service, the dialogs, the router and the translator.
import { Provider } from '@angular/core';
import { TestBed } from '@angular/core/testing';
import { Router } from '@angular/router';
import { TranslateService } from '@ngx-translate/core';
import { of } from 'rxjs';
import { RootService } from '../root/root.service';
import { ScreenDialogsService } from '../screens/ui/screen-dialogs.service';
import { OrvanePortalModule } from './orvane-portal.module';
import { PortalFilingService } from './portal-filing.service';

export interface PageStandIns {
  toast: (...args: unknown[]) => void;
  navigateByUrl: (...args: unknown[]) => Promise<boolean>;
}

export function configurePortalPage(root: object, portal: object, stand: PageStandIns, extra: Provider[] = []): void {
  TestBed.configureTestingModule({
    imports: [OrvanePortalModule],
    providers: [
      { provide: RootService, useValue: root },
      { provide: PortalFilingService, useValue: portal },
      { provide: ScreenDialogsService, useValue: { loader: () => ({ close: () => undefined }), loader2: () => ({ close: () => undefined }), toast: stand.toast } },
      { provide: Router, useValue: { navigateByUrl: stand.navigateByUrl } },
      {
        provide: TranslateService,
        useValue: { instant: (k: string) => k, get: (k: string) => of(k), onLangChange: of(), onTranslationChange: of(), onDefaultLangChange: of() },
      },
      ...extra,
    ],
  });
}
