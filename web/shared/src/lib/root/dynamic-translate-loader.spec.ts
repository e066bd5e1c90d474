import { TestBed } from '@angular/core/testing';
import { of } from 'rxjs';
import { TranslateLoader, TranslateService, provideTranslateLoader, provideTranslateService } from '@ngx-translate/core';
import { DynamicTranslateLoader, followFormTexts } from './dynamic-translate-loader';

// Root texts, and a form's texts while that form is current.
const loads: string[] = [];
class FormFilesLoader implements TranslateLoader {
  getTranslation(lang: string) {
    loads.push(`${lang}:${DynamicTranslateLoader.ITR}`);
    const root = { common: { back: lang === 'hi' ? 'वापस' : 'Back' } };
    return of(DynamicTranslateLoader.ITR ? { ...root, itr1: { form: { labels: { pan: lang === 'hi' ? 'पैन' : 'PAN' } } } } : root);
  }
}

describe('DynamicTranslateLoader', () => {
  // Other suites' pages set the current form too: every case starts from none.
  const reset = () => {
    DynamicTranslateLoader.path = './assets/i18n/';
    DynamicTranslateLoader.ITR = '';
  };
  beforeEach(reset);
  afterEach(reset);

  it('loads the root file alone while no form is current', () => {
    DynamicTranslateLoader.path = './assets/orvane-live-26/i18n/';
    expect(DynamicTranslateLoader.resources()).toEqual([{ prefix: './assets/orvane-live-26/i18n/', suffix: '.json' }]);
  });

  it('puts the current form\'s folder after the root file', () => {
    DynamicTranslateLoader.path = './assets/orvane-live-26/i18n/';
    DynamicTranslateLoader.ITR = 'ITR2';
    expect(DynamicTranslateLoader.resources().map((r) => r.prefix)).toEqual([
      './assets/orvane-live-26/i18n/',
      './assets/orvane-live-26/i18n/ITR2/',
    ]);
  });

  it('loads the form\'s texts again for every language once a form becomes current', async () => {
    TestBed.configureTestingModule({ providers: [provideTranslateService({ loader: provideTranslateLoader(FormFilesLoader), lang: 'en' })] });
    const translate = TestBed.inject(TranslateService);
    translate.use('hi');
    translate.use('en');
    expect(translate.instant('itr1.form.labels.pan')).toBe('itr1.form.labels.pan');
    const sub = followFormTexts(translate, () => 'en');
    DynamicTranslateLoader.ITR = 'ITR1';
    await Promise.resolve();
    expect(translate.instant('itr1.form.labels.pan')).toBe('PAN');
    expect([...loads].sort()).toEqual(['en:', 'en:ITR1', 'hi:', 'hi:ITR1']);
    expect(translate.getCurrentLang()).toBe('en');
    sub.unsubscribe();
  });
});
