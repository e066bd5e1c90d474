// One ITR-1 edit screen in the page: a row page of tax payments is drawn from
// the tree, checks a change, and its Confirm writes the row and goes back.
import { TestBed } from '@angular/core/testing';
import { ActivatedRoute, Router, convertToParamMap } from '@angular/router';
import { provideTranslateService, TranslatePipe } from '@ngx-translate/core';
import { JSONService } from '../../../../../shared/src/lib/engine/services/json.service';
import { RootService } from '../../../../../shared/src/lib/root/root.service';
import { DynamicTranslateLoader } from '../../../../../shared/src/lib/root/dynamic-translate-loader';
import { ScreenDialogsService } from '../../../../../shared/src/lib/screens/ui/screen-dialogs.service';
import { Itr1RegistrationService } from '../registration/itr1-registration.service';
import { Itr1EditScreenComponent, SCREEN_DATA } from './itr1-edit-screen.component';
import { ITR1_SCREENS } from './itr1-screens';

const TABLE = 'Tax_Paid.TaxPayments.TaxPayment';

function mount(fieldId: string, id: string | null, prefill: unknown = {}) {
  RootService.rootServiceInitialisers = { routingAy: '26', assessmentYear: '2026', selectedITR: 'ITR1', modeOfDataImport: 'import_prefill', importedPrefillStr: JSON.stringify(prefill) } as never;
  RootService.initialiseService = true;
  const navigate = vi.fn().mockResolvedValue(true);
  const toast = vi.fn();
  TestBed.configureTestingModule({
    declarations: [Itr1EditScreenComponent],
    imports: [TranslatePipe],
    providers: [
      provideTranslateService(),
      { provide: Router, useValue: { navigate, navigateByUrl: navigate } },
      { provide: ScreenDialogsService, useValue: { toast, popup: vi.fn(), confirmDelete: () => Promise.resolve({ event: 'true' }) } },
      {
        provide: ActivatedRoute,
        useValue: { snapshot: { data: { [SCREEN_DATA]: ITR1_SCREENS.find((s) => s.fieldId === fieldId) }, paramMap: convertToParamMap(id ? { id } : {}) } },
      },
    ],
  });
  TestBed.inject(Itr1RegistrationService).enterQuestionnaire();
  const fixture = TestBed.createComponent(Itr1EditScreenComponent);
  fixture.detectChanges();
  const el = fixture.nativeElement as HTMLElement;
  const field = (name: string) => el.querySelector(`[name="${name}"]`) as HTMLInputElement;
  return { fixture, el, field, navigate, toast };
}

describe('ITR-1 edit screen', () => {
  // Registration names the form for the translation loader; other suites expect none.
  afterEach(() => (DynamicTranslateLoader.ITR = ''));

  it('draws the fields of a tax-payment row and confirms it into the record', () => {
    const { el, field, navigate } = mount(TABLE, `${TABLE}.0`);
    expect(el.querySelector('[data-screen]')!.getAttribute('data-selector')).toBe('app-tax_paid-taxpayments-taxpayment');
    for (const [f, v] of [['BSRCode', '0510308'], ['DateDep', '2025-12-15'], ['SrlNoOfChaln', '12345'], ['Amt', '5000']]) {
      field(`${TABLE}.0.${f}`).value = v;
    }
    (el.querySelector('#screen-confirm') as HTMLButtonElement).click();
    expect(JSONService.engine.record.getJsonDataByKey(`${TABLE}.0.Amt`)).toBe(5000);
    expect(JSONService.engine.record.getJsonDataByKey('Tax_Paid.TaxPayments.TotalTaxPayments')).toBe(5000);
    expect(navigate).toHaveBeenCalledWith(['/foreturns-ay26/fo-orvane-form1', 'tax_paid']);
  });

  it('shows a change check under the field', () => {
    const { el, field, toast } = mount(TABLE, `${TABLE}.0`);
    const bsr = field(`${TABLE}.0.BSRCode`);
    bsr.value = '12';
    bsr.dispatchEvent(new Event('change'));
    expect(el.querySelector(`[id="${TABLE}.0.BSRCode_err"]`)!.textContent).not.toBe('');
    expect(toast).toHaveBeenCalled();
  });

  it('opens a new row after the stored ones when the route names no row of the table', () => {
    const { field } = mount(TABLE, 'Personal_Information.0', { form26as: { taxPayments: { taxPayment: [{ amt: 1 }] } } });
    expect(field(`${TABLE}.1.Amt`)).not.toBeNull();
  });

  it('lists the tables of a section page with their rows and opens a row page', () => {
    const { el, fixture, navigate } = mount('Tax_Paid', null);
    JSONService.engine.record.setJsonDataByKey(`${TABLE}.0.Amt`, 700);
    fixture.detectChanges();
    const table = el.querySelector(`[data-table="${TABLE}"]`)!;
    expect(table.querySelectorAll('.table-row')).toHaveLength(1);
    (table.querySelector('.edit-row') as HTMLButtonElement).click();
    expect(navigate).toHaveBeenCalledWith(['/foreturns-ay26/fo-orvane-form1', 'tax_paid', 'tax_paid-taxpayments-taxpayment', `${TABLE}.0`]);
  });

  it('shows the slab computation of the tax-liability page on request', () => {
    const doc = { personalInfo: { dob: '1985-04-12' }, form24q: { incomeDeductions: { salary: 2000000, deductionUs16Ia: 75000 } } };
    const { el, fixture } = mount('Total_Tax_Liability', null, doc);
    expect(el.querySelector('#tax-calc-card')).toBeNull();
    (el.querySelector('#show-tax-calc') as HTMLAnchorElement).click();
    fixture.detectChanges();
    const rows = el.querySelectorAll('#tax-calc-card > div');
    expect(rows.length).toBeGreaterThan(1);
    expect(rows[1].textContent).toContain('₹');
  });
});
