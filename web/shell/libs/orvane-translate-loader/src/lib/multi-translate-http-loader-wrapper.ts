import { HttpBackend, HttpClient } from '@angular/common/http';
import { TranslateLoader, TranslationObject } from '@ngx-translate/core';
import { Observable, catchError, forkJoin, map, of } from 'rxjs';
import { Resource, resolveFile } from './cache-buster';
import { deepMerge } from './deep-merge';

// Several files per language, merged in list order (a later file wins).
export class MultiTranslateHttpLoaderWrapper implements TranslateLoader {
  private readonly http: HttpClient;

  constructor(
    backend: HttpBackend,
    private readonly resources: (string | Resource)[],
    /** Told of each required file that could not be read (its texts count as empty). */
    private readonly onFailed: (url: string) => void = () => undefined,
  ) {
    // Straight to the back end: no interceptors.
    this.http = new HttpClient(backend);
  }

  getTranslation(lang: string): Observable<TranslationObject> {
    if (!this.resources.length) return of({});
    const files = this.resources.map((r) => {
      const res: Resource = typeof r === 'string' ? { prefix: r } : r;
      const url = resolveFile(res.prefix, lang, res.suffix ?? '.json');
      return this.http.get<Record<string, unknown>>(url).pipe(
        map((body) => (body && typeof body === 'object' ? body : {})),
        catchError((err) => {
          if (!res.optional) {
            console.error(`translation file ${url} not loaded`, err?.message ?? err);
            this.onFailed(url);
          }
          return of({});
        }),
      );
    });
    return forkJoin(files).pipe(map((all) => all.reduce((acc, f) => deepMerge(acc, f), {}) as TranslationObject));
  }
}
