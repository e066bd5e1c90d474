import { EventEmitter, Injectable } from '@angular/core';
import { HostBridgeService } from 'orvane-shared/root';
import { OrvaneUtilService } from 'orvane-util';
import { darkTheme, lightTheme } from '../theme/theme-tables';
import { DEFAULT_SIZES, FONT_VARIABLES, increased, reduced, toEighths, toRem } from '../theme/font-sizes';

// The shell's applicable forms, theme, font sizes and language.
@Injectable()
export class OrvaneLiveService {
  itrString = '1-7';
  themeControl = false;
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

  checkForDarkTheme(): boolean {
    return this.themeControl;
  }

  toggleLight(): void {
    this.themeControl = false;
    OrvaneUtilService.themeControl = false;
    applyTable(lightTheme);
  }

  toggleDark(): void {
    this.themeControl = true;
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
