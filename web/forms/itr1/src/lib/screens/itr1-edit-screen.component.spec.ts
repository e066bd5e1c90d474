// One ITR-1 edit screen in the page: a row page of tax payments is drawn from
// the tree, checks a change, and its Confirm writes the row and goes back.
import { TestBed } from '@angular/core/testing';
import { ActivatedRoute, Router, convertToParamMap } from '@angular/router';
import { readFileSync } from 'node:fs';
import { provideTranslateService, TranslatePipe, TranslateService } from '@ngx-translate/core';
import { JSONService } from 'orvane-shared/lib/engine/services/json.service';
import { RootService } from 'orvane-shared/lib/root/root.service';
import { DynamicTranslateLoader } from 'orvane-shared/lib/root/dynamic-translate-loader';
import { ScreenDialogsService } from 'orvane-shared/lib/screens/ui/screen-dialogs.service';
import { Itr1RegistrationService } from '../registration/itr1-registration.service';
import { Itr1EditScreenComponent, SCREEN_DATA } from './itr1-edit-screen.component';
import { ITR1_SCREENS } from './itr1-screens';
import { MatDatepickerModule } from '@angular/material/datepicker';
import { ORVANE_DATE_PROVIDERS } from 'orvane-shared/lib/root/date-formats';
import { ReturnFileSecComponent } from 'orvane-shared/lib/flow/return-file-sec.component';
import { BankDetailsAccordionComponent } from 'orvane-shared/lib/flow/pages/bank-details-accordion.component';
import { MaskAccountNoPipe } from 'orvane-shared/lib/flow/pages/mask-account-no.pipe';
import { PREFILL_SAMPLE } from '../prefill/testing/prefill-sample';
import { codedGridFaults, codedGridScreens, codedRowCells } from 'orvane-shared/lib/screens/testing/grid-cells';
import { DATE_FORMAT_ERROR } from 'orvane-shared/lib/screens/date-text';
import { jTreeITR1, staticMapITR1 } from '../definition/itr1-definition';
import { REGIME_LOCKED_BELATED } from 'orvane-shared/lib/form-kit/regime-texts';

const TABLE = 'Tax_Paid.TaxPayments.TaxPayment';

function mount(fieldId: string, id: string | null, prefill: unknown = {}, before: () => void = () => undefined) {
  RootService.rootServiceInitialisers = { routingAy: '26', assessmentYear: '2026', selectedITR: 'ITR1', modeOfDataImport: 'import_prefill', importedPrefillStr: JSON.stringify(prefill) } as never;
  RootService.initialiseService = true;
  const navigate = vi.fn().mockResolvedValue(true);
  const toast = vi.fn();
  TestBed.configureTestingModule({
    declarations: [Itr1EditScreenComponent, ReturnFileSecComponent, BankDetailsAccordionComponent, MaskAccountNoPipe],
    imports: [TranslatePipe, MatDatepickerModule],
    providers: [
      provideTranslateService(),
      ...ORVANE_DATE_PROVIDERS,
      { provide: Router, useValue: { navigate, navigateByUrl: navigate } },
      { provide: ScreenDialogsService, useValue: { toast, popup: vi.fn(), confirmDelete: () => Promise.resolve({ event: 'true' }) } },
      {
        provide: ActivatedRoute,
        useValue: { snapshot: { data: { [SCREEN_DATA]: ITR1_SCREENS.find((s) => s.fieldId === fieldId) }, paramMap: convertToParamMap(id ? { id } : {}) } },
      },
    ],
  });
  TestBed.inject(Itr1RegistrationService).enter('questionnaire');
  before();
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

  it('lists the tax payments with their serial numbers, every column as the page shows it, the select-all box and the Total line', () => {
    const rows = [
      { BSRCode: '0510308', DateDep: '2025-12-15', SrlNoOfChaln: 11, Amt: 50000 },
      { BSRCode: '0510309', DateDep: '2026-03-10', SrlNoOfChaln: 12345, Amt: 700 },
    ];
    const { el, fixture } = mount('Tax_Paid', null, {}, () => JSONService.engine.record.setJsonDataByKey(TABLE, rows));
    useLanguage('en');
    fixture.detectChanges();
    const list = el.querySelector(`[data-table="${TABLE}"] table.row-list`)!;
    const texts = (sel: string) => [...list.querySelectorAll(sel)].map((c) => c.textContent!.replace(/\s+/g, ' ').trim());
    expect(texts('thead th').slice(1, 2)).toEqual(['Sl No.']);
    expect(list.querySelectorAll('thead th[data-col]')).toHaveLength(4);
    expect([...list.querySelectorAll('tr.table-row')].map((r) => [...r.querySelectorAll('td')].slice(1, 6).map((c) => c.textContent!.trim()))).toEqual([
      ['1', '0510308', '15/12/2025', '11', '₹ 50,000'],
      ['2', '0510309', '10/03/2026', '12345', '₹ 700'],
    ]);
    expect(texts('tfoot tr.list-total > *').filter((t) => t !== '')).toEqual(['Total', '₹ 50,700']);
    const all = list.querySelector('input.tick-all') as HTMLInputElement;
    all.click();
    fixture.detectChanges();
    expect([...list.querySelectorAll<HTMLInputElement>('tr.table-row input.tick')].map((t) => t.checked)).toEqual([true, true]);
    (list.querySelector('tr.table-row input.tick') as HTMLInputElement).click();
    fixture.detectChanges();
    expect(all.checked).toBe(false);
  });

  // The shared file and the form's file of one language, merged as the form's modules merge them.
  const useLanguage = (lang: 'en' | 'hi') => {
    const shared = JSON.parse(readFileSync(`shell/public/assets/orvane-live-26/i18n/${lang}.json`, 'utf8'));
    const form = JSON.parse(readFileSync(`forms/itr1/assets/orvane-live-26/i18n/ITR1/${lang}.json`, 'utf8'));
    const translate = TestBed.inject(TranslateService);
    translate.setTranslation(lang, { ...shared, ...form });
    translate.use(lang);
  };

  it.each([
    ['en', 'For your Income up to Rs 8,00,000', 'Total Amount Payable'],
    ['hi', 'आपकी आय Rs 8,00,000 तक', 'कुल देय राशि'],
  ] as const)('shows the slab rows of the tax-liability page with their labels (%s)', (lang, firstSlab, quarterHeading) => {
    const doc = { personalInfo: { dob: '1985-04-12' }, form24q: { incomeDeductions: { salary: 2000000, deductionUs16Ia: 75000 } } };
    const { el, fixture } = mount('Total_Tax_Liability', null, doc);
    useLanguage(lang);
    fixture.detectChanges();
    const place = el.querySelector('[data-calc="Total_Tax_Liability.Computatin_of_Tax.Tax_Pay_Tot_Inc.Show_Calculation"]')!;
    expect(place).not.toBeNull();
    expect(place.querySelector('button')).toBeNull();
    expect(el.querySelector('#tax-calc-card')).toBeNull();
    (el.querySelector('#show-tax-calc') as HTMLAnchorElement).click();
    fixture.detectChanges();
    const rows = el.querySelectorAll('#tax-calc-card > div');
    expect(rows.length).toBeGreaterThan(1);
    expect(rows[0].textContent).toContain(firstSlab);
    expect(rows[1].textContent).toContain('₹');
    expect(el.querySelector('#tax-calc-card')!.textContent).not.toMatch(/\b\d+_Y/);
    (el.querySelector('#show-234c') as HTMLAnchorElement).click();
    fixture.detectChanges();
    expect(el.querySelector('#calc-234c')!.textContent).toContain(quarterHeading);
  });

  it.each([
    ['en', "Note: 80CCH is not allowed for employment category other than 'Central Government'"],
    ['hi', "नोट: 'केंद्र सरकार' के अलावा किसी अन्य रोज़गार श्रेणी के लिए 80CCH की अनुमति नहीं है"],
  ] as const)('the 80CCH page opens with its note (%s)', (lang, text) => {
    const { el, fixture } = mount('Total_Deductions.ScheduleVIA.Sec80CCH', null);
    useLanguage(lang);
    fixture.detectChanges();
    expect(el.querySelector('#screen-note')!.textContent).toBe(text);
  });

  it('says beside the salary inputs the new regime sets aside that they do not count there', () => {
    const SAL = 'Gross_Total_Income.ITR1_IncomeDeductions.Income_From_Salary.';
    const { el, fixture } = mount('Gross_Total_Income.ITR1_IncomeDeductions.Income_From_Salary', null, PREFILL_SAMPLE);
    useLanguage('en');
    JSONService.engine.change('Personal_Information.FilingStatus.OptOutNewTaxRegime', 'N');
    fixture.detectChanges();
    expect(el.querySelector(`[id="${SAL}ProfessionalTaxUs16iii_locked_note"]`)?.textContent).toBe(
      'Professional tax u/s 16(iii) is allowed only to a salaried filer under the old tax regime.',
    );
    expect(el.querySelector(`[id="${SAL}ScheduleEA10_13A_note"]`)?.textContent).toBe('Exemption u/s 10(13A) for house rent allowance is not allowed under the new tax regime.');
  });

  it('draws field notes and the note of the chosen regime', () => {
    const { el, fixture } = mount('Personal_Information', null);
    useLanguage('en');
    JSONService.engine.record.setJsonDataByKey('Personal_Information.FilingStatus.OptOutNewTaxRegime', 'N');
    fixture.detectChanges();
    const regime = 'Personal_Information.FilingStatus.OptOutNewTaxRegime';
    expect(el.querySelector(`[id="${regime}_note"]`)!.textContent).toContain('115BAC(6)');
    expect(el.querySelector(`[id="${regime}_option_note"]`)!.textContent).toContain("'NEW TAX REGIME'");
    expect(el.querySelector('#screen-note')!.textContent).toContain('personal information');
  });

  it.each([
    [12, true],
    [11, false],
  ])('with the return filed under section code %s the locked regime question says why: %s', (sec, locked) => {
    const { el, fixture } = mount('Personal_Information', null);
    useLanguage('en');
    JSONService.engine.record.setJsonDataByKey('Personal_Information.FilingStatus.ReturnFileSec', sec);
    fixture.detectChanges();
    const note = el.querySelector('[id="Personal_Information.FilingStatus.OptOutNewTaxRegime_locked_note"]');
    expect(note?.textContent ?? null).toBe(locked ? REGIME_LOCKED_BELATED : null);
  });

  it('draws the pre-filled accounts as the bank block\'s masked cards, the nominated one ticked, with the form\'s three notes', () => {
    const { el } = mount('Personal_Information', null, PREFILL_SAMPLE);
    const panel = el.querySelector('lib-bank-details-accordion')!;
    expect(panel).not.toBeNull();
    expect(el.querySelector('[name="Personal_Information.Bank_Details.BankAccountDtls.AddtnlBankDetails.0.BankAccountNo"]')).toBeNull();
    const cards = [...panel.querySelectorAll('.bank-card')];
    expect(cards.map((c) => c.querySelector('.account-no')!.textContent)).toEqual(['xxxx xxxx xx67 89', 'xxxx xxx5 678']);
    expect(cards.map((c) => (c.querySelector('.refund-switch input') as HTMLInputElement).checked)).toEqual([true, false]);
    expect([...panel.querySelectorAll('.bank-note')].map((n) => n.textContent)).toEqual([
      'common.labels.bank_note_all_accounts', 'common.labels.bank_note_itr1_other_types', 'common.labels.bank_note_itr1_minimum_one',
    ]);
  });

  it('offers the contact part on the personal-information page', () => {
    const { el, navigate } = mount('Personal_Information', null);
    const card = el.querySelector('[data-page="Personal_Information.Contact"]')!;
    expect(card).not.toBeNull();
    (card.querySelector('.edit-page') as HTMLButtonElement).click();
    expect(navigate).toHaveBeenCalledWith(['/foreturns-ay26/fo-orvane-form1', 'personal_information', 'personal_information-contact']);
  });

  it('"Y" to the secondary address shows the primary one there and Confirm stores it', () => {
    const CT = 'Personal_Information.Contact.AddressDetails.';
    const { fixture, field } = mount('Personal_Information.Contact', null);
    const eng = JSONService.engine;
    for (const [f, v] of [['ResidenceNo', '12'], ['LocalityOrArea', 'Indiranagar'], ['CityOrTownOrDistrict', 'Bengaluru'], ['StateCode', '15'], ['CountryCode', '91'], ['PinCode', 560038]] as const) {
      eng.record.setJsonDataByKey(`${CT}Address.${f}`, v);
    }
    eng.record.setJsonDataByKey('Personal_Information.Contact.ContactDetails.Mobile_No1.CountryCodeMobile', 91);
    eng.record.setJsonDataByKey('Personal_Information.Contact.ContactDetails.Mobile_No1.MobileNo', 9876543210);
    eng.record.setJsonDataByKey('Personal_Information.Contact.ContactDetails.EmailAddress', 'a@example.com');
    fixture.detectChanges();
    const same = field(`${CT}SecondaryAdd`);
    same.value = 'Y';
    same.dispatchEvent(new Event('change'));
    fixture.detectChanges();
    // The copied block is computed now, not typed: shown as outputs holding the primary values.
    const pin = field(`${CT}AlternateAddress.PinCode`);
    expect(pin.tagName.toLowerCase()).toBe('output');
    expect(pin.textContent).toBe('560038');
    expect(eng.record.getJsonDataByKey(`${CT}AlternateAddress.PinCode`)).not.toBe(560038);
    (fixture.nativeElement.querySelector('#screen-confirm') as HTMLButtonElement).click();
    for (const [f, v] of [['StateCode', '15'], ['CountryCode', '91'], ['PinCode', 560038], ['LocalityOrArea', 'Indiranagar']] as const) {
      expect(eng.record.getJsonDataByKey(`${CT}AlternateAddress.${f}`)).toBe(v);
    }
    expect(eng.pageValues.size).toBe(0);
  });

  // What a page shows must read like a form: code texts, grouped amounts, no keys.
  it.each(['Personal_Information', 'Gross_Total_Income', 'Tax_Paid', 'Total_Tax_Liability'])('%s shows no bare code, key or ungrouped amount', (page) => {
    const { el, fixture } = mount(page, null, PREFILL_SAMPLE);
    const translate = TestBed.inject(TranslateService);
    const root = JSON.parse(readFileSync('shell/public/assets/orvane-live-26/i18n/en.json', 'utf8'));
    const form = JSON.parse(readFileSync('forms/itr1/assets/orvane-live-26/i18n/ITR1/en.json', 'utf8'));
    translate.setTranslation('en', root);
    translate.setTranslation('en', form, true);
    translate.use('en');
    fixture.detectChanges();
    const coded = [...el.querySelectorAll<HTMLElement>('[data-code]')];
    expect(coded.filter((e) => e.textContent!.trim() === e.getAttribute('data-code')).map((e) => e.id + e.getAttribute('data-code'))).toEqual([]);
    const outputs = [...el.querySelectorAll<HTMLElement>('output.amount')];
    expect(outputs.filter((o) => o.textContent!.trim() !== '' && !/^₹ -?\d{1,3}(,\d{2})*(,\d{3})?$|^₹ -?\d{1,3}$/.test(o.textContent!.trim())).map((o) => o.textContent)).toEqual([]);
    const inputs = [...el.querySelectorAll<HTMLInputElement>('input.amount')];
    expect(inputs.filter((i) => /^\d{4,}$/.test(i.value)).map((i) => i.name)).toEqual([]);
    expect(el.innerText ?? el.textContent).not.toMatch(/\b(?:itr1|common)\.[a-z_]+\.[a-z0-9_.]+/);
  });

  it('shows a field check in the form\'s own words, not its key', () => {
    const { el, field, fixture } = mount(TABLE, `${TABLE}.0`);
    const words = JSON.parse(readFileSync('forms/itr1/assets/orvane-live-26/i18n/ITR1/en.json', 'utf8'));
    const translate = TestBed.inject(TranslateService);
    translate.setTranslation('en', words);
    translate.use('en');
    const bsr = field(`${TABLE}.0.BSRCode`);
    bsr.value = '12';
    bsr.dispatchEvent(new Event('change'));
    fixture.detectChanges();
    const shown = el.querySelector(`[id="${TABLE}.0.BSRCode_err"]`)!.textContent!;
    expect(shown).not.toBe('');
    expect(shown).not.toMatch(/form\.errors|itr1\./);
  });

  it('chooses the section of filing through the section widget, and Confirm keeps it', () => {
    const SEC = 'Personal_Information.FilingStatus.ReturnFileSec';
    const { el } = mount('Personal_Information', null);
    expect(el.querySelector(`select[name="${SEC}"]`)).toBeNull();
    const radios = [...el.querySelectorAll(`lib-return-file-sec input[type="radio"][name="${SEC}"]`)] as HTMLInputElement[];
    expect(radios.length).toBeGreaterThan(1);
    const open = radios.find((r) => !r.disabled)!;
    open.click();
    expect(String(JSONService.engine.record.getJsonDataByKey(SEC))).toBe(open.value);
  });

  it('shows each house property as a card whose edit and delete act on that property', async () => {
    const HP = 'Gross_Total_Income.ITR1_IncomeDeductions.Income_From_HP.PropertyDetails';
    const { el, fixture, navigate } = mount('Gross_Total_Income', null);
    const eng = JSONService.engine;
    eng.record.setJsonDataByKey(`${HP}.0.IfLetOut`, 'S');
    eng.record.setJsonDataByKey(`${HP}.0.AddressDetailWithZipCode.AddrDetail`, '12 MG Road');
    eng.record.setJsonDataByKey(`${HP}.1.IfLetOut`, 'L');
    eng.record.setJsonDataByKey(`${HP}.1.AddressDetailWithZipCode.AddrDetail`, '4 Park Street');
    fixture.detectChanges();
    const cards = () => [...el.querySelectorAll(`[data-table="${HP}"] .house-card`)];
    expect(cards()).toHaveLength(2);
    expect(cards()[1].querySelector('.house-type')!.textContent).toBe('Let Out');
    expect(cards()[1].querySelector('.house-address')!.textContent).toBe('4 Park Street');
    (cards()[1].querySelector('.edit-row') as HTMLButtonElement).click();
    expect(navigate).toHaveBeenCalledWith(['/foreturns-ay26/fo-orvane-form1', 'gross_total_income', 'itr1_incomedeductions-income_from_hp-propertydetails', `${HP}.1`]);
    (cards()[0].querySelector('.delete-row') as HTMLButtonElement).click();
    await fixture.whenStable();
    fixture.detectChanges();
    expect(cards()).toHaveLength(1);
    expect(eng.record.getJsonDataByKey(`${HP}.0.AddressDetailWithZipCode.AddrDetail`)).toBe('4 Park Street');
  });

  it.each([
    ['15/12/2025', '2025-12-15'],
    ['15-12-2025', '2025-12-15'],
    ['15-Dec-2025', '2025-12-15'],
  ])('a date typed as %s is kept as %s and shown as DD/MM/YYYY', (typed, kept) => {
    const { el, field, fixture } = mount(TABLE, `${TABLE}.0`);
    const text = el.querySelector(`[id="${TABLE}.0.DateDep_input"]`) as HTMLInputElement;
    text.value = typed;
    text.dispatchEvent(new Event('input'));
    text.dispatchEvent(new Event('change'));
    fixture.detectChanges();
    expect(field(`${TABLE}.0.DateDep`).value).toBe(kept);
    text.dispatchEvent(new Event('blur'));
    expect(text.value).toBe('15/12/2025');
  });

  it('a typed text that is no date is refused and cleared', () => {
    const { el, field, fixture } = mount(TABLE, `${TABLE}.0`);
    const text = el.querySelector(`[id="${TABLE}.0.DateDep_input"]`) as HTMLInputElement;
    text.value = '31/02/2025';
    text.dispatchEvent(new Event('input'));
    text.dispatchEvent(new Event('change'));
    fixture.detectChanges();
    expect(field(`${TABLE}.0.DateDep`).value).toBe('');
    expect(text.value).toBe('');
    expect(el.querySelector(`[id="${TABLE}.0.DateDep_err"]`)!.textContent).not.toBe('');
  });

  describe('in-place tables', () => {
    const HP = 'Gross_Total_Income.ITR1_IncomeDeductions.Income_From_HP.PropertyDetails';
    const LOANS = `${HP}.0.Rentdetails.ScheduleUs24B.ScheduleUs24BDtls`;

    it.each(codedGridScreens(ITR1_SCREENS, jTreeITR1, staticMapITR1).map((s) => [s.screen.path, s] as const))(
      '%s draws every coded column as a list of its codes',
      (_path, s) => {
        let cells: [string, string | number][] = [];
        const { el } = mount(s.screen.fieldId, s.rowId, {}, () => {
          const engine = JSONService.engine;
          // Each table is drawn whatever the return's answers, so that every column is seen.
          vi.spyOn(engine, 'isAvailable').mockReturnValue(true);
          cells = codedRowCells(s, staticMapITR1, (cell) => engine.getEnum(cell));
          for (const [cell, code] of cells) engine.record.setJsonDataByKey(cell, code);
        });
        expect(codedGridFaults(el, cells, staticMapITR1)).toEqual([]);
      },
    );

    const openLoans = () =>
      mount(HP, `${HP}.0`, {}, () => {
        vi.spyOn(JSONService.engine, 'isAvailable').mockReturnValue(true);
        JSONService.engine.record.setJsonDataByKey(`${LOANS}.0.LoanTknFrom`, 'B');
      });

    it.each([
      ['10/05/2019', '2019-05-10'],
      ['10-05-2019', '2019-05-10'],
      ['10-May-2019', '2019-05-10'],
    ])('a loan sanctioned on %s is kept as %s and shown as 10/05/2019', (typed, kept) => {
      const { el, field, fixture } = openLoans();
      const box = el.querySelector(`[id="${LOANS}.0.DateofLoan_input"]`) as HTMLInputElement;
      box.value = typed;
      box.dispatchEvent(new Event('change'));
      fixture.detectChanges();
      expect(field(`${LOANS}.0.DateofLoan`).value).toBe(kept);
      expect(JSONService.engine.pageValues.get(`${LOANS}.0.DateofLoan`)).toBe(kept);
      expect(box.value).toBe('10/05/2019');
      expect(el.querySelector(`[id="${LOANS}.0.DateofLoan_err"]`)!.textContent).toBe('');
    });

    it('a stored date of a row is shown as DD/MM/YYYY', () => {
      const { el } = mount(HP, `${HP}.0`, {}, () => {
        vi.spyOn(JSONService.engine, 'isAvailable').mockReturnValue(true);
        JSONService.engine.record.setJsonDataByKey(`${LOANS}.0.DateofLoan`, '2019-05-10');
      });
      expect((el.querySelector(`[id="${LOANS}.0.DateofLoan_input"]`) as HTMLInputElement).value).toBe('10/05/2019');
      expect((el.querySelector(`[name="${LOANS}.0.DateofLoan"]`) as HTMLInputElement).value).toBe('2019-05-10');
    });

    it.each(['31/02/2019', '10/13/2019', 'last May'])('a sanction date typed as %s is refused with the format, and kept for correcting', (typed) => {
      const { el, field, fixture } = openLoans();
      const box = el.querySelector(`[id="${LOANS}.0.DateofLoan_input"]`) as HTMLInputElement;
      box.value = typed;
      box.dispatchEvent(new Event('change'));
      fixture.detectChanges();
      expect(el.querySelector(`[id="${LOANS}.0.DateofLoan_err"]`)!.textContent).toBe(DATE_FORMAT_ERROR);
      expect(box.value).toBe(typed);
      // What Confirm reads is the typed text, which the field's pattern refuses: the page is not saved.
      expect(field(`${LOANS}.0.DateofLoan`).value).toBe(typed);
      expect(fixture.componentInstance.saveData()).toBe(false);
    });
  });
});
