// The Part B-TTI page: with a balance payable it offers payment beside
// "Confirm" and says what is owed; once a challan pays the balance, the next
// visit offers "Confirm" alone; a refund is said and shown. Confirm keeps
// the answer to the question on assets outside India.
// Part B-TI shows its lines with links to the schedules that feed them, for the
// schedules the filer chose; a schedule so opened goes back to Part B-TI.
// Schedules SI and AMTC draw the rows the computation made, without Add or Delete.
import { vi } from 'vitest';
import { TestBed } from '@angular/core/testing';
import { JSONService } from 'orvane-shared/lib/engine/services/json.service';
import { HostBridgeService } from 'orvane-shared/lib/bridge/host-bridge.service';
import { MapService } from 'orvane-shared/lib/engine/services/map.service';
import { SCREEN_NAV } from 'orvane-shared/lib/screens/ui/edit-screen-base';
import { mountITR3, RESIDENT_PART_A } from './itr3-screen-testing';
import { Itr3RegistrationService } from '../registration/itr3-registration.service';

const RETURN = {
  ITR: {
    ITR3: {
      PartA_GEN1: { ...RESIDENT_PART_A, FilingStatus: { ...RESIDENT_PART_A.FilingStatus, IncFrmBusOrProf: 'N', OptOldRegimeCurrAY: 'N' } },
      ScheduleOS: { IncOthThanOwnRaceHorse: { IntrstFrmSavingBank: 1300000 } },
    },
  },
};
const PAYABLE = 'PartB_TTI.TaxPaid.BalTaxPayable';

describe('ITR-3 Part B-TTI and Part B-TI screens', () => {
  it('offers Pay Now and Pay Later beside Confirm while tax is payable, and Confirm alone once a challan pays it', async () => {
    // The host keeps the draft: the payment hands over once it is written.
    vi.spyOn(HostBridgeService, 'callHost').mockResolvedValue('OK');
    const { open } = mountITR3(RETURN);
    const engine = JSONService.engine;
    const due = Number(engine.record.getJsonDataByKey(PAYABLE));
    expect(due).toBeGreaterThan(0);
    const handOff = { goToEpayNow: vi.fn(), goToEPayLater: vi.fn() };
    MapService.paymentHandOff = handOff;
    const page = open('PartB_TTI');
    // A filer who has paid, or will pay later, still confirms the page and goes on.
    expect(page.el.querySelector('#screen-confirm')).not.toBeNull();
    expect(page.cmp.taxDue).toEqual({ key: 'common.labels.tax_amount_payable', amount: due.toLocaleString('en-IN') });
    // The page is checked before the payment: question 14 unanswered keeps it here, with its message.
    (page.el.querySelector('#pay-later') as HTMLButtonElement).click();
    expect(handOff.goToEPayLater).not.toHaveBeenCalled();
    expect(page.error('PartB_TTI.AssetOutIndiaFlag')).not.toBe('');
    // Answered, the payment saves the page first: the answer is the return's.
    page.type('PartB_TTI.AssetOutIndiaFlag', 'NO');
    (page.el.querySelector('#pay-now') as HTMLButtonElement).click();
    expect(engine.record.getJsonDataByKey('PartB_TTI.AssetOutIndiaFlag')).toBe('NO');
    (page.el.querySelector('#pay-later') as HTMLButtonElement).click();
    await new Promise((r) => setTimeout(r));
    expect(handOff.goToEpayNow).toHaveBeenCalledWith('PartB_TTI');
    expect(handOff.goToEPayLater).toHaveBeenCalledWith('PartB_TTI');
    expect(page.el.querySelector('.portal-link')).not.toBeNull();

    // Leaving the page; the challan the payment hand-off brings back, as a self-assessment payment.
    page.fixture.destroy();
    engine.record.setJsonDataByKey('ScheduleIT.TaxPayment', [{ BSRCode: '0510002', DateDep: '2026-07-10', SrlNoOfChaln: 12345, Amt: 0 }]);
    engine.change('ScheduleIT.TaxPayment.0.Amt', due);
    expect(Number(engine.record.getJsonDataByKey(PAYABLE))).toBe(0);
    const again = open('PartB_TTI');
    expect(again.el.querySelector('#pay-now')).toBeNull();
    expect(again.el.querySelector('#screen-confirm')).not.toBeNull();
    // Paying the rounded balance may leave a few rupees to refund.
    const left = Number(engine.record.getJsonDataByKey('PartB_TTI.Refund.RefundDue'));
    expect(again.cmp.taxDue?.key).toBe(left > 0 ? 'common.labels.tax_refund_due' : 'common.labels.tax_nothing_due');
    MapService.paymentHandOff = undefined;
    vi.restoreAllMocks();
  });

  it('with tax payable, Confirm stores the answer on assets outside India and goes on', () => {
    const { open } = mountITR3(RETURN);
    const engine = JSONService.engine;
    expect(Number(engine.record.getJsonDataByKey(PAYABLE))).toBeGreaterThan(0);
    const page = open('PartB_TTI');
    page.type('PartB_TTI.AssetOutIndiaFlag', 'NO');
    page.confirm();
    expect(page.error('PartB_TTI.AssetOutIndiaFlag')).toBe('');
    expect(engine.record.getJsonDataByKey('PartB_TTI.AssetOutIndiaFlag')).toBe('NO');
    page.fixture.destroy();
    const again = open('PartB_TTI');
    expect((again.field('PartB_TTI.AssetOutIndiaFlag') as unknown as HTMLSelectElement).value).toBe('NO');
  });

  it('opened from a validation message, the page is at the field', () => {
    const { open } = mountITR3(RETURN);
    SCREEN_NAV.moveToElement = 'PartB_TTI.AssetOutIndiaFlag';
    const page = open('PartB_TTI');
    expect(document.activeElement).toBe(page.field('PartB_TTI.AssetOutIndiaFlag'));
    expect(SCREEN_NAV.moveToElement).toBe('');
  });

  it('with a refund says it and shows it, and offers Confirm without payment', () => {
    const paid = { ScheduleIT: { TaxPayment: [{ BSRCode: '0510002', DateDep: '2026-07-10', SrlNoOfChaln: 1, Amt: 500000 }] } };
    const { open } = mountITR3({ ITR: { ITR3: { ...RETURN.ITR.ITR3, ...paid } } });
    const refund = Number(JSONService.engine.record.getJsonDataByKey('PartB_TTI.Refund.RefundDue'));
    expect(refund).toBeGreaterThan(0);
    const page = open('PartB_TTI');
    expect(page.value('PartB_TTI.Refund.RefundDue')).toBe(refund);
    expect(page.cmp.taxDue).toEqual({ key: 'common.labels.tax_refund_due', amount: refund.toLocaleString('en-IN') });
    expect(page.el.querySelector('#pay-now')).toBeNull();
    expect(page.el.querySelector('#screen-confirm')).not.toBeNull();
  });

  it('shows Part B-TI read-only with a link to the schedule beside a line', () => {
    const { open, navigate } = mountITR3(RETURN);
    const page = open('PartB_TI');
    expect(page.value('PartB_TI.GrossTotalIncome')).toBe(1300000);
    expect(page.el.querySelector('#screen-confirm')).not.toBeNull();
    // Every line a rule computes is a figure, not a box: the 12.5 % gains (4b(i)) among them.
    expect(page.field('PartB_TI.CapGain.LongTerm.LongTerm12_5Per').tagName).toBe('OUTPUT');
    expect([...page.el.querySelectorAll('input:not([type="hidden"])')].map((i) => (i as HTMLInputElement).name)).toEqual([]);
    const link = page.el.querySelector('.view-schedule[data-route="scheduleos"]') as HTMLAnchorElement;
    link.click();
    expect(navigate).toHaveBeenCalledWith(['/foreturns-ay26/fo-orvane-form3', 'scheduleos']);
  });

  it('links Schedule Salary only once the filer chose it; opened so, its Back returns to Part B-TI, opened from the summary to the summary', async () => {
    const { open, navigate } = mountITR3(RETURN);
    const FORM = '/foreturns-ay26/fo-orvane-form3';
    const salaryLink = () => open('PartB_TI').el.querySelector('.view-schedule[data-route="schedules"]') as HTMLAnchorElement | null;
    expect(salaryLink()).toBeNull();
    const tiles = TestBed.inject(Itr3RegistrationService).root.selectedSchedulesDataITR3.flatMap((c) => c.child);
    tiles.find((t) => t.scheduleId === 'ScheduleS')!.isSelected = true;
    salaryLink()!.click();
    expect(navigate).toHaveBeenLastCalledWith([FORM, 'schedules']);
    await open('ScheduleS').cmp.goUp();
    expect(navigate).toHaveBeenLastCalledWith(`${FORM}/partb_ti`);
    MapService.breadCrumbs.push(`${FORM}/schedules`);
    await open('ScheduleS').cmp.goUp();
    expect(navigate).toHaveBeenLastCalledWith(`${FORM}/fo-schedules-summary`);
  });

  it.each([
    ['ScheduleSI', 'ScheduleSI.SplCodeRateTax', 69],
    ['ScheduleAMTC', 'ScheduleAMTC.ScheduleAMTCDtls', 13],
  ])('draws the rows of %s without adding or deleting', (screen, table, count) => {
    const { open } = mountITR3(RETURN);
    const page = open(screen);
    const grid = page.el.querySelector(`[data-grid="${table}"]`) as HTMLElement;
    expect(grid.querySelectorAll('.grid-row').length).toBe(count);
    expect(grid.querySelector('.add-grid-row')).toBeNull();
    expect(grid.querySelector('.delete-grid-row')).toBeNull();
  });

  it('keeps Add and Delete on the sale rows of Schedule ESOP', () => {
    const sold = { ScheduleESOP2122_Type: { TaxDeferredBFEarlierAY: 50000, ScheduleESOPEventDtls: { SecurityType: 'PS', CeasedEmployee: 'N' } } };
    const { open } = mountITR3({ ITR: { ITR3: { ...RETURN.ITR.ITR3, ScheduleESOP: { PanofStartUp: 'AAAAA1234A', DPIITRegNo: 'DIPP1234', ...sold } } } });
    const screen = 'ScheduleESOP.ScheduleESOP2122_Type';
    const table = `${screen}.ScheduleESOPEventDtls.ScheduleESOPEventDtlsType`;
    const page = open(screen);
    const grid = page.el.querySelector(`[data-grid="${table}"]`) as HTMLElement;
    (grid.querySelector('.add-grid-row') as HTMLButtonElement).click();
    page.fixture.detectChanges();
    expect(grid.querySelectorAll('.grid-row').length).toBe(1);
    expect(grid.querySelector('.delete-grid-row')).not.toBeNull();
  });
});
