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
            { path: 'fo-prefill-pan-real', ...crumb('common.labels.importPrefilledData') },
            {
              path: 'fo-orvane-shared',
              children: [
                { path: 'fo-pdf-preview', ...crumb('preview') },
                { path: 'fo-proceed', component: PageComponent },
              ],
            },
            { path: 'fo-orvane-form2', children: [{ path: 'fo-schedules-summary', ...crumb(dashboard) }] },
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

  it('keeps the way the filer came: Home, the mode choice, the PAN page; back to a page in the trail cuts it there', async () => {
    const { go, shown } = await mount();
    await go(`${Y}/fo-file-itr-return-home`);
    expect(shown()).toEqual([`[${home}]`]);
    await go(`${Y}/fo-add-prefilled-data`);
    await go(`${Y}/fo-prefill-pan-ay`);
    expect(shown()).toEqual([home, 'mode', '[pan]']);
    await go(`${F}/fo-schedules-summary`);
    await go(`${F}/personal_information/contact/3`);
    expect(shown()).toEqual([home, 'mode', 'pan', dashboard, '[row]']);
    await go(`${F}/fo-schedules-summary`);
    expect(shown()).toEqual([home, 'mode', 'pan', `[${dashboard}]`]);
    await go(`${Y}/fo-file-itr-return-home`);
    expect(shown()).toEqual([`[${home}]`]);
  });

  it('a page without a label leaves the trail as it is, every crumb of it a link', async () => {
    const { go, shown } = await mount();
    await go(`${Y}/fo-add-prefilled-data`);
    await go(`${Y}/fo-orvane-shared/fo-proceed`);
    expect(shown()).toEqual([home, 'mode']);
  });

  it('the PAN page reads "download" in the download mode', async () => {
    const { go, el, fixture } = await mount();
    Object.assign(TestBed.inject(CommonFunctionService).rootServiceVars, { modeOfDataImport: 'download_prefill' });
    await go(`${Y}/fo-prefill-pan-real`);
    fixture.detectChanges();
    expect([...el.querySelectorAll('.crumb')].map((c) => c.textContent!.trim())).toEqual([home, 'common.labels.downloadPrefilledData']);
  });

  it("the engine's crumbs, once raised, replace the trail from its first form page", async () => {
    const { go, shown } = await mount();
    await go(`${Y}/fo-add-prefilled-data`);
    await go(`${F}/fo-schedules-summary`);
    await go(`${F}/personal_information`);
    RootService.breadCrumbs = [{ label: dashboard, url: `${F}/fo-schedules-summary` }, { label: 'row', url: `${F}/personal_information/contact/2` }];
    RootService.updatedBreadCrumbs = true;
    await go(`${F}/personal_information/contact/2`);
    expect(shown()).toEqual([home, 'mode', dashboard, '[row]']);
    expect(RootService.updatedBreadCrumbs).toBe(false);
    await go(`${F}/personal_information`);
    expect(shown()).toEqual([home, 'mode', dashboard, 'row', '[section]']);
  });

  it('a click on the second crumb of four leaves Home and that crumb, and cuts the engine\'s page stack there', async () => {
    const { go, shown, el, router, fixture } = await mount();
    await go(`${F}/fo-schedules-summary`);
    await go(`${F}/personal_information`);
    await go(`${F}/personal_information/contact`);
    expect(shown()).toEqual([home, dashboard, 'section', '[contact]']);
    MapService.breadCrumbs = [`${F}/fo-schedules-summary`, `${F}/personal_information`, `${F}/personal_information/contact`];
    (el.querySelectorAll('a.crumb')[1] as HTMLElement).click();
    await fixture.whenStable();
    fixture.detectChanges();
    expect(router.url).toBe(`${F}/fo-schedules-summary`);
    expect(MapService.breadCrumbs).toEqual([`${F}/fo-schedules-summary`]);
    expect(shown()).toEqual([home, `[${dashboard}]`]);
    (el.querySelectorAll('a.crumb')[0] as HTMLElement).click();
    await fixture.whenStable();
    fixture.detectChanges();
    expect(router.url).toBe(`${Y}/fo-file-itr-return-home`);
    expect(shown()).toEqual([`[${home}]`]);
  });

  it("entering an ITR-2 page after an ITR-1 page reads the bar's texts from the ITR2 folder before its crumb is added", async () => {
    const read: string[] = [];
    class RecordingTexts implements TranslateLoader {
      getTranslation(): Observable<any> {
        read.push(DynamicTranslateLoader.ITR);
        return of({ common: { labels: { nav_home: 'Home' }, headers: { schedules_summary: `${DynamicTranslateLoader.ITR || 'root'} summary` } } });
      }
    }
    const { go, shown } = await mount(provideTranslateService({ loader: provideTranslateLoader(RecordingTexts) }));
    await go(`${F}/fo-schedules-summary`);
    expect(shown()).toEqual(['Home', '[ITR1 summary]']);
    await go(`${Y}/fo-orvane-form2/fo-schedules-summary`);
    expect(read.slice(-1)).toEqual(['ITR2']);
    expect(DynamicTranslateLoader.ITR).toBe('ITR2');
    // The ITR-2 summary has its own address: a new crumb, in the ITR-2 wording, after the ITR-1 one.
    expect(shown()).toEqual(['Home', 'ITR2 summary', '[ITR2 summary]']);
  });
});
