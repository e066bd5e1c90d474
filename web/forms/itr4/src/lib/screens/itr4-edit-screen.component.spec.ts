// One ITR-4 edit screen in the page: a tax-payment row page opened with the
// id of the third payment edits that row.
import { TestBed } from '@angular/core/testing';
import { JSONService } from 'orvane-shared/lib/engine/services/json.service';
import { DynamicTranslateLoader } from 'orvane-shared/lib/root/dynamic-translate-loader';
import { mountItr4Screen } from './itr4-screen-testing';
import { codedGridFaults, codedGridScreens, codedRowCells } from 'orvane-shared/lib/screens/testing/grid-cells';
import { jTreeITR4, staticMapITR4 } from '../definition/itr4-definition';
import { ITR4_SCREENS } from './itr4-screens';
import { readFileSync } from 'node:fs';

const TABLE = 'Tax_Paid.ScheduleIT.TaxPayment';

describe('ITR-4 edit screen', () => {
  afterEach(() => (DynamicTranslateLoader.ITR = ''));

  const mount = (doc: unknown, fieldId: string, id: string | null, before?: () => void) =>
    mountItr4Screen(doc, fieldId, id, before).nativeElement as HTMLElement;

  it('names the tax-liability page "Total Tax Liability" by its heading, breadcrumb and window title, in English and Hindi', () => {
    const screen = ITR4_SCREENS.find((s) => s.fieldId === 'Total_Tax_Liability')!;
    expect([screen.title, screen.breadcrumb]).toEqual([' ITR4 Total Tax Liability', 'itr4.form.labels.total_tax_liability']);
    const label = (lang: string) => JSON.parse(readFileSync(`forms/itr4/assets/orvane-live-26/i18n/ITR4/${lang}.json`, 'utf8')).itr4.form.labels;
    expect([label('en').total_tax_liability, label('hi').total_tax_liability]).toEqual(['Total Tax Liability', 'कुल कर देयता']);
    expect(label('en').taxsummarydetails).toBe('Tax Summary Details');
    const el = mount({ ITR: { ITR4: { PersonalInfo: { PAN: 'ABCPK1234F', Status: 'I' } } } }, 'Total_Tax_Liability', null);
    expect(el.querySelector('.screen-title')!.textContent).toBe('itr4.form.labels.total_tax_liability');
  });

  it('draws the calculator hint in place of the form\'s "Tax calculator" line and "Edit Response" at the head of the seventh proviso', () => {
    const doc = { ITR: { ITR4: { PersonalInfo: { PAN: 'ABCPK1234F', Status: 'I' }, FilingStatus: { ReturnFileSec: 11, SeventhProvisio139: 'Y' } } } };
    const el = mount(doc, 'Personal_Information', null);
    const FS = 'Personal_Information.FilingStatus.';
    const follows = (a: Element, b: Element) => !!(a.compareDocumentPosition(b) & Node.DOCUMENT_POSITION_FOLLOWING);
    const link = el.querySelector('#tax-calculator-link')!;
    const box = el.querySelector('#edit-response-box')!;
    const seventh = el.querySelector(`[name="${FS}SeventhProvisio139Details.SeventhProvisio139"]`)!;
    // The "Tax calculator" line itself is not drawn: the hint stands in its place.
    expect([...el.querySelectorAll('.field-notice')].some((n) => n.textContent!.includes('filingstatus_dummy1_warning'))).toBe(false);
    expect(el.querySelectorAll('#tax-calculator-link')).toHaveLength(1);
    expect(el.querySelectorAll('#edit-response-box')).toHaveLength(1);
    expect(follows(link, box)).toBe(true);
    expect(follows(box, seventh)).toBe(true);
    expect(follows(el.querySelector(`[name="${FS}AsseseeRepFlg"]`)!, link)).toBe(false);
  });

  it('edits the third tax payment when opened with its id', () => {
    const rows = [1, 2, 3].map((n) => ({ BSRCode: '051030' + n, DateDep: '2025-12-15', SrlNoOfChaln: n, Amt: 1000 * n }));
    const el = mount({ ITR: { ITR4: { ScheduleIT: { TaxPayment: rows } } } }, TABLE, `${TABLE}.2`);
    const amount = el.querySelector(`[name="${TABLE}.2.Amt"]`) as HTMLInputElement;
    expect(amount).not.toBeNull();
    expect(amount.value.replace(/,/g, '')).toBe('3000');
    expect(JSONService.engine.record.getJsonDataByKey(`${TABLE}.2.BSRCode`)).toBe('0510303');
  });

  it('shows the financial particulars\' note as text, with nothing to type into', () => {
    const el = mount({ ITR: { ITR4: { PersonalInfo: { PAN: 'ABCPK1234F', Status: 'I' } } } }, 'Disclosure_Exempt_Income.FinanclPartclrOfBusiness', null);
    const note = 'Disclosure_Exempt_Income.FinanclPartclrOfBusiness.Dummy_note';
    expect(el.querySelector(`[name="${note}"]`)).toBeNull();
    expect(el.querySelector('.field-notice')?.textContent).toMatch(/financlpartclrofbusiness_dummy_note/);
  });

  it('shows the two regime notes as text, with nothing to type into', () => {
    const el = mount({ ITR: { ITR4: { PersonalInfo: { PAN: 'ABCPK1234F', Status: 'I' } } } }, 'Personal_Information', null);
    const notes = [...el.querySelectorAll('.field-notice')].map((n) => n.textContent ?? '');
    for (const id of ['Note_dummy', 'Note_Dummy1']) {
      const full = `Personal_Information.FilingStatus.TaxRegimeDetails.${id}`;
      expect(el.querySelector(`[name="${full}"]`), id).toBeNull();
      expect(notes.some((t) => t.includes(`taxregimedetails_${id.toLowerCase()}`)), id).toBe(true);
    }
  });

  const profileCard = (el: HTMLElement) => el.querySelector('[data-page="Personal_Information.Profile"] .edit-page') as HTMLButtonElement;
  const prefilledMount = (doc: object) => mount(doc, 'Personal_Information', null, () => JSONService.engine.globalVariables.set('PAGAadhaarPrefilled', true));

  it('locks the profile card while the pre-filled data gave the Aadhaar number', () => {
    const doc = { ITR: { ITR4: { PersonalInfo: { PAN: 'ABCPK1234F', DOB: '1980-04-15', AssesseeName: { SurNameOrOrgName: 'KUMAR' } } } } };
    expect(profileCard(mount(doc, 'Personal_Information', null)).disabled).toBe(false);
    TestBed.resetTestingModule();
    expect(profileCard(prefilledMount(doc)).disabled).toBe(true);
  });

  it('leaves the profile card open when the pre-filled data gave no date of birth', () => {
    const doc = { ITR: { ITR4: { PersonalInfo: { PAN: 'ABCPK1234F', AssesseeName: { SurNameOrOrgName: 'KUMAR' } } } } };
    expect(profileCard(prefilledMount(doc)).disabled).toBe(false);
  });

  it('draws the representative\'s fields only while the return names a representative', () => {
    const doc = (flag: string) => ({ ITR: { ITR4: { PersonalInfo: { PAN: 'ABCPK1234F' }, FilingStatus: { AsseseeRepFlg: flag } } } });
    const repName = (el: HTMLElement) => el.querySelector('[name="Personal_Information.FilingStatus.AssesseeDetails.AssesseeRepDetails.RepName"]');
    expect(repName(mount(doc('N'), 'Personal_Information', null))).toBeNull();
    TestBed.resetTestingModule();
    expect(repName(mount(doc('Y'), 'Personal_Information', null))).not.toBeNull();
  });

  it('adds a goods carriage\'s income typed into its grid row to the 44AE total on the page before it is saved', () => {
    const BP = 'Gross_Total_Income.Income_From_BP.';
    const vehicle = { RegNumberGoodsCarriage: 'TN09AB1234', OwnedLeasedHiredFlag: 'OWN', TonnageCapacity: 9, HoldingPeriod: 12 };
    const fixture = mountItr4Screen({ ITR: { ITR4: { PersonalInfo: { PAN: 'ABCPK1234F', Status: 'I' }, ScheduleBP: { GoodsDtlsUs44AE: [vehicle] } } } }, BP.slice(0, -1), null);
    const el = fixture.nativeElement as HTMLElement;
    el.querySelector<HTMLButtonElement>(`[data-panel="${BP}P44AEObject"]`)!.click();
    fixture.detectChanges();
    const cell = el.querySelector(`[name="${BP}P44AEObject.GoodsDtlsUs44AE.0.PresumptiveIncome"]`) as HTMLInputElement;
    cell.value = '90000';
    cell.dispatchEvent(new Event('change'));
    fixture.detectChanges();
    const total = () => (el.querySelector(`[name="${BP}P44AEObject.PersumptiveInc44AE.TotPersumInc44AE"]`) as HTMLElement).textContent!.replace(/[^\d]/g, '');
    // The total is saved as the page shows it, so it must follow the cell at once.
    expect(total()).toBe('90000');
    expect(Number(JSONService.engine.record.getJsonDataByKey(`${BP}P44AEObject.GoodsDtlsUs44AE.0.PresumptiveIncome`) ?? 0)).toBe(0);
  });

  describe('the tax liability page', () => {
    // Filed on time, so the figures hold whatever day the tests run.
    beforeEach(() => {
      vi.useFakeTimers({ toFake: ['Date'] });
      vi.setSystemTime(new Date('2026-07-15T10:00:00'));
    });
    afterEach(() => vi.useRealTimers());
    const income = (status: string, amount: number, regime: Record<string, string>) => ({
      ITR: {
        ITR4: {
          PersonalInfo: { PAN: 'ABCPK1234F', DOB: '1985-01-01', Status: status },
          FilingStatus: { ReturnFileSec: 11, ...regime },
          IncomeDeductions: { OthersInc: { OthersIncDtlsOthSrc: [{ OthSrcNatureDesc: 'OTH', OthSrcOthAmount: amount }] } },
        },
      },
    });
    const D6 = '[name="Total_Tax_Liability.Computatin_of_Tax.Section89"]';

    it('an individual in the new regime at 1,000,000 sees the 4_Y and 8_Y lines of 20,000 and may enter relief', () => {
      const el = mount(income('I', 1000000, { Form10IEAEarlierAYOldRegime: 'N', F10IEACurrAYOldRegime: 'N' }), 'Total_Tax_Liability', null);
      expect(JSONService.engine.globalVariables.get('TaxCalc')).toEqual([{ slab: '4_Y', value: 20000 }, { slab: '8_Y', value: 20000 }]);
      expect(el.querySelector('#show-tax-calc')).not.toBeNull();
      expect(el.querySelector(D6)!.tagName).toBe('INPUT');
    });

    it('a firm has one 30_Firm line and no relief to enter', () => {
      const el = mount(income('F', 100000, { Form10IEAEarlierAYOldRegime: 'NA' }), 'Total_Tax_Liability', null);
      expect(JSONService.engine.globalVariables.get('TaxCalc')).toEqual([{ slab: '30_Firm', value: 30000 }]);
      // A closed field is shown as an output.
      expect(el.querySelector(D6)!.tagName).toBe('OUTPUT');
    });
  });

  it.each(codedGridScreens(ITR4_SCREENS, jTreeITR4, staticMapITR4).map((s) => [s.screen.path, s] as const))(
    '%s draws every coded column of its tables as a list of its codes',
    (_path, s) => {
      let cells: [string, string | number][] = [];
      const fixture = mountItr4Screen({ ITR: { ITR4: { PersonalInfo: { PAN: 'ABCPK1234F', Status: 'I' } } } }, s.screen.fieldId, s.rowId, () => {
        const engine = JSONService.engine;
        // Each table is drawn whatever the return's answers, so that every column is seen.
        vi.spyOn(engine, 'isAvailable').mockReturnValue(true);
        cells = codedRowCells(s, staticMapITR4, (cell) => engine.getEnum(cell));
        for (const [cell, code] of cells) engine.record.setJsonDataByKey(cell, code);
      });
      // Panels closed when the page opens (the business blocks) are opened first.
      const el = fixture.nativeElement as HTMLElement;
      el.querySelector<HTMLButtonElement>('#expand-all')?.click();
      fixture.detectChanges();
      expect(codedGridFaults(el, cells, staticMapITR4)).toEqual([]);
    },
  );

  it('draws the accounts as the bank block\'s masked cards, nominated for the refund, with the three notes, and the refund due read-only', () => {
    const BANK = 'Personal_Information.Bank_Details.BankAccountDtls.AddtnlBankDetails';
    const account = { IFSCCode: 'SBIN0001234', BankName: 'State Bank', BankAccountNo: '1234567890', AccountType: 'SB', UseForRefund: 'true' };
    const el = mount({ ITR: { ITR4: { PersonalInfo: { PAN: 'ABCPK1234F', Status: 'I' }, Refund: { RefundDue: 4560, BankAccountDtls: { AddtnlBankDetails: [account] } } } } }, 'Personal_Information', null);
    const panel = el.querySelector('lib-bank-details-accordion')!;
    expect(panel).not.toBeNull();
    // The block draws the accounts: no grid cell shows the number in clear.
    expect(el.querySelector(`[name="${BANK}.0.BankAccountNo"]`)).toBeNull();
    expect(el.textContent).not.toContain('1234567890');
    const cards = [...panel.querySelectorAll('.bank-card')];
    expect(cards.map((c) => c.querySelector('.account-no')!.textContent)).toEqual(['xxxx xx78 90']);
    expect((cards[0].querySelector('.refund-switch input') as HTMLInputElement).checked).toBe(true);
    for (const b of ['view-account', 'edit-account', 'delete-account']) expect(cards[0].querySelector('.' + b), b).not.toBeNull();
    expect([...panel.querySelectorAll('.bank-note')].map((n) => n.textContent)).toEqual([
      'common.labels.bank_note_all_accounts', 'common.labels.bank_note_itr4_minimum_one', 'common.labels.bank_note_itr4_multiple',
    ]);
    // The block stands in Part A General's order: after the representative's question, before the page's buttons.
    const order = (a: Element, b: Element) => a.compareDocumentPosition(b) & Node.DOCUMENT_POSITION_FOLLOWING;
    expect(order(panel, el.querySelector('#screen-confirm')!)).toBeTruthy();
    const refund = el.querySelector('[name="Personal_Information.RefundDue"]')!;
    expect(refund.tagName).toBe('OUTPUT');
    expect(refund.textContent?.trim()).toMatch(/^₹ \d{1,2}(,\d\d)*(,\d{3})?$|^₹ \d{1,3}$/);
    expect(el.textContent).not.toMatch(/\b(true|false)\b/);
  });
});
