// The ITR-3 summary and the entry pages over a full return (the computation
// benchmark's): each tile opens a screen of the form whose Confirm marks that
// tile, rows and pop-ups show texts rather than keys, confirmations count in
// the completion ratio, and Part A General leads to the questionnaire and back.
import { readFileSync } from 'node:fs';
import { TestBed } from '@angular/core/testing';
import { Router } from '@angular/router';
import { MatDialog } from '@angular/material/dialog';
import { provideTranslateService, TranslatePipe, TranslateService } from '@ngx-translate/core';
import { of } from 'rxjs';
import { vi } from 'vitest';
import { RootService } from 'orvane-shared/lib/root/root.service';
import { DynamicTranslateLoader } from 'orvane-shared/lib/root/dynamic-translate-loader';
import { ScreenDialogsService } from 'orvane-shared/lib/screens/ui/screen-dialogs.service';
import { MapService } from 'orvane-shared/lib/engine/services/map.service';
import { JSONService } from 'orvane-shared/lib/engine/services/json.service';
import { OrvaneFlowModule } from 'orvane-shared/lib/flow/orvane-flow.module';
import { SchedulesSummaryComponent } from 'orvane-shared/lib/flow/schedules-summary.component';
import { engineTileRules } from 'orvane-shared/lib/flow/catalogue';
import { completionRatio, progressKey, summaryTiles, tileNotice } from 'orvane-shared/lib/flow/schedule-selection';
import type { ScheduleTile } from 'orvane-shared/lib/root/schedule-catalogue';
import { fullReturnEngine } from '../../../bench/full-return';
import { formTranslations } from '../definition/translations';
import { itr3ChildRoutes } from '../itr3-routes';
import { Itr3RegistrationService } from '../registration/itr3-registration.service';
import { ITR3_SCREENS } from '../screens/itr3-screens';
import { mountITR3 } from '../screens/itr3-screen-testing';
import { defaultCatalogue } from './schedules-data';

const BASE = '/foreturns-ay26/fo-orvane-form3';
const TILES = defaultCatalogue().flatMap((c) => c.child);
const FULL = (() => {
  const eng = fullReturnEngine();
  eng.triggerAllFormulae();
  return eng.generateReturnDocument();
})();
const SHELL_EN = JSON.parse(readFileSync('shell/public/assets/orvane-live-26/i18n/en.json', 'utf8'));
const PAGE_MS = 180_000;

/** The top-level screen a tile opens. */
const screenOf = (t: ScheduleTile) => ITR3_SCREENS.find((s) => s.path === t.RoutePath && !s.parentPath);

/** The summary over the full return; `everyTile` selects all 59 tiles first. */
function mountSummary(everyTile = false) {
  RootService.rootServiceInitialisers = {
    routingAy: '26', assessmentYear: '2026', selectedITR: 'ITR3', modeOfDataImport: 'import_json', importedFormJsonStr: JSON.stringify(FULL),
  } as never;
  RootService.initialiseService = true;
  const navigateByUrl = vi.fn().mockResolvedValue(true);
  const popup = vi.fn().mockResolvedValue({ event: 'true' });
  TestBed.configureTestingModule({
    imports: [OrvaneFlowModule, TranslatePipe],
    providers: [
      provideTranslateService(),
      { provide: Router, useValue: { navigateByUrl, url: `${BASE}/fo-schedules-summary` } },
      { provide: ScreenDialogsService, useValue: { toast: vi.fn(), popup, loader: () => ({ close: vi.fn() }) } },
      { provide: MatDialog, useValue: { open: vi.fn(() => ({ afterClosed: () => of(undefined) })) } },
      MapService,
    ],
  });
  const reg = TestBed.inject(Itr3RegistrationService);
  expect(reg.enter('select').refusal).toBe('');
  const translate = TestBed.inject(TranslateService);
  translate.setTranslation('en', SHELL_EN);
  translate.setTranslation('en', formTranslations() as never, true);
  translate.use('en');
  if (everyTile) for (const c of reg.root.selectedSchedulesDataITR3) for (const t of c.child) t.isSelected = true;
  // The engine's summary as the ITR-3 dashboard embeds it.
  const f = TestBed.createComponent(SchedulesSummaryComponent);
  f.componentRef.setInput('selectedItr', 'ITR3');
  f.detectChanges();
  return { reg, f, el: f.nativeElement as HTMLElement, navigateByUrl, popup };
}

describe('ITR-3 summary and entry pages', () => {
  afterEach(() => (DynamicTranslateLoader.ITR = ''));

  it('every tile opens a top-level screen of the form under its route', () => {
    const routes = new Set(itr3ChildRoutes.map((r) => r.path));
    for (const t of TILES) {
      expect(screenOf(t), t.RoutePath).toBeDefined();
      expect(routes.has(t.RoutePath), t.RoutePath).toBe(true);
    }
    expect(routes.has('fo-filing-status-questionnaire')).toBe(true);
  });

  it('every row shows its label and note, and every pop-up of a tile has its text', () => {
    const { form } = formTranslations()['itr3'] as { form: Record<string, Record<string, string>> };
    const labels = SHELL_EN.common.labels as Record<string, string>;
    for (const t of TILES) {
      expect(form['labels'][t.RoutePath], t.RoutePath).toBeTruthy();
      expect(form['notes'][t.RoutePath], t.RoutePath).toBeTruthy();
      for (const [section, code00001] of [[11, false], [21, true]] as const) {
        const notice = tileNotice('ITR3', t.RoutePath, section, code00001);
        if (notice) expect(labels[notice.key.replace('common.labels.', '')], notice.key).toBeTruthy();
      }
    }
  });

  it('the summary of the full return draws texts, not keys, and opens a tile with its notice', async () => {
    vi.useFakeTimers();
    try {
      const { el, navigateByUrl, popup } = mountSummary(true);
      const rows = [...el.querySelectorAll('.summary-row')];
      expect(rows).toHaveLength(59);
      for (const r of rows) expect(r.textContent, r.id).not.toMatch(/\b(itr3|common)\.[a-z_]+\./);
      expect(el.querySelector('#summary-progress')!.textContent!.trim()).toBe(SHELL_EN.common.labels.summary_progress_start);
      (el.querySelector('#summary-parta_bs button') as HTMLButtonElement).click();
      expect(navigateByUrl).toHaveBeenCalledWith(`${BASE}/parta_bs`);
      await vi.advanceTimersByTimeAsync(20);
      expect(popup.mock.calls[0][0]).toMatchObject({ contentKey: 'common.labels.ScheduleBSPopUp_ITR3', typeOfPopUp: 'OK' });
    } finally {
      vi.useRealTimers();
    }
  }, PAGE_MS);

  it('each confirmed screen raises the completion ratio until it is done; a schedule not available does not count', () => {
    const { reg, f, el } = mountSummary();
    const catalogue = reg.root.selectedSchedulesDataITR3;
    const rules = engineTileRules();
    const ratio = () => completionRatio(catalogue, rules);
    const counted = summaryTiles(catalogue).filter((t) => !rules.has(t.scheduleId) || rules.isAvailable(t.scheduleId));
    expect(ratio()).toBe(0);
    let last = 0;
    for (const t of counted) {
      reg.confirmTile(screenOf(t)!.path);
      expect(ratio(), t.RoutePath).toBeGreaterThan(last);
      last = ratio();
    }
    expect(last).toBe(1);
    f.detectChanges();
    expect(el.querySelector('#summary-progress')!.textContent!.trim()).toBe(SHELL_EN.common.labels.summary_progress_done);
    // Schedule 5A applies under the Portuguese civil code only: chosen here, it does not count.
    const fiveA = catalogue.flatMap((c) => c.child).find((t) => t.scheduleId === 'Schedule5A2014')!;
    fiveA.isSelected = true;
    expect(rules.isAvailable('Schedule5A2014')).toBe(false);
    expect(ratio()).toBe(1);
  }, PAGE_MS);

  it('Part A General links to the questionnaire, which comes back to the page; the return stays registered', () => {
    const { open, navigate } = mountITR3(FULL);
    const router = TestBed.inject(Router) as unknown as { url: string };
    router.url = `${BASE}/parta_gen`;
    const page = open('PartA_GEN');
    (page.el.querySelector('#edit-response') as HTMLElement).click();
    expect(navigate).toHaveBeenCalledWith(`${BASE}/fo-filing-status-questionnaire`);
    const reg = TestBed.inject(Itr3RegistrationService);
    expect(reg.root.pathFromWhereQRouted).toBe(`${BASE}/parta_gen`);
    const name = 'PartA_GEN1.PersonalInfo.AssesseeName.MiddleName';
    JSONService.engine.record.setJsonDataByKey(name, 'K');
    reg.enter('questionnaire');
    expect(reg.root.initiatedMaps).toBe(true);
    expect(JSONService.engine.record.getJsonDataByKey(name)).toBe('K');
  }, PAGE_MS);
});
