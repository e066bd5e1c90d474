import { EventEmitter, Injectable, inject } from '@angular/core';
import { HostBridgeService } from '../bridge/host-bridge.service';
import { OrvaneUtilService } from './util.service';
import { OrvaneSharedService } from './orvane-shared.service';
import { RootService } from './root.service';
import { darkTheme, lightTheme } from './theme/theme-tables';
import { DEFAULT_SIZES, FONT_VARIABLES, increased, reduced, toEighths, toRem } from './theme/font-sizes';

// Where the page runs (always the desktop program) and what the header sets
// for every page: the applicable forms, theme, font sizes and language.
@Injectable({ providedIn: 'root' })
export class OrvaneLiveService {
  private readonly shared = inject(OrvaneSharedService);
  private readonly root = inject(RootService);
  readonly isOnlineApp = false;
  itrString = '1-7';
  translationLang = 'en';
  readonly detectLanguage = new EventEmitter<string>();
  readonly fontFamily = FONT_VARIABLES;
  readonly defaultSize = DEFAULT_SIZES;
  // Settles once the host has answered (or failed) the applicable-forms question.
  readonly itrStringReady: Promise<void>;

  constructor() {
    this.toggleLight();
    this.itrStringReady = HostBridgeService.callHost<string>('GetApplicableITRString').then(
      (answer) => {
        if (answer !== null && answer !== undefined) this.itrString = String(answer);
      },
      (err) => console.error('GetApplicableITRString failed', err),
    );
  }

  // The environment name passed to the host's relay operations.
  get environment(): string {
    const env = this.shared.getEnvironment() ?? {};
    if (env.sit) return 'sit';
    if (env.uat) return 'uat';
    return 'prod';
  }

  // One flag for every layer: the util service's.
  get themeControl(): boolean {
    return OrvaneUtilService.themeControl;
  }

  checkForDarkTheme(): boolean {
    return OrvaneUtilService.themeControl;
  }

  getDefaultLanguage(): string {
    return this.shared.getLangbyItr(this.root.selectedITR);
  }

  toggleLight(): void {
    OrvaneUtilService.themeControl = false;
    applyTable(lightTheme);
  }

  toggleDark(): void {
    OrvaneUtilService.themeControl = true;
    applyTable(darkTheme);
  }

  reduceSize(): void {
    writeSizes(toRem(reduced(toEighths(readSizes()))));
  }

  increaseSize(): void {
    writeSizes(toRem(increased(toEighths(readSizes()))));
  }

  setDefaultSize(): void {
    writeSizes(DEFAULT_SIZES);
  }

  updateLanguage(code: string): void {
    OrvaneUtilService.translationLang = code;
    OrvaneUtilService.detectLanguage.next(code);
    this.translationLang = code;
    this.detectLanguage.emit(code);
  }
}

function applyTable(table: Readonly<Record<string, string>>): void {
  const style = document.documentElement.style;
  for (const [name, value] of Object.entries(table)) style.setProperty(`--${name}`, value);
}

function readSizes(): string[] {
  const root = document.documentElement;
  const computed = getComputedStyle(root);
  return FONT_VARIABLES.map(
    (v, i) => root.style.getPropertyValue(v).trim() || computed.getPropertyValue(v).trim() || DEFAULT_SIZES[i],
  );
}

function writeSizes(sizes: readonly string[]): void {
  const style = document.documentElement.style;
  FONT_VARIABLES.forEach((v, i) => style.setProperty(v, sizes[i]));
}
