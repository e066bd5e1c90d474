// ITR-3 screens in the page: an imported return with Part A General and
// taxes paid, two screens edited and confirmed, and the export differing from
// the import only by the edits.
import { TestBed } from '@angular/core/testing';
import { JSONService } from 'orvane-shared/lib/engine/services/json.service';
import { DynamicTranslateLoader } from 'orvane-shared/lib/root/dynamic-translate-loader';
import { ITR3_SCREENS } from './itr3-screens';
import { Itr3PreviewScreenComponent } from '../preview/itr3-preview-screen.component';
import { mountITR3, RESIDENT_PART_A } from './itr3-screen-testing';

const IT = 'ScheduleIT.TaxPayment';
const PI = 'PartA_GEN1.PersonalInfo';
const RETURN = {
  ITR: {
    ITR3: {
      PartA_GEN1: RESIDENT_PART_A,
      ScheduleIT: { TaxPayment: [{ BSRCode: '0510308', DateDep: '2026-03-15', SrlNoOfChaln: 12, Amt: 5000 }], TotalTaxPayments: 5000 },
    },
  },
};

const mountApp = (ret: object = RETURN) => mountITR3(ret);

// Registration and two screens in one test: roomy under a full, busy test run.
const PAGE_TEST_MS = 180_000;

describe('ITR-3 edit screens', () => {
  afterEach(() => (DynamicTranslateLoader.ITR = ''));

  it('routes: the Part A General family, the Tax Paid rows and Schedule TPSA, each with its title and breadcrumb', () => {
    const at = (id: string) => ITR3_SCREENS.find((s) => s.fieldId === id)!;
    expect(at('PartA_GEN')).toMatchObject({ path: 'parta_gen', title: ' ITR3 Part A - General Information', breadcrumb: 'itr3.form.labels.parta_gen' });
    expect(at('PartA_GEN1.PartA_GEN1_Gr7').path).toBe('parta_gen/parta_gen1-parta_gen1_gr7');
    expect(at('PartA_GEN1.FilingStatus.PartnerInFirm.PartnerInFirmDtls').path).toBe('parta_gen/filingstatus-partnerinfirm-partnerinfirmdtls/:id');
    expect(at(IT)).toMatchObject({ path: 'taxpaid/scheduleit-taxpayment/:id', rowPage: true });
    expect(at('ScheduleTPSA.DtlsTaxesPaid').path).toBe('scheduletpsa/scheduletpsa-dtlstaxespaid/:id');
  });

  it('imported Part A General and taxes paid, edited and confirmed on two screens, export differing only by the edits', () => {
    const { open } = mountApp();
    const before = JSON.parse(JSONService.engine.exportReturn()).ITR.ITR3;

    const personal = open('PartA_GEN1.PartA_GEN1_Gr7');
    const middle = personal.field(`${PI}.AssesseeName.MiddleName`);
    expect(personal.field(`${PI}.PAN`).value).toBe('ABCPR1234K');
    middle.value = 'KUMARI';
    middle.dispatchEvent(new Event('change'));
    personal.confirm();
    expect(JSONService.engine.record.getJsonDataByKey(`${PI}.AssesseeName.MiddleName`)).toBe('KUMARI');

    const challan = open(IT, `${IT}.0`);
    challan.field(`${IT}.0.Amt`).value = '7500';
    challan.field(`${IT}.0.Amt`).dispatchEvent(new Event('change'));
    challan.confirm();
    expect(JSONService.engine.record.getJsonDataByKey('ScheduleIT.TotalTaxPayments')).toBe(7500);

    const after = JSON.parse(JSONService.engine.exportReturn()).ITR.ITR3;
    const expected = structuredClone(before);
    expected.PartA_GEN1.PersonalInfo.AssesseeName.MiddleName = 'KUMARI';
    expected.ScheduleIT.TaxPayment[0].Amt = 7500;
    expected.ScheduleIT.TotalTaxPayments = 7500;
    // Part B-TTI follows the challan: advance tax, taxes paid and the refund.
    expected.PartB_TTI.TaxPaid.TaxesPaid.AdvanceTax = 7500;
    expected.PartB_TTI.TaxPaid.TaxesPaid.TotalTaxesPaid = 7500;
    // Less the interest and fees the return owes (the late-filing fee of the imported return).
    expected.PartB_TTI.Refund.RefundDue = 7500 - Number(before.PartB_TTI.ComputationOfTaxLiability.IntrstPay.TotalIntrstPay ?? 0);
    delete expected.CreationInfo;
    delete after.CreationInfo;
    expect(after).toEqual(expected);
  }, PAGE_TEST_MS);

  it("Part A General's page holds the return section and the refund accounts' panel; other pages do not", () => {
    const { open } = mountApp();
    const general = open('PartA_GEN');
    expect(general.el.querySelector('lib-return-file-sec')).not.toBeNull();
    const panel = general.el.querySelector('lib-bank-details-accordion') as HTMLElement & { name: string; root: string };
    expect([panel.name, panel.root]).toEqual(['PartB_TTI.Refund', 'PartA_GEN']);
    expect(open('TaxPaid').el.querySelector('lib-bank-details-accordion')).toBeNull();
  }, PAGE_TEST_MS);

  it('the preview lists the 59 schedules in print order; Tax Paid shows the stored challans', () => {
    mountApp();
    const list = JSONService.engine.preview;
    expect(list).toHaveLength(59);
    expect([list[0].ID, list[1].ID, list[57].ID, list[58].ID]).toEqual(['PartA_GEN', 'Schedule5A2014', 'TaxPaid', 'PartB_TTI']);
    expect(list.find((p) => p.ID === 'Schedule80_IC')!.name).toBe('Schedule 80-IE ');
    const fixture = TestBed.createComponent(Itr3PreviewScreenComponent);
    fixture.componentRef.setInput('partId', 'TaxPaid');
    fixture.detectChanges();
    const el = fixture.nativeElement as HTMLElement;
    expect(el.querySelector('h3')!.textContent).toBe('Tax Paid');
    const cells = [...el.querySelectorAll('td')].map((td) => td.textContent);
    expect(cells).toContain('0510308');
  }, PAGE_TEST_MS);

  it('a failing field keeps its value and message and blocks only its page', () => {
    const { open } = mountApp();
    const challan = open(IT, `${IT}.0`);
    const bsr = challan.field(`${IT}.0.BSRCode`);
    bsr.value = '12';
    bsr.dispatchEvent(new Event('change'));
    challan.confirm();
    expect(bsr.value).toBe('12');
    expect(challan.el.querySelector(`[id="${IT}.0.BSRCode_err"]`)!.textContent).not.toBe('');
    expect(JSONService.engine.record.getJsonDataByKey(`${IT}.0.BSRCode`)).toBe('0510308');
    const personal = open('PartA_GEN1.PartA_GEN1_Gr7');
    personal.field(`${PI}.AssesseeName.MiddleName`).value = 'K';
    personal.confirm();
    expect(JSONService.engine.record.getJsonDataByKey(`${PI}.AssesseeName.MiddleName`)).toBe('K');
  }, PAGE_TEST_MS);

  it('the rows a CSV file brings in to Schedule 112A are computed at once, as the whole return computes them', async () => {
    const T = 'Schedule112A.Schedule112ADtls';
    const { open } = mountApp();
    const eng = JSONService.engine;
    const { cmp } = open('Schedule112A');
    const cols = cmp.csvColumns[T];
    const header = cols.map((c) => `"${eng.fields.get(`${T}.${c}`)!.FieldName.replace(/"/g, '""')}"`).join(',') + ',';
    // A share bought after 31 January 2018 with its ISIN, units and price in the file: the row is reported consolidated.
    const lines = ['BE,INE002A01018,Coastal Paints Ltd,200,2500,,,160000,,1200,,2000,,', 'AE,INE009A01021,Harbour Tech Ltd,50,1500,75000,,90000,,0,,500,,'];
    expect(await cmp.importCsv(T, cols, [header, ...lines].join('\n'))).toBe(true);
    const imported = structuredClone(eng.record.getJsonDataByKey(T)) as Array<Record<string, unknown>>;
    expect(imported[1]).toMatchObject({ ISINCode: 'INNOTREQUIRD', NumSharesUnits: 0, SalePricePerShareUnit: 0, TotSaleValue: 75000 });
    expect(imported[0]).toMatchObject({ ISINCode: 'INE002A01018', TotSaleValue: 500000 });
    eng.triggerAllFormulae();
    expect(eng.record.getJsonDataByKey(T)).toEqual(imported);
  }, PAGE_TEST_MS);

  it('a long row table draws the rows near the viewport, and ticks and reveals act on the real rows', async () => {
    const TDS2 = 'ScheduleTDS2.TDSOthThanSalaryDtls';
    const tds = (i: number) => ({ TDSCreditName: 'S', TANOfDeductor: 'DELA12345B', TDSSection: '94A', TaxDeductCreditDtls: { TaxDeductedOwnHands: 1000 + i, TaxClaimedOwnHands: 1000 + i }, GrossAmount: 10000 + i, HeadOfIncome: 'OS', AmtCarriedFwd: 0 });
    const { open } = mountApp({ ITR: { ITR3: { ScheduleTDS2: { TDSOthThanSalaryDtls: Array.from({ length: 1000 }, (_, i) => tds(i)) } } } });
    const screen = open('TaxPaid');
    const table = screen.el.querySelector(`[data-table="${TDS2}"]`)!;
    const drawn = () => [...table.querySelectorAll('.table-row')].map((r) => Number(r.getAttribute('data-row')));
    expect(drawn()).toEqual([...Array(40).keys()]);
    const below = table.querySelector(`[data-rows-below="${TDS2}"]`) as HTMLElement;
    expect(parseFloat(below.style.height)).toBe(960 * 40);

    screen.cmp.revealRow(TDS2, 900);
    screen.fixture.detectChanges();
    expect(drawn()).toContain(900);
    expect(drawn()).not.toContain(0);
    const row900 = table.querySelector('[data-row="900"]')!;
    const box = row900.querySelector('input.tick') as HTMLInputElement;
    box.checked = true;
    box.dispatchEvent(new Event('change'));
    await screen.cmp.deleteTickedRows(TDS2);
    const stored = JSONService.engine.record.getJsonDataByKey(TDS2) as Array<{ GrossAmount: number }>;
    expect(stored).toHaveLength(999);
    expect(stored[899].GrossAmount).toBe(10899);
    expect(stored[900].GrossAmount).toBe(10901);
  }, PAGE_TEST_MS);
});
