// The panels of the income and disclosure pages: Schedule 10(13A) and the
// Section 24(b) loans open when their page opens, the GST turnover and the
// exempt income closed with their totals on the header; each opens and closes
// under its header, and Expand All and Collapse All act on all of them; the
// headers of 10(13A) and 24(b) carry their totals as computed, following what
// is typed and kept while closed. The gross-total-income page's cards of the
// heads show their figures.
import { mountItr4Screen } from './itr4-screen-testing';

const SAL = 'Gross_Total_Income.Income_From_Salary';
const HP = 'Gross_Total_Income.Income_From_HP.PropertyDetails';
const LOANS = `${HP}.Rentdetails.ScheduleUs24B`;
const ROW_LOANS = `${HP}.0.Rentdetails.ScheduleUs24B`;

const RETURN = {
  ITR: {
    ITR4: {
      PersonalInfo: { PAN: 'ABCPK1234F', Status: 'I' },
      // Opting out of the new regime this year: the old regime, which allows the HRA.
      FilingStatus: { ReturnFileSec: 11, Form10IEAEarlierAYOldRegime: 'N', F10IEACurrAYOldRegime: 'Y' },
      IncomeDeductions: {
        Salary: 600000,
        AllwncExemptUs10: { AllwncExemptUs10Dtls: [{ SalNatureDesc: '10(13A)', SalOthAmount: 1000 }] },
        PropertyDetails: [{
          ifLetOut: 'L', PropertyOwner: 'SE', PropCoOwnedFlg: 'NO',
          Rentdetails: { AnnualLetableValue: 240000, Section24B: { Section24BDtls: [{ LoanTknFrom: 'B', BankOrInstnName: 'Bank', InterestUs24B: 90000 }] } },
        }],
      },
      ScheduleBP: { TurnoverGrsRcptForGSTIN: [{ GSTINNo: '27ABCPK1234F1Z5', AmtTurnGrossRcptGSTIN: 250000 }], TotalTurnoverGrsRcptGSTIN: 250000 },
      TaxExmpIntIncDtls: { OthersInc: { OthersIncDtls: [{ OthAmount: 4000 }], OthersTotalTaxExe: 4000 } },
    },
  },
};
const DEI = 'Disclosure_Exempt_Income';

describe('ITR-4 section panels', () => {
  it.each([
    ['Schedule 10(13A) on the salary page', SAL, null, `${SAL}.ScheduleEA10_13A`, [`${SAL}.ScheduleEA10_13A.Placeofwork`, `${SAL}.ScheduleEA10_13A.EligbleExmpAllwncUs13A`]],
    ['the Section 24(b) loans on a property\'s page', HP, `${HP}.0`, LOANS, [`${ROW_LOANS}.ScheduleUs24BDtls.0.InterestUs24B`, `${ROW_LOANS}.TotalInterestUs24B`]],
    ['the GST turnover on the disclosure page', DEI, null, `${DEI}.TurnoverGrsRcptForGSTINObj`, [`${DEI}.TurnoverGrsRcptForGSTINObj.TurnoverGrsRcptForGSTIN.0.AmtTurnGrossRcptGSTIN`], '₹ 2,50,000'],
    ['the exempt income on the disclosure page', DEI, null, `${DEI}.Exempt_Income`, [`${DEI}.Exempt_Income.ExemptUs10Dtls.0.OthAmount`], '₹ 4,000'],
  ])('%s', (_name, page, row, panelId, inside, closedWith?: string) => {
    const fixture = mountItr4Screen(RETURN, page, row);
    const el = fixture.nativeElement as HTMLElement;
    const header = () => el.querySelector<HTMLButtonElement>(`.heading-panel[data-panel="${panelId}"]`);
    const shown = () => inside.map((id) => !!el.querySelector(`[name="${id}"], [data-id="${id}"]`));
    expect(header()).not.toBeNull();
    const label = 'itr4.form.labels.' + panelId.toLowerCase().replace(/\./g, '_');
    expect(header()!.querySelector('span')!.textContent!.trim()).toBe(label);
    // The header stands where the group's heading would: no heading repeats it.
    expect([...el.querySelectorAll('h4.group-heading')].map((h) => h.textContent!.trim())).not.toContain(label);
    if (closedWith) {
      // Closed when the page opens, its header giving the total of what it holds.
      expect(header()!.getAttribute('aria-expanded')).toBe('false');
      expect(shown()).toEqual(inside.map(() => false));
      expect(header()!.querySelector('.panel-total')!.textContent!.trim()).toBe(closedWith);
    } else {
      expect(header()!.getAttribute('aria-expanded')).toBe('true');
      expect(shown()).toEqual(inside.map(() => true));
    }
    header()!.click();
    fixture.detectChanges();
    expect(header()!.getAttribute('aria-expanded')).toBe(closedWith ? 'true' : 'false');
    expect(shown()).toEqual(inside.map(() => !!closedWith));
    el.querySelector<HTMLButtonElement>('#expand-all')!.click();
    fixture.detectChanges();
    expect(shown()).toEqual(inside.map(() => true));
    el.querySelector<HTMLButtonElement>('#collapse-all')!.click();
    fixture.detectChanges();
    expect(shown()).toEqual(inside.map(() => false));
  });

  it('the gross-total-income page\'s salary card shows Schedule 10(13A) while it is asked, the business card its incomes and E8, each with a Delete', () => {
    const withHra = { ITR: { ITR4: { ...RETURN.ITR.ITR4, ScheduleEA10_13A: { Placeofwork: '1', ActlHRARecv: 120000, ActlRentPaid: 180000, BasicSalary: 400000 } } } };
    const fixture = mountItr4Screen(withHra, 'Gross_Total_Income', null);
    const el = fixture.nativeElement as HTMLElement;
    const card = (page: string) => el.querySelector(`[data-page="${page}"]`)!;
    const fields = (page: string) => [...card(page).querySelectorAll('[data-field]')].map((f) => f.getAttribute('data-field')!.slice(page.length + 1));
    const salary = fields(SAL);
    for (const f of ['GrossSalary', 'TotalAllwncExemptUs10', 'NetSalary', 'DeductionUs16', 'IncomeFromSal']) expect(salary).toContain(f);
    expect(salary.filter((f) => f.startsWith('ScheduleEA10_13A.'))).toEqual([
      'Placeofwork', 'ActlHRARecv', 'ActlRentPaid', 'DtlsSalUsSec171', 'BasicSalary', 'DearnessAllwnc', 'ActlRentPaid10Per', 'Sal40Or50Per', 'EligbleExmpAllwncUs13A',
    ].map((f) => 'ScheduleEA10_13A.' + f));
    const BP = 'Gross_Total_Income.Income_From_BP';
    expect(fields(BP)).toEqual(['P44ADObject.PersumptiveInc44AD.Grp2.TotPersumptiveInc44AD', 'P44ADAObject.PersumptiveInc44ADA.TotPersumptiveInc44ADA', 'P44AEObject.PersumptiveInc44AE.TotalPersumptiveInc', 'IncChargeableUnderBus']);
    for (const page of [SAL, BP]) expect(card(page).querySelector('.delete-page'), page).not.toBeNull();
  });

  // The HRA asked for in full: the exempt part is the least of the HRA, the rent over a tenth of the salary and half the salary.
  const WITH_HRA = { ITR: { ITR4: { ...RETURN.ITR.ITR4, ScheduleEA10_13A: { Placeofwork: '1', ActlHRARecv: 120000, ActlRentPaid: 180000, BasicSalary: 400000, Sal40Or50Per: 200000 } } } };

  it.each([
    ['Schedule 10(13A): the exempt HRA', SAL, null, `${SAL}.ScheduleEA10_13A`, `${SAL}.ScheduleEA10_13A.EligbleExmpAllwncUs13A`, `${SAL}.ScheduleEA10_13A.ActlHRARecv`, '100000', ['₹ 1,20,000', '₹ 1,00,000']],
    ["Section 24(b): the interest of the property's loans", HP, `${HP}.0`, LOANS, `${ROW_LOANS}.TotalInterestUs24B`, `${ROW_LOANS}.ScheduleUs24BDtls.0.InterestUs24B`, '150000', ['₹ 90,000', '₹ 1,50,000']],
  ])('%s on the header, as computed, typed and closed', (_what, page, row, panel, total, typed, text, [before, after]) => {
    const fixture = mountItr4Screen(WITH_HRA, page, row);
    const el = fixture.nativeElement as HTMLElement;
    const header = () => el.querySelector<HTMLButtonElement>(`.heading-panel[data-panel="${panel}"]`)!;
    // The header names its total by the field's id in the form (a property's without its row).
    const headerTotal = () => header().querySelector(`.panel-total[data-field="${total.replace(/\.\d+\./, '.')}"]`)!.textContent!.trim();
    expect(header().getAttribute('aria-expanded')).toBe('true');
    expect(headerTotal()).toBe(before);
    expect(el.querySelector(`[name="${total}"]`)!.textContent!.trim()).toBe(before);
    const box = el.querySelector<HTMLInputElement>(`[name="${typed}"]`)!;
    box.value = text;
    box.dispatchEvent(new Event('change'));
    fixture.detectChanges();
    expect(headerTotal()).toBe(after);
    header().click();
    fixture.detectChanges();
    expect(el.querySelector(`[name="${typed}"]`)).toBeNull();
    expect(headerTotal()).toBe(after);
  });
});
