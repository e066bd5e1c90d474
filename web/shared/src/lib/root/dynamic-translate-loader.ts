import { Injectable, inject } from '@angular/core';
import { HttpBackend } from '@angular/common/http';
import { TranslateLoader, TranslateService, TranslationObject } from '@ngx-translate/core';
import { EMPTY, Observable, Subject, Subscription, catchError, defer, firstValueFrom, forkJoin, map, of, shareReplay, switchMap, tap } from 'rxjs';
import { MultiTranslateHttpLoaderWrapper, Resource } from 'orvane-translate-loader';
import { OrvaneUtilService } from './util.service';

// The year's root texts and, while a form is current, that form's texts over them.
@Injectable()
export class DynamicTranslateLoader implements TranslateLoader {
  static path = './assets/i18n/';
  private static form = '';
  /** The new form id each time another form becomes current. */
  static readonly formChanged = new Subject<string>();
  /**
   * Merged texts by language and files, shared by every translator that reads
   * them; once read whole they come from memory, at once.
   */
  private static readonly kept = new Map<string, Observable<TranslationObject>>();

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

  static resources(form = DynamicTranslateLoader.ITR): Resource[] {
    const list: Resource[] = [{ prefix: DynamicTranslateLoader.path, suffix: '.json' }];
    if (form) list.push({ prefix: `${DynamicTranslateLoader.path}${form}/`, suffix: '.json' });
    return list;
  }

  private static keyOf(lang: string, form: string): string {
    return [lang, ...DynamicTranslateLoader.resources(form).map((r) => r.prefix)].join('|');
  }

  /** The merged texts of `lang` for `form`; a read with a file missing is not kept, so the next one tries again. */
  static texts(backend: HttpBackend, lang: string, form = DynamicTranslateLoader.ITR): Observable<TranslationObject> {
    const kept = DynamicTranslateLoader.kept;
    const key = DynamicTranslateLoader.keyOf(lang, form);
    const known = kept.get(key);
    if (known) return known;
    let whole = true;
    const texts$ = new MultiTranslateHttpLoaderWrapper(backend, DynamicTranslateLoader.resources(form), () => (whole = false))
      .getTranslation(lang)
      .pipe(
        tap({
          next: () => {
            if (!whole) kept.delete(key);
          },
          error: () => kept.delete(key),
        }),
        shareReplay(1),
      );
    kept.set(key, texts$);
    return texts$;
  }

  /**
   * Reads a form's texts ahead (its module is fetched meanwhile), so that the
   * form's own translator has them from its first page on. Never fails: the
   * translator reads them itself then.
   */
  static preload(backend: HttpBackend, form: string, langs: string[]): Promise<void> {
    const all = [...new Set(langs)].map((lang) => firstValueFrom(DynamicTranslateLoader.texts(backend, lang, form)));
    return Promise.all(all).then(
      () => undefined,
      () => undefined,
    );
  }

  /** Drops the texts read so far (for tests: each starts from nothing read). */
  static forget(): void {
    DynamicTranslateLoader.kept.clear();
  }

  getTranslation(lang: string): Observable<TranslationObject> {
    // A read that ends after another form became current gives that form's
    // texts, never those of the form it started for.
    return defer(() => {
      const key = DynamicTranslateLoader.keyOf(lang, DynamicTranslateLoader.ITR);
      return DynamicTranslateLoader.texts(this.backend, lang).pipe(
        switchMap((t) => (key === DynamicTranslateLoader.keyOf(lang, DynamicTranslateLoader.ITR) ? of(t) : this.getTranslation(lang))),
      );
    });
  }
}

/**
 * Reads each language's texts through `loader` and puts them all in place in
 * one step. The translator keeps its old texts until then: it never holds
 * nothing for a language in between, when every label would show its key
 * (which is what `reloadLang` does, by emptying the language first).
 */
export function replaceTexts(translate: TranslateService, loader: TranslateLoader, langs: readonly string[]): Observable<void> {
  if (!langs.length) return of(undefined);
  return forkJoin(langs.map((lang) => loader.getTranslation(lang).pipe(map((texts) => [lang, texts] as const)))).pipe(
    map((all) => {
      for (const [lang, texts] of all) translate.setTranslation(lang, texts, false);
    }),
  );
}

/**
 * Texts loaded before a form became current lack that form's own texts
 * (field labels, messages): each time the form changes they are read again
 * for every language the translator holds and replaced in one step, and
 * `lang` is used (which also tells those that follow language changes).
 */
export function followFormTexts(translate: TranslateService, loader: TranslateLoader, lang: () => string): Subscription {
  return DynamicTranslateLoader.formChanged
    .pipe(
      switchMap(() => {
        const now = lang();
        return replaceTexts(translate, loader, [...new Set([...translate.getLangs(), now])]).pipe(
          map(() => now),
          catchError((err) => {
            console.error('form texts not loaded', err);
            return EMPTY;
          }),
        );
      }),
    )
    .subscribe((now) => translate.use(now));
}

/**
 * The `loadChildren` of a route whose pages show a form's texts (`form`, or
 * the form current when the route is entered): the module and the texts are
 * fetched side by side, so its pages never open before their texts. English
 * is read too, as every translator starts in it.
 */
export function withFormTexts<T>(form: string | (() => string), load: () => Promise<T>): () => Promise<T> {
  return () => {
    const lang = OrvaneUtilService.translationLang === 'hi' ? 'hi' : 'en';
    const id = typeof form === 'function' ? form() : form;
    const texts = DynamicTranslateLoader.preload(inject(HttpBackend), id, ['en', lang]);
    return Promise.all([load(), texts]).then(([m]) => m);
  };
}
