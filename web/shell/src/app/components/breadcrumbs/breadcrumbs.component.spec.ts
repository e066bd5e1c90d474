import { Component } from '@angular/core';
import { TestBed } from '@angular/core/testing';
import { Router, provideRouter } from '@angular/router';
import { Provider } from '@angular/core';
import { Observable, Subject, of } from 'rxjs';
import { TranslateLoader, TranslatePipe, provideTranslateLoader, provideTranslateService } from '@ngx-translate/core';
import { DynamicTranslateLoader, HostBridgeService, MapService, RootService } from 'orvane-shared/root';
import { CommonFunctionService } from 'orvane-shared/lib/engine/services/common-function.service';
import { BreadcrumbsComponent } from './breadcrumbs.component';

@Component({ selector: 'test-page', standalone: true, template: '' })
class PageComponent {}

const crumb = (breadcrumb: string) => ({ component: PageComponent, data: { breadcrumb } });
const Y = '/foreturns-ay26';
const F = `${Y}/fo-orvane-form1`;
// The bar's own crumbs, shown by their keys (no texts loaded).
const home = 'common.labels.nav_home';
const dashboard = 'common.headers.schedules_summary';

async function mount(barTexts: Provider[] = provideTranslateService()) {
  vi.spyOn(HostBridgeService, 'callHost').mockResolvedValue('2026');
  TestBed.configureTestingModule({
    declarations: [BreadcrumbsComponent],
    imports: [TranslatePipe],
    providers: [
      provideTranslateService(),
      { provide: CommonFunctionService, useValue: { rootServiceVars: {} } },
      provideRouter([
        {
          path: 'foreturns-ay26',
          children: [
            { path: 'fo-file-itr-return-home', ...crumb(home) },
            { path: 'fo-add-prefilled-data', ...crumb('mode') },
            { path: 'fo-prefill-pan-ay', ...crumb('pan') },
            {
              path: 'fo-orvane-shared',
              children: [
                { path: 'fo-pdf-preview', ...crumb('preview') },
                { path: 'fo-proceed', component: PageComponent },
              ],
            },
            {
              path: 'fo-orvane-form1',
              children: [
                {
                  path: '',
                  component: PageComponent,
                  children: [
                    { path: 'fo-schedules-summary', ...crumb(dashboard) },
                    { path: 'personal_information', ...crumb('section') },
                    { path: 'personal_information/contact', ...crumb('contact') },
                    { path: 'personal_information/contact/:id', ...crumb('row') },
                  ],
                },
              ],
            },
          ],
        },
      ]),
    ],
  });
  TestBed.overrideComponent(BreadcrumbsComponent, { set: { providers: [barTexts] } });
  const router = TestBed.inject(Router);
  const fixture = TestBed.createComponent(BreadcrumbsComponent);
  fixture.detectChanges();
  await fixture.whenStable();
  const el = fixture.nativeElement as HTMLElement;
  const go = async (url: string) => {
    await router.navigateByUrl(url);
    await fixture.whenStable();
    fixture.detectChanges();
  };
  const shown = () =>
    [...el.querySelectorAll('.crumb')].map((c) => (c.classList.contains('current') ? `[${c.textContent!.trim()}]` : c.textContent!.trim()));
  return { router, fixture, el, go, shown };
}

// The year's texts at once; a form's texts only when the test lets them in.
const formFiles = new Subject<void>();
class SlowFormTexts implements TranslateLoader {
  getTranslation(): Observable<any> {
    const root = { common: { labels: { nav_home: 'Home' } } };
    if (!DynamicTranslateLoader.ITR) return of(root);
    const form = { ...root, common: { ...root.common, headers: { schedules_summary: 'Dashboard' } } };
    return new Observable((out) => {
      const s = formFiles.subscribe(() => {
        out.next(form);
        out.complete();
      });
      return () => s.unsubscribe();
    });
  }
}

describe('breadcrumb bar', { timeout: 30000 }, () => {
  afterEach(() => {
    vi.restoreAllMocks();
    DynamicTranslateLoader.ITR = '';
  });

  it('keeps its crumbs in words while the texts of a form becoming current are read', async () => {
    DynamicTranslateLoader.ITR = '';
    const { router, fixture, go, shown } = await mount(provideTranslateService({ loader: provideTranslateLoader(SlowFormTexts) }));
    await go(`${Y}/fo-file-itr-return-home`);
    expect(shown()).toEqual(['[Home]']);
    await router.navigateByUrl(`${F}/fo-schedules-summary`);
    fixture.detectChanges();
    expect(shown()).toEqual(['[Home]']);
    formFiles.next();
    await fixture.whenStable();
    fixture.detectChanges();
    expect(shown()).toEqual(['Home', '[Dashboard]']);
  });

  it('shows the path to the page from its route, however it was reached', async () => {
    const { go, shown } = await mount();
    await go(`${Y}/fo-file-itr-return-home`);
    expect(shown()).toEqual([`[${home}]`]);
    await go(`${Y}/fo-add-prefilled-data`);
    await go(`${Y}/fo-prefill-pan-ay`);
    // Not Home > mode > PAN: the PAN page's path.
    expect(shown()).toEqual([home, '[pan]']);
    await go(`${F}/fo-schedules-summary`);
    expect(shown()).toEqual([home, `[${dashboard}]`]);
    await go(`${F}/personal_information/contact/3`);
    expect(shown()).toEqual([home, dashboard, 'section', 'contact', '[row]']);
    // Going up does not leave the deeper pages behind as a history would.
    await go(`${F}/personal_information`);
    expect(shown()).toEqual([home, dashboard, '[section]']);
    await go(`${F}/personal_information/contact`);
    await go(`${F}/fo-schedules-summary`);
    await go(`${F}/personal_information/contact`);
    expect(shown()).toEqual([home, dashboard, 'section', '[contact]']);
  });

  it('a return page of the engine runs through the open return\'s dashboard; a page without a label links every crumb', async () => {
    const { go, shown } = await mount();
    TestBed.inject(RootService).selectedITR = 'ITR1';
    await go(`${Y}/fo-orvane-shared/fo-pdf-preview`);
    expect(shown()).toEqual([home, dashboard, '[preview]']);
    await go(`${Y}/fo-orvane-shared/fo-proceed`);
    expect(shown()).toEqual([home]);
  });

  it('a click on a crumb opens its page and cuts the engine\'s page stack there', async () => {
    const { go, shown, el, router, fixture } = await mount();
    await go(`${F}/personal_information/contact`);
    MapService.breadCrumbs = [`${F}/fo-schedules-summary`, `${F}/personal_information`, `${F}/personal_information/contact`];
    (el.querySelectorAll('a.crumb')[2] as HTMLElement).click();
    await fixture.whenStable();
    fixture.detectChanges();
    expect(router.url).toBe(`${F}/personal_information`);
    expect(MapService.breadCrumbs).toEqual([`${F}/fo-schedules-summary`, `${F}/personal_information`]);
    expect(shown()).toEqual([home, dashboard, '[section]']);
    (el.querySelectorAll('a.crumb')[0] as HTMLElement).click();
    await fixture.whenStable();
    expect(router.url).toBe(`${Y}/fo-file-itr-return-home`);
  });
});
