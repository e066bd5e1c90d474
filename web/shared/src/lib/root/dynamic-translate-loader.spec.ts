import { Component } from '@angular/core';
import { TestBed } from '@angular/core/testing';
import { HttpBackend, HttpErrorResponse, HttpRequest, HttpResponse } from '@angular/common/http';
import { Observable, Subject, firstValueFrom, of, throwError } from 'rxjs';
import { TranslateLoader, TranslatePipe, TranslateService, provideTranslateLoader, provideTranslateService } from '@ngx-translate/core';
import { DynamicTranslateLoader, followFormTexts } from './dynamic-translate-loader';

// Root texts, and a form's texts while that form is current.
const loads: string[] = [];
const rootTexts = (lang: string) => ({ common: { back: lang === 'hi' ? 'वापस' : 'Back' } });
const formTexts = (lang: string) => ({ ...rootTexts(lang), itr1: { form: { labels: { pan: lang === 'hi' ? 'पैन' : 'PAN' } } } });
class FormFilesLoader implements TranslateLoader {
  getTranslation(lang: string) {
    loads.push(`${lang}:${DynamicTranslateLoader.ITR}`);
    return of(DynamicTranslateLoader.ITR ? formTexts(lang) : rootTexts(lang));
  }
}

// The form's files arrive only when the test lets them, as over a slow disk.
const gate = new Subject<void>();
class SlowFormLoader implements TranslateLoader {
  getTranslation(lang: string): Observable<any> {
    if (!DynamicTranslateLoader.ITR) return of(rootTexts(lang));
    return new Observable((out) => {
      const s = gate.subscribe(() => {
        out.next(formTexts(lang));
        out.complete();
      });
      return () => s.unsubscribe();
    });
  }
}

@Component({
  selector: 'test-labels',
  standalone: true,
  imports: [TranslatePipe],
  template: `<p id="back">{{ 'common.back' | translate }}</p><p id="pan">{{ 'itr1.form.labels.pan' | translate }}</p>`,
})
class LabelsComponent {}

// A file server for the real loader: every request is counted.
function files(served: Record<string, unknown>) {
  const asked: string[] = [];
  const backend = {
    handle: (req: HttpRequest<unknown>) => {
      asked.push(req.url);
      if (req.url in served) return of(new HttpResponse({ status: 200, body: served[req.url], url: req.url }));
      return throwError(() => new HttpErrorResponse({ status: 404, url: req.url }));
    },
  } as unknown as HttpBackend;
  return { backend, asked };
}
const P = './assets/orvane-live-26/i18n/';
const year = { [`${P}en.json`]: rootTexts('en'), [`${P}ITR1/en.json`]: { itr1: { form: { labels: { pan: 'PAN' } } } } };

describe('DynamicTranslateLoader', () => {
  // Other suites' pages set the current form too: every case starts from none, with nothing read.
  const reset = () => {
    DynamicTranslateLoader.path = './assets/i18n/';
    DynamicTranslateLoader.ITR = '';
    DynamicTranslateLoader.forget();
    loads.length = 0;
  };
  beforeEach(reset);
  afterEach(() => {
    reset();
    vi.restoreAllMocks();
  });

  it('loads the root file alone while no form is current', () => {
    DynamicTranslateLoader.path = P;
    expect(DynamicTranslateLoader.resources()).toEqual([{ prefix: P, suffix: '.json' }]);
  });

  it('puts the current form\'s folder after the root file', () => {
    DynamicTranslateLoader.path = P;
    DynamicTranslateLoader.ITR = 'ITR2';
    expect(DynamicTranslateLoader.resources().map((r) => r.prefix)).toEqual([P, `${P}ITR2/`]);
  });

  it('loads the form\'s texts again for every language once a form becomes current', async () => {
    TestBed.configureTestingModule({ providers: [provideTranslateService({ loader: provideTranslateLoader(FormFilesLoader), lang: 'en' })] });
    const translate = TestBed.inject(TranslateService);
    translate.use('hi');
    translate.use('en');
    expect(translate.instant('itr1.form.labels.pan')).toBe('itr1.form.labels.pan');
    const sub = followFormTexts(translate, TestBed.inject(TranslateLoader), () => 'en');
    DynamicTranslateLoader.ITR = 'ITR1';
    await Promise.resolve();
    expect(translate.instant('itr1.form.labels.pan')).toBe('PAN');
    expect([...loads].sort()).toEqual(['en:', 'en:ITR1', 'hi:', 'hi:ITR1']);
    expect(translate.getCurrentLang()).toBe('en');
    sub.unsubscribe();
  });

  it('keeps every label in words while a form\'s texts are read, then shows the form\'s texts', async () => {
    TestBed.configureTestingModule({ providers: [provideTranslateService({ loader: provideTranslateLoader(SlowFormLoader), lang: 'en' })] });
    const translate = TestBed.inject(TranslateService);
    const fixture = TestBed.createComponent(LabelsComponent);
    fixture.detectChanges();
    const text = (id: string) => (fixture.nativeElement as HTMLElement).querySelector(`#${id}`)!.textContent;
    expect(text('back')).toBe('Back');
    const langChanges: string[] = [];
    translate.onLangChange.subscribe((e) => langChanges.push(e.lang));
    const streamed: string[] = [];
    translate.stream('itr1.form.labels.pan').subscribe((t) => streamed.push(t));
    const sub = followFormTexts(translate, TestBed.inject(TranslateLoader), () => 'en');

    DynamicTranslateLoader.ITR = 'ITR1';
    fixture.detectChanges();
    // The form's files are still on their way: the labels keep their old texts.
    expect(text('back')).toBe('Back');
    expect(translate.instant('common.back')).toBe('Back');

    gate.next();
    await fixture.whenStable();
    fixture.detectChanges();
    expect(text('back')).toBe('Back');
    expect(text('pan')).toBe('PAN');
    expect(translate.instant('itr1.form.labels.pan')).toBe('PAN');
    // Those that follow language changes hear of the new texts too.
    expect(langChanges).toEqual(['en']);
    expect(streamed.at(-1)).toBe('PAN');
    sub.unsubscribe();
  });

  it('reads a form\'s files once for every translator, and from memory at once after that', async () => {
    DynamicTranslateLoader.path = P;
    const { backend, asked } = files(year);
    await DynamicTranslateLoader.preload(backend, 'ITR1', ['en']);
    expect(asked).toEqual([`${P}en.json`, `${P}ITR1/en.json`]);
    DynamicTranslateLoader.ITR = 'ITR1';
    TestBed.configureTestingModule({ providers: [{ provide: HttpBackend, useValue: backend }, DynamicTranslateLoader] });
    let got: any;
    TestBed.inject(DynamicTranslateLoader).getTranslation('en').subscribe((t) => (got = t));
    // Synchronously: a translator made on the form's first page has its texts before the page is drawn.
    expect(got).toEqual(formTexts('en'));
    expect(asked).toHaveLength(2);
  });

  it('reads again a language whose files could not all be read', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    DynamicTranslateLoader.path = P;
    const { backend, asked } = files({ [`${P}en.json`]: rootTexts('en') });
    expect(await firstValueFrom(DynamicTranslateLoader.texts(backend, 'en', 'ITR1'))).toEqual(rootTexts('en'));
    await firstValueFrom(DynamicTranslateLoader.texts(backend, 'en', 'ITR1'));
    expect(asked.filter((u) => u.endsWith('ITR1/en.json'))).toHaveLength(2);
  });

  it('a read that ends after another form became current gives that form\'s texts', async () => {
    DynamicTranslateLoader.path = P;
    const late = new Subject<void>();
    const slow = files(year);
    const backend = {
      handle: (req: HttpRequest<unknown>) =>
        new Observable<any>((out) => {
          const s = late.subscribe(() => slow.backend.handle(req).subscribe(out));
          return () => s.unsubscribe();
        }),
    } as unknown as HttpBackend;
    TestBed.configureTestingModule({ providers: [{ provide: HttpBackend, useValue: backend }, DynamicTranslateLoader] });
    let got: any;
    TestBed.inject(DynamicTranslateLoader).getTranslation('en').subscribe((t) => (got = t));
    DynamicTranslateLoader.ITR = 'ITR1';
    late.next();
    late.next();
    expect(got).toEqual(formTexts('en'));
  });
});
