// The ITR-2 summary and schedule selection read without colour: each row's code
// on its badge, its title and what it holds apart, why a greyed row is closed,
// and whether a row is confirmed in words.
import { readFileSync } from 'node:fs';
import type { Type } from '@angular/core';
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
import { OrvaneFlowModule } from 'orvane-shared/lib/flow/orvane-flow.module';
import { SchedulesSummaryComponent } from 'orvane-shared/lib/flow/schedules-summary.component';
import { SelectSchedulesComponent } from 'orvane-shared/lib/flow/select-schedules.component';
import { formTranslations } from '../definition/translations';
import { Itr2RegistrationService } from '../registration/itr2-registration.service';

const SHELL_EN = JSON.parse(readFileSync('shell/public/assets/orvane-live-26/i18n/en.json', 'utf8'));
const L = SHELL_EN.common.labels as Record<string, string>;
const PAGE_MS = 180_000;
const text = (e: Element | null) => (e?.textContent ?? '').replace(/\s+/g, ' ').trim();

function mount<T>(component: Type<T>) {
  RootService.rootServiceInitialisers = { routingAy: '26', assessmentYear: '2026', selectedITR: 'ITR2', modeOfDataImport: '' } as never;
  RootService.initialiseService = true;
  TestBed.configureTestingModule({
    imports: [OrvaneFlowModule, TranslatePipe],
    providers: [
      provideTranslateService(),
      { provide: Router, useValue: { navigateByUrl: vi.fn().mockResolvedValue(true), url: '/foreturns-ay26/fo-orvane-form2/fo-schedules-summary' } },
      { provide: ScreenDialogsService, useValue: { toast: vi.fn(), popup: vi.fn().mockResolvedValue({}), loader: () => ({ close: vi.fn() }) } },
      { provide: MatDialog, useValue: { open: vi.fn(() => ({ afterClosed: () => of(undefined) })) } },
      MapService,
    ],
  });
  const reg = TestBed.inject(Itr2RegistrationService);
  reg.enter('select');
  const translate = TestBed.inject(TranslateService);
  translate.setTranslation('en', SHELL_EN);
  translate.setTranslation('en', formTranslations() as never, true);
  translate.use('en');
  for (const c of reg.root.selectedSchedulesDataITR2) for (const t of c.child) t.isSelected = true;
  const f = TestBed.createComponent(component);
  f.detectChanges();
  return { el: f.nativeElement as HTMLElement, f };
}

describe('ITR-2 schedule rows', () => {
  afterEach(() => (DynamicTranslateLoader.ITR = ''));

  it('of the summary give the code, the title and the description apart, and the state in words', () => {
    const { el } = mount(SchedulesSummaryComponent);
    const rows = [...el.querySelectorAll('.summary-row')];
    expect(rows.length).toBeGreaterThan(10);
    let greyed = 0;
    for (const r of rows) {
      expect(text(r.querySelector('.schedule-code')), r.id).not.toBe('');
      const label = text(r.querySelector('.tile-label'));
      const note = text(r.querySelector('.tile-note'));
      expect(label, r.id).not.toBe('');
      expect(note, r.id).not.toBe('');
      expect(label.includes(note), r.id).toBe(false);
      if (r.classList.contains('greyed')) {
        greyed++;
        expect(text(r.querySelector('.tile-why')), r.id).toBe(L['schedule_not_open']);
        expect(r.querySelector('.tile-state'), r.id).toBeNull();
      } else {
        expect(text(r.querySelector('.tile-state')), r.id).toMatch(new RegExp(`^[✔○] (${L['schedule_confirmed']}|${L['schedule_not_confirmed']})$`));
      }
    }
    expect(greyed).toBeGreaterThan(0);
    expect(text(el.querySelector('#summary-scheduleos .tile-note'))).toBe('Details of interest, dividend or any other special income');
  }, PAGE_MS);

  it('of the selection say "Learn More" or "Hide", never both, and why a mandatory schedule stays', () => {
    const { el, f } = mount(SelectSchedulesComponent);
    const button = () => el.querySelector('#schedule-learn-more') as HTMLButtonElement;
    expect(text(button())).toBe(L['hide']);
    expect(el.querySelectorAll('.schedule-tile').length).toBeGreaterThan(0);
    for (const t of el.querySelectorAll('.schedule-tile')) {
      expect(text(t.querySelector('.schedule-code'))).not.toBe('');
      expect(text(t.querySelector('.tile-why')), t.id).toBe(t.querySelector('.mandatory') ? L['schedule_always_filed'] : '');
    }
    button().click();
    f.detectChanges();
    expect(text(button())).toBe(L['learn_more']);
    expect(el.querySelectorAll('.schedule-tile').length).toBe(0);
  }, PAGE_MS);
});
