// The ITR-1 screens read off the tree, and every route of the library resolves.
import { Component } from '@angular/core';
import { TestBed } from '@angular/core/testing';
import { ActivatedRoute, Router, provideRouter, Routes } from '@angular/router';
import { RouterTestingHarness } from '@angular/router/testing';
import { ITR1_SCREENS } from './itr1-screens';
import { itr1ChildRoutes } from '../itr1-routes';
import { SCREEN_DATA } from './itr1-edit-screen.component';
import type { ScreenSpec } from 'orvane-shared/lib/form-kit/screen-table';

@Component({ selector: 'lib-route-probe', standalone: true, template: '' })
class ProbeComponent {
  constructor(readonly route: ActivatedRoute) {}
}

const byId = (id: string) => ITR1_SCREENS.find((s) => s.fieldId === id)!;

describe('ITR-1 screens', () => {
  it('has 52 screens, 22 of them row pages', () => {
    expect(ITR1_SCREENS).toHaveLength(52);
    expect(ITR1_SCREENS.filter((s) => s.rowPage)).toHaveLength(22);
    expect(new Set(ITR1_SCREENS.map((s) => s.path)).size).toBe(52);
  });

  it.each([
    ['Personal_Information.Profile', 'personal_information/personal_information-profile', 'app-personal_information-profile'],
    ['Tax_Paid.TaxPayments.TaxPayment', 'tax_paid/tax_paid-taxpayments-taxpayment/:id', 'app-tax_paid-taxpayments-taxpayment'],
    [
      'Gross_Total_Income.ITR1_IncomeDeductions.Income_From_HP.PropertyDetails',
      'gross_total_income/itr1_incomedeductions-income_from_hp-propertydetails/:id',
      'app-itr1_incomedeductions-income_from_hp-propertydetails',
    ],
    ['Total_Deductions.ScheduleVIA.PRANNum.PRANNumDtls', 'total_deductions/schedulevia-prannum-prannumdtls/:id', 'app-schedulevia-prannum-prannumdtls'],
    [
      'Total_Deductions.ScheduleVIA.Sec80D.Schedule80D.Sec80DSelfFamSrCtznHealth.Sec80DParentsHIDtls.Sch80DInsDtls',
      'total_deductions/total_deductions-schedulevia-sec80d/sec80dselffamsrctznhealth-sec80dparentshidtls-sch80dinsdtls/:id',
      'app-sec80dselffamsrctznhealth-sec80dparentshidtls-sch80dinsdtls',
    ],
    ['TaxSummaryDetails', 'taxsummarydetails', 'app-taxsummarydetails'],
  ])('%s is at %s with selector %s', (id, path, selector) => {
    expect(byId(id).path).toBe(path);
    expect(byId(id).selector).toBe(selector);
  });

  it.each([
    ['Tax_Paid.TDSonSalaries.TDSonSalary', ' ITR1 Tax Paid Schedule TDS1 - Details of Tax Deducted at Source from Salary'],
    ['Total_Deductions.ScheduleVIA.Sec80GG', ' ITR1 Total Deductions 80GG - Rent paid'],
    ['Tax_Paid', ' ITR1 Tax Paid'],
  ])('%s has the window title %j', (id, title) => {
    expect(byId(id).title).toBe(title);
  });

  it('ends the titles of the 80EEA and 80GGC row pages with a line break', () => {
    expect(byId('Total_Deductions.ScheduleVIA.Sec80EEA.Schedule80EEA.Schedule80EEADtls').title.endsWith('\n')).toBe(true);
    expect(byId('Total_Deductions.ScheduleVIA.Sec80GGC.Schedule80GGC.Schedule80GGCDetails').title.endsWith('\n')).toBe(true);
  });

  it('labels the TDS-on-salary row page for the breadcrumb', () => {
    expect(byId('Tax_Paid.TDSonSalaries.TDSonSalary').breadcrumb).toBe('itr1.form.labels.tax_paid_tdsonsalaries_tdsonsalary');
  });

  it('gives the five gross-total-income screens the delete-selected member, and only them', () => {
    expect(ITR1_SCREENS.filter((s) => s.deleteSelectedObjects).map((s) => s.fieldId.split('.').pop())).toEqual([
      'Gross_Total_Income',
      'Income_From_Salary',
      'PropertyDetails',
      'OthersIncDtlsOthSrc',
      'ExemptIncAgriOthUs10Dtls',
    ]);
  });
});

describe('ITR-1 routes', () => {
  const probe = (routes: Routes): Routes =>
    routes.map((r) => (r.component ? { ...r, component: ProbeComponent } : r));

  async function open(url: string) {
    TestBed.configureTestingModule({
      providers: [provideRouter([{ path: 'foreturns-ay26/fo-orvane-form1', children: probe(itr1ChildRoutes) }])],
    });
    const harness = await RouterTestingHarness.create();
    const cmp = await harness.navigateByUrl(url, ProbeComponent);
    return { cmp, router: TestBed.inject(Router) };
  }

  const concrete = (s: ScreenSpec) => s.path.replace(':id', `${s.fieldId}.0`);

  it.each(ITR1_SCREENS.map((s) => [concrete(s), s.fieldId]))('%s opens the screen of %s', async (path, id) => {
    const { cmp } = await open(`/foreturns-ay26/fo-orvane-form1/${path}`);
    const data = cmp.route.snapshot.data;
    expect((data[SCREEN_DATA] as ScreenSpec).fieldId).toBe(id);
    expect(typeof data['breadcrumb']).toBe('string');
    if (path.endsWith('.0')) expect(cmp.route.snapshot.paramMap.get('id')).toBe(`${id}.0`);
  });

  it('opens the return summary on the library route itself', async () => {
    const { router } = await open('/foreturns-ay26/fo-orvane-form1');
    expect(router.url).toBe('/foreturns-ay26/fo-orvane-form1/fo-schedules-summary');
  });
});
