// The ITR-4 return summary's tiles: each asks for its confirmation until confirmed, then offers to modify it,
// and ends with an arrow; the tax-liability tile is "Total Tax Liability".
import { TestBed } from '@angular/core/testing';
import { Router } from '@angular/router';
import { provideTranslateService, TranslatePipe } from '@ngx-translate/core';
import { RootService } from 'orvane-shared/lib/root/root.service';
import { DynamicTranslateLoader } from 'orvane-shared/lib/root/dynamic-translate-loader';
import { ScreenDialogsService } from 'orvane-shared/lib/screens/ui/screen-dialogs.service';
import { SchedulesSummaryDashboardComponent } from './schedules-summary-dashboard.component';

describe('ITR-4 return summary tiles', () => {
  afterEach(() => (DynamicTranslateLoader.ITR = ''));

  it('ask for confirmation, offer to modify once confirmed, and end with an arrow', () => {
    const doc = { ITR: { ITR4: { PersonalInfo: { PAN: 'ABCPK1234F', Status: 'I' }, FilingStatus: { ReturnFileSec: 11 } } } };
    RootService.rootServiceInitialisers = { routingAy: '26', assessmentYear: '2026', selectedITR: 'ITR4', modeOfDataImport: 'import_json', importedFormJsonStr: JSON.stringify(doc) } as never;
    RootService.initialiseService = true;
    TestBed.configureTestingModule({
      declarations: [SchedulesSummaryDashboardComponent],
      imports: [TranslatePipe],
      providers: [provideTranslateService(), { provide: Router, useValue: { navigateByUrl: vi.fn().mockResolvedValue(true) } }, { provide: ScreenDialogsService, useValue: { popup: vi.fn().mockResolvedValue(undefined) } }],
    });
    const fixture = TestBed.createComponent(SchedulesSummaryDashboardComponent);
    const cmp = fixture.componentInstance;
    cmp.enter();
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
});
