// The ITR-4 return summary's tiles: each asks for its confirmation until confirmed, then offers to modify it,
// and ends with an arrow; the tax-liability tile is "Total Tax Liability".
import { existsSync } from 'node:fs';
import { TestBed } from '@angular/core/testing';
import { Router } from '@angular/router';
import { provideTranslateService, TranslatePipe } from '@ngx-translate/core';
import { RootService } from 'orvane-shared/lib/root/root.service';
import { DynamicTranslateLoader } from 'orvane-shared/lib/root/dynamic-translate-loader';
import { ScreenDialogsService } from 'orvane-shared/lib/screens/ui/screen-dialogs.service';
import { SchedulesSummaryDashboardComponent } from './schedules-summary-dashboard.component';
import { JSONService } from 'orvane-shared/lib/engine/services/json.service';
import { PREFILLED_PARTS } from 'orvane-shared/lib/form-kit/prefilled-parts';

/** The summary mounted over an imported return with the Personal Information `info` given; `notice` stands for the salary notice. */
function mount(info: object = {}, notice = vi.fn().mockResolvedValue(undefined)) {
  const doc = { ITR: { ITR4: { PersonalInfo: { PAN: 'ABCPK1234F', Status: 'I', ...info }, FilingStatus: { ReturnFileSec: 11 } } } };
  RootService.rootServiceInitialisers = { routingAy: '26', assessmentYear: '2026', selectedITR: 'ITR4', modeOfDataImport: 'import_json', importedFormJsonStr: JSON.stringify(doc) } as never;
  RootService.initialiseService = true;
  TestBed.configureTestingModule({
    declarations: [SchedulesSummaryDashboardComponent],
    imports: [TranslatePipe],
    providers: [
      provideTranslateService(),
      { provide: Router, useValue: { navigateByUrl: vi.fn().mockResolvedValue(true) } },
      { provide: ScreenDialogsService, useValue: { popup: vi.fn().mockResolvedValue(undefined), employmentNotApplicable: notice } },
    ],
  });
  const fixture = TestBed.createComponent(SchedulesSummaryDashboardComponent);
  fixture.componentInstance.enter();
  return { fixture, cmp: fixture.componentInstance };
}

describe('ITR-4 return summary tiles', () => {
  afterEach(() => (DynamicTranslateLoader.ITR = ''));

  it('ask for confirmation, offer to modify once confirmed, and end with an arrow', () => {
    const { fixture, cmp } = mount();
    cmp.tiles.forEach((t, i) => (t.isConfirmed = i < 2));
    fixture.detectChanges();
    const rows = [...(fixture.nativeElement as HTMLElement).querySelectorAll('.tile-row')];
    expect(rows.length).toBe(cmp.tiles.length);
    expect(rows.map((r) => r.querySelector('.tile-state')!.textContent)).toEqual(
      cmp.tiles.map((_, i) => (i < 2 ? 'common.addn_text.modify_if_reqd' : 'common.labels.provide_your_confirmation')),
    );
    expect(rows.every((r) => r.lastElementChild!.classList.contains('tile-arrow'))).toBe(true);
    const liability = (fixture.nativeElement as HTMLElement).querySelector('#tile-total_tax_liability .tile-label')!;
    expect(liability.textContent).toContain('itr4.form.labels.total_tax_liability');
  });

  it.each([
    [0, 's_get_started'], [2, 's_keep_going'], [6, 's_almost_there'], [7, 's_done'],
  ])('pictures the progress at %i of seven confirmed with %s, a picture the program carries, in the dark theme too', (n, picture) => {
    const { fixture } = mount();
    fixture.componentInstance.tiles.forEach((t, i) => (t.isConfirmed = i < n));
    for (const dark of [false, true]) {
      document.body.classList.toggle('dark-theme', dark);
      fixture.detectChanges();
      const src = (fixture.nativeElement as HTMLElement).querySelector('#progress-figure img')!.getAttribute('src')!;
      expect(src).toMatch(new RegExp(`/${picture}(_d)?\\.svg$`));
      expect(existsSync(`shell/public/${src}`), src).toBe(true);
    }
    document.body.classList.remove('dark-theme');
  });

  it.each([
    ['shows', 'a pre-fill brought salary figures', 'Gross_Total_Income.Income_From_Salary', 1],
    ['does not show', 'the filer chose it with no salary pre-filled', 'Gross_Total_Income.Income_From_BP', 0],
    ['does not show', 'the return was not pre-filled', undefined, 0],
  ] as const)('opening Gross Total Income under "Not Applicable" %s the salary notice when %s', (_shows, _case, prefilled, times) => {
    const notice = vi.fn().mockResolvedValue(undefined);
    const { cmp } = mount({ EmployerCategory: 'NA' }, notice);
    if (prefilled) JSONService.engine.globalVariables.set(PREFILLED_PARTS, prefilled);
    cmp.tiles[0].isConfirmed = true;
    cmp.open(cmp.tiles.find((t) => t.RoutePath === 'gross_total_income')!);
    expect(notice).toHaveBeenCalledTimes(times);
  });
});

