import { Injectable, inject } from '@angular/core';
import { HttpBackend } from '@angular/common/http';
import { TranslateLoader, TranslationObject } from '@ngx-translate/core';
import { Observable } from 'rxjs';
import { MultiTranslateHttpLoaderWrapper, Resource } from 'orvane-translate-loader';

// The year's root texts and, while a form is current, that form's texts over them.
@Injectable()
export class DynamicTranslateLoader implements TranslateLoader {
  static path = './assets/i18n/';
  static ITR = '';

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
