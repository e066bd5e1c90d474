import { Component, DestroyRef, OnInit, inject } from '@angular/core';
import { takeUntilDestroyed } from '@angular/core/rxjs-interop';
import { ActivatedRouteSnapshot, NavigationEnd, Route, Router } from '@angular/router';
import { TranslateLoader, TranslateService, provideTranslateLoader, provideTranslateService } from '@ngx-translate/core';
import { filter } from 'rxjs';
import { Crumb, DynamicTranslateLoader, HostBridgeService, MapService, RootService, replaceTexts } from 'orvane-shared/root';
import { OrvaneUtilService } from 'orvane-util';
import { CommonFunctionService } from 'orvane-shared/lib/engine/services/common-function.service';
import { RETURN_PAGES, ancestorCrumbs, dashboardCrumb, engineStackAfterClick, formOfUrl, pathCrumbs, pathOf } from './trail';

// The breadcrumb bar above every page: the path to the page shown (Home, the
// return's dashboard, the pages above it), taken from its route. It has its
// own translator so that a form's texts can name the form's pages.
@Component({
  selector: 'lib-breadcrumbs-ap',
  standalone: false,
  templateUrl: './breadcrumbs.component.html',
  styleUrl: './breadcrumbs.component.scss',
  providers: [provideTranslateService({ loader: provideTranslateLoader(DynamicTranslateLoader) })],
})
export class BreadcrumbsComponent implements OnInit {
  private readonly router = inject(Router);
  private readonly translate = inject(TranslateService);
  private readonly loader = inject(TranslateLoader);
  private readonly root = inject(RootService);
  private readonly common = inject(CommonFunctionService);
  private readonly destroyRef = inject(DestroyRef);
  trail: Crumb[] = [];
  /** Index of the page's own crumb in the trail, -1 when it has none. */
  here = 0;
  private home: Crumb = { label: 'common.labels.nav_home', url: '' };
  private routingAy = '';
  /** False until the bar's own texts have been loaded. */
  ready = false;
  private lastForm = '';

  ngOnInit(): void {
    HostBridgeService.callHost<string>('GetAssessmentYear').then(
      (year) => this.start(String(year ?? '')),
      (err) => console.error('GetAssessmentYear failed', err),
    );
  }

  private start(year: string): void {
    const yy = year.substring(2);
    DynamicTranslateLoader.path = `./assets/orvane-live-${yy}/i18n/`;
    // Until its texts are in, the bar would show their keys.
    this.translate.use(OrvaneUtilService.translationLang).subscribe({ complete: () => (this.ready = true), error: () => (this.ready = true) });
    OrvaneUtilService.detectLanguage
      .pipe(takeUntilDestroyed(this.destroyRef))
      .subscribe(() => this.translate.use(OrvaneUtilService.translationLang));
    this.routingAy = yy;
    this.home = { label: 'common.labels.nav_home', url: `/foreturns-ay${yy}/fo-file-itr-return-home` };
    this.trail = [this.home];
    this.router.events
      .pipe(
        filter((e): e is NavigationEnd => e instanceof NavigationEnd),
        takeUntilDestroyed(this.destroyRef),
      )
      .subscribe((e) => this.update(e.urlAfterRedirects));
    this.update(this.router.url);
  }

  private update(url: string): void {
    // The engine's own crumb list (a page opened from the validation table) is
    // a trail; the bar shows the route's path instead.
    RootService.updatedBreadCrumbs = false;
    const form = formOfUrl(url);
    if (form && form !== this.lastForm) {
      this.lastForm = form;
      DynamicTranslateLoader.ITR = form;
      // The old texts stay shown until the form's are in: never a key in between.
      replaceTexts(this.translate, this.loader, this.translate.getLangs()).subscribe({
        complete: () => this.showPath(url),
        error: () => this.showPath(url),
      });
      return;
    }
    this.showPath(url);
  }

  private showPath(url: string): void {
    let leaf: ActivatedRouteSnapshot = this.router.routerState.snapshot.root;
    while (leaf.firstChild) leaf = leaf.firstChild;
    const form = formOfUrl(url);
    const page = leaf.routeConfig?.path ?? '';
    const ofReturn = form || (RETURN_PAGES.includes(page) ? String(this.root.selectedITR ?? '') : '');
    const segments = leaf.url.map((s) => s.path);
    const address = pathOf(url);
    const base = segments.length ? address.split('/').slice(0, -segments.length).join('/') : address;
    const siblings: Route[] = leaf.parent?.routeConfig?.children ?? [];
    const labelOf = (path: string) => siblings.find((r) => r.path === path)?.data?.['breadcrumb'] as string | undefined;
    const path = pathCrumbs(this.home, {
      url,
      label: leaf.data['breadcrumb'],
      ancestors: form ? ancestorCrumbs(base, page, segments, labelOf) : [],
      dashboard: ofReturn ? dashboardCrumb(this.routingAy, ofReturn) : undefined,
    });
    this.trail = path.crumbs;
    this.here = path.here;
  }

  labelOf(c: Crumb): { key: string; params?: Record<string, string> } {
    if (c.label === 'common.labels.ITR') {
      return { key: 'common.labels.ITR_AY2627', params: { itrNo: String(this.root.selectedITR ?? '').substring(3) } };
    }
    if (c.label === 'common.labels.importPrefilledData' && this.common.rootServiceVars.modeOfDataImport === 'download_prefill') {
      return { key: 'common.labels.downloadPrefilledData' };
    }
    return { key: c.label };
  }

  open(i: number): void {
    const target = this.trail[i];
    MapService.breadCrumbs = engineStackAfterClick(MapService.breadCrumbs, this.trail, i);
    this.router.navigateByUrl(target.url);
  }
}
