// ITR-3's Tax Paid page, set up as ITR-2's: the TDS2 table's filtered view for
// the modified flow (off when the page opens, on once the approach asks for it,
// marking the rows the chosen purpose leaves incomplete), and the five schedules
// as panels that fold, each header with its schedule's total and its note kept.
import { JSONService } from 'orvane-shared/lib/engine/services/json.service';
import { DynamicTranslateLoader } from 'orvane-shared/lib/root/dynamic-translate-loader';
import { SCREEN_NAV } from 'orvane-shared/lib/screens/ui/edit-screen-base';
import { TDS2, TDS2_SMART } from 'orvane-shared/lib/form-kit/tax-credit-rules';
import { TAX_PAID_SECTIONS } from 'orvane-shared/lib/screens/tax-paid-screen';
import { APPROACH, PURPOSES } from '../rules/taxes-paid.rules';
import { mountITR3, RESIDENT_PART_A } from './itr3-screen-testing';

// A credit brought forward from 2024-25 and claimed in own hands, and a row holding only its deductor.
const FULL = { TDSSection: '94A', TANOfDeductor: 'DELA12345B', DeductedYr: 2024, BroughtFwdTDSAmt: 1000, GrossAmount: 5000, HeadOfIncome: 'OS', TaxDeductCreditDtls: { TaxClaimedOwnHands: 400 } };
const RETURN = {
  ITR: {
    ITR3: {
      PartA_GEN1: RESIDENT_PART_A,
      ScheduleTDS2: { TDSOthThanSalaryDtls: [FULL, { TANOfDeductor: 'DELA12345B' }] },
      ScheduleIT: { TaxPayment: [{ BSRCode: '0510308', DateDep: '2026-03-15', SrlNoOfChaln: 12, Amt: 5000 }] },
    },
  },
};
const BROUGHT_FORWARD = PURPOSES[1]!;

const PAGE_TEST_MS = 180_000;

describe('ITR-3 Tax Paid page', () => {
  afterEach(() => {
    SCREEN_NAV.tempData.clear();
    SCREEN_NAV.tempStored.clear();
    JSONService.engine.globalVariables.set(TDS2_SMART, false);
    DynamicTranslateLoader.ITR = '';
  });

  const marked = (el: HTMLElement) =>
    [...el.querySelectorAll(`[data-table="${TDS2}"] .table-row`)].map((r) => r.classList.contains('incomplete') && !!r.querySelector('.row-incomplete'));

  it('the filtered TDS2 view starts off when the page opens, and follows the approach chosen there', () => {
    const { open } = mountITR3(RETURN);
    JSONService.engine.globalVariables.set(TDS2_SMART, true);
    const page = open('TaxPaid');
    expect(JSONService.engine.globalVariables.get(TDS2_SMART)).toBe(false);
    expect(marked(page.el)).toEqual([false, false]);
    page.type(APPROACH, 'M');
    page.type(BROUGHT_FORWARD, 'true');
    expect(JSONService.engine.globalVariables.get(TDS2_SMART)).toBe(true);
    // The second row lacks what a credit brought forward needs: it is marked; the first is complete, the zeros an
    // imported row carries in the columns of other purposes asking for nothing.
    expect(marked(page.el)).toEqual([false, true]);
    page.type(APPROACH, 'E');
    expect(marked(page.el)).toEqual([false, false]);
  }, PAGE_TEST_MS);

  it('stays on when the page shows again with what it held when it was left (for one of its rows)', () => {
    const { open } = mountITR3(RETURN);
    const first = open('TaxPaid');
    first.type(APPROACH, 'M');
    first.type(BROUGHT_FORWARD, 'true');
    // Left without Confirm, as when a row's page opens: the page keeps what was chosen on it.
    first.fixture.destroy();
    const again = open('TaxPaid');
    expect(JSONService.engine.globalVariables.get(TDS2_SMART)).toBe(true);
    expect(marked(again.el)).toEqual([false, true]);
  }, PAGE_TEST_MS);

  it('shows the five schedules as panels with their totals and notes, folded one by one or all at once', () => {
    const { open } = mountITR3(RETURN, { texts: true });
    const page = open('TaxPaid');
    const panels = [...page.el.querySelectorAll<HTMLElement>('.heading-panel')];
    expect(panels.map((p) => p.getAttribute('data-panel'))).toEqual(Object.keys(TAX_PAID_SECTIONS));
    expect(panels.map((p) => p.querySelector('.panel-total')?.getAttribute('data-field'))).toEqual(Object.values(TAX_PAID_SECTIONS));
    expect(panels[4]!.querySelector('.panel-total')!.textContent!.trim()).toBe('₹ 5,000');
    expect(page.el.querySelector('[id="ScheduleTDS1_note"]')?.textContent).toContain('17B Details of Tax Deducted at Source from SALARY');
    const table = () => page.el.querySelector(`[data-table="${TDS2}"]`);
    expect(table()).not.toBeNull();
    panels[1]!.click();
    page.fixture.detectChanges();
    expect(table()).toBeNull();
    expect(page.el.querySelector('[data-table="ScheduleIT.TaxPayment"]')).not.toBeNull();
    (page.el.querySelector('#collapse-all') as HTMLButtonElement).click();
    page.fixture.detectChanges();
    expect(page.el.querySelector('[data-table="ScheduleIT.TaxPayment"]')).toBeNull();
    expect(page.el.querySelector('[id="ScheduleTDS1_note"]')).toBeNull();
    (page.el.querySelector('#expand-all') as HTMLButtonElement).click();
    page.fixture.detectChanges();
    expect(table()).not.toBeNull();
  }, PAGE_TEST_MS);
});
