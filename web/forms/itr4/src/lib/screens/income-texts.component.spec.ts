// The income and business pages in the page with the English texts: the
// banners, notes and captions the form prints, and no placeholder in their place.
import { TestBed } from '@angular/core/testing';
import { TranslateService } from '@ngx-translate/core';
import { DynamicTranslateLoader } from 'orvane-shared/lib/root/dynamic-translate-loader';
import { formTranslations } from '../definition/translations';
import { JSONService } from 'orvane-shared/lib/engine/services/json.service';
import { PREFILLED_PARTS } from 'orvane-shared/lib/form-kit/prefilled-parts';
import { mountItr4Screen } from './itr4-screen-testing';

const GTI = 'Gross_Total_Income.';
const OS_ROWS = `${GTI}Income_From_OS.OthersIncDtlsOthSrc`;
const PROPERTIES = `${GTI}Income_From_HP.PropertyDetails`;
const MORE_ROWS = ['Do you want to add more breakup values ?', 'Add Another'];
const PREFILLED = 'We have pre-filled this value from Form-16/ AIS (Annual Information Statement) wherever applicable';

const RETURN = {
  ITR: {
    ITR4: {
      PersonalInfo: { PAN: 'ABCPK1234F', Status: 'I' },
      IncomeDeductions: {
        Salary: 600000,
        OthersInc: { OthersIncDtlsOthSrc: [{ OthSrcNatureDesc: 'DIV', OthSrcOthAmount: 12000 }] },
        PropertyDetails: [{
          ifLetOut: 'L', PropertyOwner: 'SE', PropCoOwnedFlg: 'NO', TenantDetails: [{ NameofTenant: 'TENANT' }],
          Rentdetails: { AnnualLetableValue: 240000, Section24B: { Section24BDtls: [{ LoanTknFrom: 'B', BankOrInstnName: 'Bank', InterestUs24B: 90000 }] } },
        }],
      },
    },
  },
};

/** The heads the pre-fill wrote into, as the import records them. */
const PREFILLED_HEADS = ['Income_From_BP', 'Income_From_Salary', 'Income_From_HP', 'Income_From_OS'].map((h) => GTI + h).join(' ');

/** The page mounted with the English texts loaded, over a return pre-filled in every head unless `prefilled` is '' (a return typed by hand). */
function mountInEnglish(fieldId: string, id: string | null = null, prefilled = PREFILLED_HEADS) {
  const fixture = mountItr4Screen(RETURN, fieldId, id, () => {
    const t = TestBed.inject(TranslateService);
    t.setTranslation('en', formTranslations() as never);
    t.use('en');
    if (prefilled) JSONService.engine.globalVariables.set(PREFILLED_PARTS, prefilled);
  });
  fixture.detectChanges();
  return fixture;
}

/** The page's text, blanks folded (its panels opened by "Expand All"). */
function pageText(fieldId: string, id: string | null = null, prefilled = PREFILLED_HEADS): string {
  const fixture = mountInEnglish(fieldId, id, prefilled);
  const el = fixture.nativeElement as HTMLElement;
  el.querySelector<HTMLButtonElement>('#expand-all')?.click();
  fixture.detectChanges();
  return el.textContent!.replace(/\s+/g, ' ');
}

describe('ITR-4 income and business pages', () => {
  afterEach(() => (DynamicTranslateLoader.ITR = ''));

  it.each([
    ['salary', `${GTI}Income_From_Salary`, null, [
      PREFILLED, 'i. Gross salary (ia + ib + ic)', 'a. Salary as per section 17(1)',
      'ii. Less: Allowances to the extent exempt u/s 10 (Ensure that it is included in salary income u/s 17(1)/17(2)/17(3))',
      "v. Income Chargeable under the head 'Salaries' (iii − iv)", '(NOTE- Ensure to Fill “Sch TDS1” )',
    ]],
    ['house property', PROPERTIES, `${PROPERTIES}.0`, [
      'Is the property co-owned (if “YES” please enter following details)', 'Name(s) of Tenant (if let out)',
      'a. Gross rent received/ receivable/ lettable value during the year', 'g. 30% of Annual Value (30% *1f)',
      'In case type of House Property is Self Occupied and new tax regime is selected, deduction for interest payable on borrowed capital is not allowed',
      'Section 24(b) - Interest on borrowed capital', 'vi. Loan outstanding as on last date of financial year', ...MORE_ROWS,
    ]],
    ['other sources, a dividend', OS_ROWS, `${OS_ROWS}.0`, [
      PREFILLED, 'Please provide Quarterly breakup of Dividend Income', 'Up to 15-Jun-2025', 'From 16-Jun-2025 to 15-Sep-2025',
      'From 16-Sep-2025 to 15-Dec-2025', 'From 16-Dec-2025 to 15-Mar-2026', 'From 16-Mar-2026 to 31-Mar-2026',
    ]],
    ['business', `${GTI}Income_From_BP`, null, [
      'We have pre-filled few details from your last year return.',
      'Note 2- If the provisions of section 44AD(4) are applicable to the assessee',
      'NOTE—If the profits are lower than prescribed under Section 44AE or the number of Vehicles owned at any time exceed 10',
      'Note: If income is less than 50% of Gross Receipts',
    ]],
    ['gross total income', 'Gross_Total_Income', null, [
      `${PREFILLED}. You are required to provide the breakup in order to consider this amount.`,
      'Note:-Maximum loss from house property that can be set-off is INR 2, 00,000.',
      'Furnishing PAN of the tenant is mandatory if tax is deducted under section 194-IB.',
      "Note: 'To avail the benefit of carry forward and set off of loss, please use ITR-3 or ITR-5'", ...MORE_ROWS,
    ]],
    ['financial particulars', 'Disclosure_Exempt_Income.FinanclPartclrOfBusiness', null, ['Note-For E11 to E25 furnish the information as on 31st day of March, 2026']],
  ])('the %s page shows its banners, notes and captions as the form words them', (_name, fieldId, id, texts) => {
    const shown = pageText(fieldId, id);
    for (const t of texts) expect(shown).toContain(t);
    expect(shown).not.toMatch(/From 16\/6|Up to 15\/6/);
  });

  const SALARY = `${GTI}Income_From_Salary`;
  const BUSINESS = `${GTI}Income_From_BP`;
  const LAST_YEAR = 'We have pre-filled few details from your last year return.';
  const BREAKUP = 'You are required to provide the breakup in order to consider this amount.';
  it.each([
    ['typed by hand, the salary page', '', SALARY, [], [PREFILLED]],
    ['typed by hand, the business page', '', BUSINESS, [], [LAST_YEAR]],
    ['typed by hand, the house properties', '', 'Gross_Total_Income', [], [BREAKUP]],
    ['pre-filled salary, the salary page', SALARY, SALARY, [PREFILLED], []],
    ['pre-filled salary, the house properties', SALARY, 'Gross_Total_Income', [], [BREAKUP]],
    ['pre-filled business, the business page', BUSINESS, BUSINESS, [LAST_YEAR], []],
    ['pre-filled business, the salary page', BUSINESS, SALARY, [], [PREFILLED]],
  ])('a page says "pre-filled" only of what was: %s', (_case, prefilled, page, shownTexts, absent) => {
    const shown = pageText(page, null, prefilled);
    for (const t of shownTexts) expect(shown).toContain(t);
    for (const t of absent) expect(shown).not.toContain(t);
  });

  const BP = `${GTI}Income_From_BP.`;
  const VIA = 'Total_Deductions.ScheduleVIA.';
  const LIMIT = 'Maximum amount of deduction in this field cannot exceed Rs ';
  const CODES = 'The business codes are listed in the instructions published with the notified form';
  it.each([
    ['C20', 'Total_Tax_Liability', null, 'Total_Tax_Liability.Computation_of_Income.TotalIncome',
      'Note: The Total Income Field includes LTCG u/s 112A . However, no tax would be payable on the said income.'],
    ['gross salary', `${GTI}Income_From_Salary`, null, `${GTI}Income_From_Salary.GrossSalary`,
      "Since Nature of employment selected is 'Not Applicable', Schedule 'Salary' is greyed off."],
    ['house-property set-off, by regime', 'Gross_Total_Income', null, `${GTI}Income_From_HP.TotalIncomeChargeableUnHP`,
      "For New tax regime:-'Set off of loss under the house property is not allowed in the new(default) tax regime'"],
    ['44AD business code', `${BP}P44ADObject.NatOfBus44AD`, `${BP}P44ADObject.NatOfBus44AD.0`, `${BP}P44ADObject.NatOfBus44AD.0.CodeAD`, CODES],
    ['44ADA business code', `${BP}P44ADAObject.NatOfBus44ADA`, `${BP}P44ADAObject.NatOfBus44ADA.0`, `${BP}P44ADAObject.NatOfBus44ADA.0.CodeADA`, CODES],
    ['44AE business code', `${BP}P44AEObject.NatOfBus44AE`, `${BP}P44AEObject.NatOfBus44AE.0`, `${BP}P44AEObject.NatOfBus44AE.0.CodeAE`, CODES],
    ['80EE limit', `${VIA}Sec80EE`, null, `${VIA}Sec80EE.SysSection80EE`, LIMIT + '50,000'],
    ['80EEA limit', `${VIA}Sec80EEA`, null, `${VIA}Sec80EEA.SysSection80EEA`, LIMIT + '150,000'],
    ['80EEB limit', `${VIA}Sec80EEB`, null, `${VIA}Sec80EEB.SysSection80EEB`, LIMIT + '150,000'],
    ['80EEA loan date', `${VIA}Sec80EEA.Schedule80EEA.Schedule80EEADtls`, `${VIA}Sec80EEA.Schedule80EEA.Schedule80EEADtls.0`,
      `${VIA}Sec80EEA.Schedule80EEA.Schedule80EEADtls.0.DateofLoan`, 'The assessee should not own any residential house property on the date of sanction of loan.'],
  ])('the %s note stands on its field', (_name, page, row, field, text) => {
    const fixture = mountInEnglish(page, row);
    const el = fixture.nativeElement as HTMLElement;
    el.querySelector<HTMLButtonElement>('#expand-all')?.click();
    fixture.detectChanges();
    expect(el.querySelector(`[id="${field}_note"]`)?.textContent, field).toContain(text);
  });

  it('opens the business page with its three blocks closed, each header with its sub-total and "Show Details"', () => {
    const fixture = mountInEnglish(`${GTI}Income_From_BP`);
    const el = fixture.nativeElement as HTMLElement;
    const headers = () => [...el.querySelectorAll<HTMLButtonElement>('.heading-panel')];
    const text = (b: Element) => b.textContent!.replace(/\s+/g, ' ').trim();
    expect(headers().map(text)).toEqual([
      'Presumptive Income from Business u/s 44AD₹ 0Show Details',
      'Presumptive Income from Profession u/s 44ADA₹ 0Show Details',
      'Presumptive Income from Goods Carriage u/s 44AE₹ 0Show Details',
    ]);
    expect(el.querySelector('[name$="GrsTotalTrnOverInCash"]')).toBeNull();
    expect(el.textContent).not.toMatch(/itr4\.screens\./);
    headers()[0]!.click();
    fixture.detectChanges();
    expect(text(headers()[0]!)).toMatch(/Hide Details$/);
    expect(el.querySelector('[name$="PersumptiveInc44AD.Grp1.GrsTotalTrnOverInCash"]')).not.toBeNull();
  });
});
