import { Injectable, inject } from '@angular/core';
import { OrvaneUtilService } from './util.service';
import { OrvaneSharedService } from './orvane-shared.service';
import { RootService } from './root.service';

// The engine's view of where it runs: always the desktop program.
@Injectable({ providedIn: 'root' })
export class OrvaneLiveService {
  private readonly shared = inject(OrvaneSharedService);
  private readonly root = inject(RootService);
  readonly isOnlineApp = false;

  // The environment name passed to the host's relay operations.
  get environment(): string {
    const env = this.shared.getEnvironment() ?? {};
    if (env.sit) return 'sit';
    if (env.uat) return 'uat';
    return 'prod';
  }

  checkForDarkTheme(): boolean {
    return OrvaneUtilService.themeControl;
  }

  getDefaultLanguage(): string {
    return this.shared.getLangbyItr(this.root.selectedITR);
  }
}
