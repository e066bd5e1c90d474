// The return summary page: rows open in order, "Proceed to verification"
// only when every tile is confirmed, and an updated return is refused.
import { existsSync } from 'node:fs';
import { TestBed } from '@angular/core/testing';
import { Router } from '@angular/router';
import { provideTranslateService, TranslatePipe } from '@ngx-translate/core';
import { JSONService } from 'orvane-shared/lib/engine/services/json.service';
import { MapService } from 'orvane-shared/lib/engine/services/map.service';
import { RootService } from 'orvane-shared/lib/root/root.service';
import { DynamicTranslateLoader } from 'orvane-shared/lib/root/dynamic-translate-loader';
import { ScreenDialogsService } from 'orvane-shared/lib/screens/ui/screen-dialogs.service';
import { SchedulesSummaryDashboardComponent, RETURN_SECTION_ID } from './schedules-summary-dashboard.component';

function mount(section = 11, confirmedCount = 0) {
  RootService.rootServiceInitialisers = { routingAy: '26', assessmentYear: '2026', selectedITR: 'ITR1', modeOfDataImport: 'import_json', importedFormJsonStr: '' } as never;
  RootService.initialiseService = true;
  const navigateByUrl = vi.fn().mockResolvedValue(true);
  const popup = vi.fn().mockResolvedValue(undefined);
  TestBed.configureTestingModule({
    declarations: [SchedulesSummaryDashboardComponent],
    imports: [TranslatePipe],
    providers: [provideTranslateService(), { provide: Router, useValue: { navigateByUrl } }, { provide: ScreenDialogsService, useValue: { popup } }],
  });
  const fixture = TestBed.createComponent(SchedulesSummaryDashboardComponent);
  const cmp = fixture.componentInstance;
  cmp.enter();
  JSONService.engine.record.setJsonDataByKey(RETURN_SECTION_ID, section);
  cmp.enter(); // the section is read on entry
  TestBed.inject(RootService).selectedSchedulesDataITR1[0].child.forEach((t, i) => (t.isConfirmed = i < confirmedCount));
  fixture.detectChanges();
  const el = fixture.nativeElement as HTMLElement;
  return { cmp, el, navigateByUrl, popup, fixture };
}

describe('ITR-1 return summary page', () => {
  // Registration names the form for the translation loader; other suites expect none.
  afterEach(() => (DynamicTranslateLoader.ITR = ''));

  it('opens the first rows only and keeps "Proceed to verification" off until all are confirmed', () => {
    const { el, cmp, navigateByUrl } = mount(11, 2);
    const disabled = [...el.querySelectorAll('.tile-row')].map((r) => r.getAttribute('aria-disabled'));
    expect(disabled).toEqual(['false', 'false', 'false', 'true', 'true']);
    expect((el.querySelector('#proceed-to-verification') as HTMLButtonElement).disabled).toBe(true);
    cmp.open(cmp.tiles[4]);
    expect(navigateByUrl).not.toHaveBeenCalled();
    cmp.open(cmp.tiles[2]);
    expect(navigateByUrl).toHaveBeenCalledWith('/foreturns-ay26/fo-orvane-form1/total_deductions');
    expect(MapService.breadCrumbs.at(-1)).toBe('/foreturns-ay26/fo-orvane-form1/total_deductions');
  });

  it('badges each tile with its symbol text, asks for confirmation or offers to modify, and ends each row with an arrow', () => {
    const { el } = mount(11, 2);
    const rows = [...el.querySelectorAll('.tile-row')];
    expect(rows.map((r) => r.querySelector('.symbol')!.textContent)).toEqual(['P Info', 'GTI', 'Tot Deduct', 'TP', 'Tax Liab']);
    expect(rows.map((r) => r.querySelector('.tile-action')!.textContent)).toEqual([
      'itr1.screens.modify', 'itr1.screens.modify', 'itr1.screens.confirm_prompt', 'itr1.screens.confirm_prompt', 'itr1.screens.confirm_prompt',
    ]);
    expect(rows.every((r) => r.lastElementChild!.classList.contains('tile-arrow'))).toBe(true);
  });

  it.each([
    [0, 's_get_started'], [2, 's_keep_going'], [4, 's_almost_there'], [5, 's_done'],
  ])('pictures the progress at %i of five confirmed with %s, a picture the program carries', (n, picture) => {
    const { el } = mount(11, n);
    const src = el.querySelector('#progress-figure img')!.getAttribute('src')!;
    expect(src).toBe(`assets/orvane-live-26/images/icons/${picture}.svg`);
    expect(existsSync(`shell/public/${src}`)).toBe(true);
  });

  it('enables "Proceed to verification" at five of five and opens the tax summary', () => {
    const { el, cmp, navigateByUrl } = mount(11, 5);
    expect((el.querySelector('#proceed-to-verification') as HTMLButtonElement).disabled).toBe(false);
    cmp.proceed();
    expect(navigateByUrl).toHaveBeenCalledWith('/foreturns-ay26/fo-orvane-form1/taxsummarydetails');
  });

  it('refuses an updated return with a notice, whatever is confirmed, and keeps the section open to change', () => {
    const { el, cmp, navigateByUrl, fixture } = mount(21, 5);
    expect(el.querySelector('#updated-return-notice')).not.toBeNull();
    expect((el.querySelector('#proceed-to-verification') as HTMLButtonElement).disabled).toBe(true);
    expect(cmp.tiles.map((t) => cmp.available(t))).toEqual(cmp.tiles.map((t) => t.RoutePath === 'personal_information'));
    cmp.open(cmp.tiles.find((t) => t.RoutePath === 'personal_information')!);
    expect(navigateByUrl).toHaveBeenCalledWith('/foreturns-ay26/fo-orvane-form1/personal_information');
    // Changed to a return under 139(1): back on the summary, the return goes on.
    JSONService.engine.record.setJsonDataByKey(RETURN_SECTION_ID, 11);
    cmp.enter();
    TestBed.inject(RootService).selectedSchedulesDataITR1[0].child.forEach((t) => (t.isConfirmed = true));
    fixture.detectChanges();
    expect(el.querySelector('#updated-return-notice')).toBeNull();
    expect(cmp.tiles.every((t) => cmp.available(t))).toBe(true);
    expect((el.querySelector('#proceed-to-verification') as HTMLButtonElement).disabled).toBe(false);
  });

  it('shows the nature-of-employment notice when opening gross total income with "NA"', () => {
    const { cmp, popup } = mount(11, 1);
    JSONService.engine.record.setJsonDataByKey('Personal_Information.EmployerCategory', 'NA');
    cmp.open(cmp.tiles[1]);
    expect(popup).toHaveBeenCalledWith({ contentKey: 'itr1.screens.employment_not_applicable', typeOfPopUp: 'OK' }, '500px');
  });
});
