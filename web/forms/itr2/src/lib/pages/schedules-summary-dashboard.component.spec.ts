// A resumed updated return (section 21): the summary says it cannot be
// completed here, and a section changed on Part A lifts that.
import { CUSTOM_ELEMENTS_SCHEMA } from '@angular/core';
import { TestBed } from '@angular/core/testing';
import { provideTranslateService, TranslatePipe } from '@ngx-translate/core';
import { JSONService } from 'orvane-shared/lib/engine/services/json.service';
import { RootService } from 'orvane-shared/lib/root/root.service';
import { DynamicTranslateLoader } from 'orvane-shared/lib/root/dynamic-translate-loader';
import { Itr2RegistrationService } from '../registration/itr2-registration.service';
import { RETURN_SECTION } from '../screens/itr2-screens';
import { SchedulesSummaryDashboardComponent } from './schedules-summary-dashboard.component';

describe('ITR-2 summary of an updated return', () => {
  afterEach(() => (DynamicTranslateLoader.ITR = ''));

  it('shows the notice and blocks completion until Part A names another section', () => {
    const doc = { ITR: { ITR2: { PartA_GEN1: { FilingStatus: { ReturnFileSec: 21 } } } } };
    RootService.rootServiceInitialisers = { routingAy: '26', assessmentYear: '2026', selectedITR: 'ITR2', modeOfDataImport: 'import_json', importedFormJsonStr: JSON.stringify(doc) } as never;
    RootService.initialiseService = true;
    TestBed.configureTestingModule({
      declarations: [SchedulesSummaryDashboardComponent],
      imports: [TranslatePipe],
      providers: [provideTranslateService()],
      schemas: [CUSTOM_ELEMENTS_SCHEMA],
    });
    TestBed.inject(Itr2RegistrationService).enter('select');
    const fixture = TestBed.createComponent(SchedulesSummaryDashboardComponent);
    fixture.detectChanges();
    const el = fixture.nativeElement as HTMLElement;
    expect(el.querySelector('#updated-return-notice')).not.toBeNull();
    expect((el.querySelector('lib-schedules-summary') as unknown as { completionBlocked: boolean }).completionBlocked).toBe(true);

    JSONService.engine.change(RETURN_SECTION, 11);
    fixture.detectChanges();
    expect(el.querySelector('#updated-return-notice')).toBeNull();
    expect((el.querySelector('lib-schedules-summary') as unknown as { completionBlocked: boolean }).completionBlocked).toBe(false);
  });
});
