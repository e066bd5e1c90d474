import { Component, OnInit, inject } from '@angular/core';
import { NavigationEnd, Router } from '@angular/router';
import { TranslateService } from '@ngx-translate/core';
import { filter } from 'rxjs';
import { DynamicTranslateLoader, HostBridgeService, RootService, OrvaneLiveService } from 'orvane-shared/root';
import { CommonFunctionService } from 'orvane-shared/lib/engine/services/common-function.service';
import { digestIteration, digestKey } from '../environments/environment';
import { parseDrafts, routingAyOf, translationPathOf } from './startup';
import { startupMark } from './startup-marks';

const RESULT_PAGES = ['fo-e-verify-now-success', 'fo-e-verify-later', 'fo-verify-via-ITR'];

// The root view, and the page's start: year and drafts asked at once, then the home page.
@Component({
  selector: 'app-root',
  standalone: false,
  template: `<app-navbar-offline></app-navbar-offline>
    <main class="app-container" id="main-content">
      @if (showBreadcrumbs) {
        <lib-breadcrumbs-ap></lib-breadcrumbs-ap>
      }
      <router-outlet></router-outlet>
    </main>
    <app-footer-offline></app-footer-offline>`,
  styles: [`.app-container { min-height: calc(100vh - 10rem); background: var(--first-color); }`],
})
export class AppComponent implements OnInit {
  private readonly router = inject(Router);
  private readonly translate = inject(TranslateService);
  private readonly common = inject(CommonFunctionService);
  private readonly live = inject(OrvaneLiveService);
  showBreadcrumbs = true;
  // Settles when the start-up sequence has ended (home page shown, or given up).
  started: Promise<void> = Promise.resolve();

  ngOnInit(): void {
    this.router.events
      .pipe(filter((e): e is NavigationEnd => e instanceof NavigationEnd))
      .subscribe((e) => (this.showBreadcrumbs = !RESULT_PAGES.some((p) => e.urlAfterRedirects.includes(p))));
    this.started = this.start();
  }

  private async start(): Promise<void> {
    startupMark('app started');
    // Both questions go to the host at once; the year is applied before the drafts are taken.
    const yearAsked = HostBridgeService.callHost<string>('GetAssessmentYear');
    const draftsAsked = HostBridgeService.callHost('GetDrafts');
    // An answer left unread when the start gives up is no unhandled failure.
    draftsAsked.catch(() => {});
    let year: string;
    try {
      year = String(await yearAsked);
    } catch (err) {
      console.error('GetAssessmentYear failed', err);
      return;
    }
    startupMark('year read');
    const vars = this.common.rootServiceVars;
    vars.assessmentYear = year;
    vars.routingAy = routingAyOf(year);
    DynamicTranslateLoader.path = translationPathOf(vars.routingAy);
    this.translate.use('en');
    RootService.key = digestKey;
    RootService.iteration = digestIteration;
    try {
      HostBridgeService.drafts = parseDrafts(await draftsAsked);
    } catch (err) {
      console.error('GetDrafts failed', err);
      return;
    }
    startupMark('drafts read');
    // The home page reads the applicable forms when it is created.
    await this.live.itrStringReady;
    startupMark('forms read');
    await this.router.navigate(['foreturns-ay' + vars.routingAy, 'fo-file-itr-return-home']);
  }
}
