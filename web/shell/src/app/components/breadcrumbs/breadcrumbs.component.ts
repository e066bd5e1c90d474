import { Component, DestroyRef, OnInit, inject } from '@angular/core';
import { takeUntilDestroyed } from '@angular/core/rxjs-interop';
import { ActivatedRouteSnapshot, NavigationCancel, NavigationEnd, NavigationError, Router } from '@angular/router';
import { TranslateLoader, TranslateService, provideTranslateLoader, provideTranslateService } from '@ngx-translate/core';
import { Crumb, DynamicTranslateLoader, HostBridgeService, MapService, RootService, replaceTexts } from 'orvane-shared/root';
import { OrvaneUtilService } from 'orvane-util';
import { CommonFunctionService } from 'orvane-shared/lib/engine/services/common-function.service';
import { addCrumb, engineStackAfterClick, formOfUrl, pathOf, trailBeforeClick, withEngineCrumbs } from './trail';

// The breadcrumb bar above every page: the trail of pages the filer came
// through, from Home. It has its own translator so that a form's texts can
// name the form's pages.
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
  /** False until the bar's own texts have been loaded. */
  ready = false;
  private lastForm = '';
  /** The crumb clicked, until its page has been shown (or the way there refused). */
  private clicked: { index: number; url: string } | null = null;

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
    this.home = { label: 'common.labels.nav_home', url: `/foreturns-ay${yy}/fo-file-itr-return-home` };
    this.trail = [this.home];
    this.router.events.pipe(takeUntilDestroyed(this.destroyRef)).subscribe((e) => {
      if (e instanceof NavigationEnd) this.update(e.urlAfterRedirects);
      // A page that keeps the filer (unsaved changes kept) keeps the trail too.
      else if (e instanceof NavigationCancel || e instanceof NavigationError) this.clicked = null;
    });
    this.update(this.router.url);
  }

  private update(url: string): void {
    if (RootService.updatedBreadCrumbs) {
      this.trail = withEngineCrumbs(this.trail, RootService.breadCrumbs);
      RootService.updatedBreadCrumbs = false;
      this.clicked = null;
      this.here = this.trail.length - 1;
      return;
    }
    const form = formOfUrl(url);
    if (form && form !== this.lastForm) {
      this.lastForm = form;
      DynamicTranslateLoader.ITR = form;
      // The old texts stay shown until the form's are in: never a key in between.
      replaceTexts(this.translate, this.loader, this.translate.getLangs()).subscribe({
        complete: () => this.addPage(url),
        error: () => this.addPage(url),
      });
      return;
    }
    this.addPage(url);
  }

  private addPage(url: string): void {
    let leaf: ActivatedRouteSnapshot = this.router.routerState.snapshot.root;
    while (leaf.firstChild) leaf = leaf.firstChild;
    const address = pathOf(url);
    if (this.clicked?.url === address) this.trail = trailBeforeClick(this.trail, this.clicked.index);
    this.clicked = null;
    const label = leaf.data['breadcrumb'] as string | undefined;
    if (!label) {
      // A page without a crumb of its own leaves the trail, every crumb of it a way back.
      this.here = -1;
      return;
    }
    this.trail = addCrumb(this.trail, { label, url: address });
    this.here = this.trail.length - 1;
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
    this.clicked = { index: i, url: pathOf(target.url) };
    this.router.navigateByUrl(target.url);
  }
}
