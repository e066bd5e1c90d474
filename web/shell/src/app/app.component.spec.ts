import { NO_ERRORS_SCHEMA } from '@angular/core';
import { TestBed } from '@angular/core/testing';
import { Router } from '@angular/router';
import { TranslateService } from '@ngx-translate/core';
import { Subject } from 'rxjs';
import { DynamicTranslateLoader, HostBridgeService, RootService, newSessionVars } from 'orvane-shared';
import { AppComponent } from './app.component';
import { CommonFunctionService } from 'orvane-shared/lib/engine/services/common-function.service';
import { OrvaneLiveService } from 'orvane-shared/root';

function deferred<T>() {
  let resolve!: (v: T) => void;
  let reject!: (e: unknown) => void;
  const promise = new Promise<T>((res, rej) => ((resolve = res), (reject = rej)));
  return { promise, resolve, reject };
}

const tick = () => new Promise((r) => setTimeout(r, 0));

describe('AppComponent start-up', () => {
  let log: string[];
  let year: ReturnType<typeof deferred<string>>;
  let drafts: ReturnType<typeof deferred<string>>;
  let forms: ReturnType<typeof deferred<void>>;
  let navigate: ReturnType<typeof vi.fn>;
  let common: { rootServiceVars: ReturnType<typeof newSessionVars> };

  beforeEach(() => {
    log = [];
    year = deferred();
    drafts = deferred();
    forms = deferred();
    navigate = vi.fn(() => (log.push('navigate'), Promise.resolve(true)));
    common = { rootServiceVars: newSessionVars() };
    HostBridgeService.drafts = { stale: 'x' };
    (window as any).orvane = {
      App: {
        GetAssessmentYear: () => (log.push('GetAssessmentYear'), year.promise),
        GetDrafts: () => (log.push('GetDrafts'), drafts.promise),
      },
    };
    TestBed.configureTestingModule({
      declarations: [AppComponent],
      schemas: [NO_ERRORS_SCHEMA],
      providers: [
        { provide: Router, useValue: { events: new Subject(), navigate } },
        { provide: TranslateService, useValue: { use: vi.fn() } },
        { provide: CommonFunctionService, useValue: common },
        { provide: OrvaneLiveService, useValue: { itrStringReady: forms.promise } },
      ],
    });
  });

  afterEach(() => delete (window as any).orvane);

  function start(): AppComponent {
    const fixture = TestBed.createComponent(AppComponent);
    fixture.detectChanges();
    return fixture.componentInstance;
  }

  it('asks the year and the drafts at once, applies the year, then waits for the forms before showing home', async () => {
    const app = start();
    await tick();
    expect(log).toEqual(['GetAssessmentYear', 'GetDrafts']);
    year.resolve('2026');
    await tick();
    expect(common.rootServiceVars.assessmentYear).toBe('2026');
    expect(common.rootServiceVars.routingAy).toBe('26');
    expect(DynamicTranslateLoader.path).toBe('./assets/orvane-live-26/i18n/');
    expect(RootService.key).not.toBe('');
    expect(RootService.iteration).toBeGreaterThan(0);
    expect(HostBridgeService.drafts).toEqual({ stale: 'x' });
    drafts.resolve('{"P_FORM_ITR1_26-27":"e30="}');
    await tick();
    expect(HostBridgeService.drafts).toEqual({ 'P_FORM_ITR1_26-27': 'e30=' });
    expect(navigate).not.toHaveBeenCalled();
    forms.resolve();
    await app.started;
    expect(navigate).toHaveBeenCalledWith(['foreturns-ay26', 'fo-file-itr-return-home']);
  });

  it('takes the drafts only once the year is applied, when the drafts answer first', async () => {
    const app = start();
    drafts.resolve('{"P_FORM_ITR1_26-27":"e30="}');
    await tick();
    expect(HostBridgeService.drafts).toEqual({ stale: 'x' });
    expect(common.rootServiceVars.assessmentYear).not.toBe('2026');
    year.resolve('2026');
    forms.resolve();
    await app.started;
    expect(common.rootServiceVars.assessmentYear).toBe('2026');
    expect(HostBridgeService.drafts).toEqual({ 'P_FORM_ITR1_26-27': 'e30=' });
    expect(navigate).toHaveBeenCalledTimes(1);
  });

  it('takes a drafts answer that is not a JSON object as no drafts', async () => {
    const app = start();
    year.resolve('2026');
    drafts.resolve('null');
    forms.resolve();
    await app.started;
    expect(HostBridgeService.drafts).toEqual({});
    expect(navigate).toHaveBeenCalledTimes(1);
  });

  it('stays on the loading page when the year fails', async () => {
    const errors = vi.spyOn(console, 'error').mockImplementation(() => {});
    const app = start();
    year.reject(new Error('no year'));
    drafts.resolve('{"P_FORM_ITR1_26-27":"e30="}');
    forms.resolve();
    await app.started;
    // The drafts were asked alongside, but a start without its year takes none of them.
    expect(HostBridgeService.drafts).toEqual({ stale: 'x' });
    expect(navigate).not.toHaveBeenCalled();
    expect(errors).toHaveBeenCalled();
    errors.mockRestore();
  });

  it('stays on the loading page when the drafts fail', async () => {
    const errors = vi.spyOn(console, 'error').mockImplementation(() => {});
    const app = start();
    year.resolve('2026');
    drafts.reject(new Error('no drafts'));
    forms.resolve();
    await app.started;
    expect(navigate).not.toHaveBeenCalled();
    errors.mockRestore();
  });
});
