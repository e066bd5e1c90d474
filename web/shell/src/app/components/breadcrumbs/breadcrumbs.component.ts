import { Component, DestroyRef, OnInit, inject } from '@angular/core';
import { takeUntilDestroyed } from '@angular/core/rxjs-interop';
import { ActivatedRoute, NavigationEnd, Router } from '@angular/router';
import { TranslateService, provideTranslateLoader, provideTranslateService } from '@ngx-translate/core';
import { filter, forkJoin } from 'rxjs';
import { Crumb, DynamicTranslateLoader, HostBridgeService, MapService, RootService } from 'orvane-shared/root';
import { OrvaneUtilService } from 'orvane-util';
import { CommonFunctionService } from '../../services/common-function.service';
import { addCrumb, beforeClick, engineStackAfterClick, formOfUrl, withEngineCrumbs } from './trail';

// The breadcrumb bar above every page; it has its own translator so that a
// form's texts can name the form's pages.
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
  private readonly root = inject(RootService);
  private readonly common = inject(CommonFunctionService);
  private readonly destroyRef = inject(DestroyRef);
  trail: Crumb[] = [];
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
    this.trail = [{ label: 'common.labels.nav_home', url: `/foreturns-ay${yy}/fo-file-itr-return-home` }];
    this.router.events
      .pipe(
        filter((e): e is NavigationEnd => e instanceof NavigationEnd),
        takeUntilDestroyed(this.destroyRef),
      )
      .subscribe((e) => this.update(e.urlAfterRedirects));
    this.update(this.router.url);
  }

  private update(url: string): void {
    if (RootService.updatedBreadCrumbs) {
      this.trail = withEngineCrumbs(this.trail, RootService.breadCrumbs ?? []);
      RootService.updatedBreadCrumbs = false;
      return;
    }
    const form = formOfUrl(url);
    if (form && form !== this.lastForm) {
      this.lastForm = form;
      DynamicTranslateLoader.ITR = form;
      const langs = this.translate.getLangs();
      if (!langs.length) {
        this.addPageCrumb(url);
        return;
      }
      forkJoin(langs.map((l) => this.translate.reloadLang(l))).subscribe({
        complete: () => this.addPageCrumb(url),
        error: () => this.addPageCrumb(url),
      });
      return;
    }
    this.addPageCrumb(url);
  }

  private addPageCrumb(url: string): void {
    let route: ActivatedRoute = this.router.routerState.root;
    while (route.firstChild) route = route.firstChild;
    const label = route.snapshot.data['breadcrumb'];
    if (!label) return;
    this.trail = addCrumb(this.trail, { label, url });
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
    this.trail = beforeClick(this.trail, i);
    this.router.navigateByUrl(target.url);
  }
}
