import { Injectable, InjectionToken, inject } from '@angular/core';
import { OrvaneUtilService } from './util.service';

export const ORVANE_SHARED_ENV = new InjectionToken<any>('ORVANE_SHARED_ENV');

// The environment record the shell hands to the engine, and the language rule of the forms.
@Injectable({ providedIn: 'root' })
export class OrvaneSharedService {
  private readonly given = inject(ORVANE_SHARED_ENV, { optional: true });
  private env: any;

  getEnvironment(): any {
    return this.given ?? this.env;
  }

  setEnvironment(env: any): void {
    this.env = env;
  }

  // Only ITR-1 and ITR-4 have Hindi texts; every other form stays English.
  getLangbyItr(itr: string): string {
    const lang = OrvaneUtilService.translationLang;
    if ((lang === 'en' || lang === 'hi') && (itr === 'ITR1' || itr === 'ITR4')) return lang;
    return 'en';
  }
}
