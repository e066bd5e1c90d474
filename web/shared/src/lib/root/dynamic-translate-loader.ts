import { Injectable, inject } from '@angular/core';
import { HttpBackend } from '@angular/common/http';
import { TranslateLoader, TranslateService, TranslationObject } from '@ngx-translate/core';
import { Observable, Subject } from 'rxjs';
import { MultiTranslateHttpLoaderWrapper, Resource } from 'orvane-translate-loader';

// The year's root texts and, while a form is current, that form's texts over them.
@Injectable()
export class DynamicTranslateLoader implements TranslateLoader {
  static path = './assets/i18n/';
  private static form = '';
  /** The new form id each time another form becomes current. */
  static readonly formChanged = new Subject<string>();

  /** The current form ("ITR1"..), whose texts are loaded over the root texts. */
  static get ITR(): string {
    return DynamicTranslateLoader.form;
  }
  static set ITR(id: string) {
    if (id === DynamicTranslateLoader.form) return;
    DynamicTranslateLoader.form = id;
    DynamicTranslateLoader.formChanged.next(id);
  }

  private readonly backend = inject(HttpBackend);

  static resources(): Resource[] {
    const list: Resource[] = [{ prefix: DynamicTranslateLoader.path, suffix: '.json' }];
    if (DynamicTranslateLoader.ITR) {
      list.push({ prefix: `${DynamicTranslateLoader.path}${DynamicTranslateLoader.ITR}/`, suffix: '.json' });
    }
    return list;
  }

  getTranslation(lang: string): Observable<TranslationObject> {
    return new MultiTranslateHttpLoaderWrapper(this.backend, DynamicTranslateLoader.resources()).getTranslation(lang);
  }
}

/**
 * Texts loaded before a form became current lack that form's own texts
 * (field labels, messages): each time the form changes they are loaded again
 * for every language the translator holds, and `lang` is used.
 */
export function followFormTexts(translate: TranslateService, lang: () => string) {
  return DynamicTranslateLoader.formChanged.subscribe(() => {
    const now = lang();
    for (const loaded of new Set([...translate.getLangs(), now])) translate.reloadLang(loaded).subscribe(() => translate.use(now));
  });
}
