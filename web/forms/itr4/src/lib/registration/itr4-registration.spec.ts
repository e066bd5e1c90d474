// Registration of ITR-4 through its three entries, and the return summary
// over the registered return.
import { TestBed } from '@angular/core/testing';
import { Router } from '@angular/router';
import { Title } from '@angular/platform-browser';
import { JSONService } from 'orvane-shared/lib/engine/services/json.service';
import { RootService } from 'orvane-shared/lib/root/root.service';
import { DynamicTranslateLoader } from 'orvane-shared/lib/root/dynamic-translate-loader';
import { ScreenDialogsService } from 'orvane-shared/lib/screens/ui/screen-dialogs.service';
import { HostBridgeService } from 'orvane-shared/lib/bridge/host-bridge.service';
import { IMPORT_UNPARSABLE } from 'orvane-shared/lib/engine/import-export';
import { Itr4RegistrationService } from './itr4-registration.service';
import { SchedulesSummaryDashboardComponent } from '../pages/schedules-summary-dashboard.component';
import { itr4ChildRoutes } from '../itr4-routes';
import { ITR4_SCREENS } from '../screens/itr4-screens';
import { PREFILL_SAMPLE_ITR4 } from '../prefill/testing/prefill-sample';
import { PREFILLED_PARTS } from 'orvane-shared/lib/form-kit/prefilled-parts';
import { SUMMARY, TAX } from '../rules/tax-liability.ids';

const ROUTE_PATHS = [
  'personal_information',
  'personal_information/personal_information-profile',
  'personal_information/personal_information-contact',
  'gross_total_income',
  'gross_total_income/gross_total_income-income_from_bp',
  'gross_total_income/gross_total_income-income_from_bp/income_from_bp-p44adobject-natofbus44ad/:id',
  'gross_total_income/gross_total_income-income_from_bp/income_from_bp-p44adaobject-natofbus44ada/:id',
  'gross_total_income/gross_total_income-income_from_bp/income_from_bp-p44aeobject-natofbus44ae/:id',
  'gross_total_income/gross_total_income-income_from_bp/income_from_bp-p44aeobject-goodsdtlsus44ae/:id',
  'gross_total_income/gross_total_income-income_from_salary',
  'gross_total_income/gross_total_income-income_from_hp-propertydetails/:id',
  'gross_total_income/gross_total_income-income_from_os-othersincdtlsothsrc/:id',
  'disclosure_exempt_income',
  'disclosure_exempt_income/disclosure_exempt_income-financlpartclrofbusiness',
  'disclosure_exempt_income/disclosure_exempt_income-turnovergrsrcptforgstinobj-turnovergrsrcptforgstin/:id',
  'disclosure_exempt_income/disclosure_exempt_income-exempt_income-exemptus10dtls/:id',
  'ltcg112a',
  'total_deductions',
  'total_deductions/total_deductions-schedulevia-sec80c',
  'total_deductions/total_deductions-schedulevia-sec80c/sec80c-schedule80c-schedule80cdtls/:id',
  'total_deductions/total_deductions-schedulevia-sec80ccc',
  'total_deductions/total_deductions-schedulevia-sec80ccc/sec80ccc-schedule80ccc-pensioncontribution80ccc/:id',
  'total_deductions/total_deductions-schedulevia-sec80ccd1',
  'total_deductions/total_deductions-schedulevia-sec80ccd1b',
  'total_deductions/schedulevia-prannum-prannumdtls/:id',
  'total_deductions/total_deductions-schedulevia-sec80ccd2',
  'total_deductions/total_deductions-schedulevia-sec80d',
  'total_deductions/total_deductions-schedulevia-sec80d/sec80dselffamsrctznhealth-sec80dselffamhidtls-sch80dinsdtls/:id',
  'total_deductions/total_deductions-schedulevia-sec80d/sec80dselffamsrctznhealth-sec80dselffamsrctznhidtls-sch80dinsdtls/:id',
  'total_deductions/total_deductions-schedulevia-sec80d/sec80dselffamsrctznhealth-sec80dparentshidtls-sch80dinsdtls/:id',
  'total_deductions/total_deductions-schedulevia-sec80d/sec80dselffamsrctznhealth-sec80dparentssrctznhidtls-sch80dinsdtls/:id',
  'total_deductions/total_deductions-schedulevia-sec80dd',
  'total_deductions/total_deductions-schedulevia-sec80ddb',
  'total_deductions/total_deductions-schedulevia-sec80e',
  'total_deductions/total_deductions-schedulevia-sec80e/sec80e-schedule80e-schedule80edtls/:id',
  'total_deductions/total_deductions-schedulevia-sec80ee',
  'total_deductions/total_deductions-schedulevia-sec80ee/sec80ee-schedule80ee-schedule80eedtls/:id',
  'total_deductions/total_deductions-schedulevia-sec80eea',
  'total_deductions/total_deductions-schedulevia-sec80eea/sec80eea-schedule80eea-schedule80eeadtls/:id',
  'total_deductions/total_deductions-schedulevia-sec80eeb',
  'total_deductions/total_deductions-schedulevia-sec80eeb/sec80eeb-schedule80eeb-schedule80eebdtls/:id',
  'total_deductions/total_deductions-schedulevia-sec80g',
  'total_deductions/total_deductions-schedulevia-sec80g/sec80g-schedule80gallinone-doneewithpan/:id',
  'total_deductions/total_deductions-schedulevia-sec80gg',
  'total_deductions/total_deductions-schedulevia-sec80ggc',
  'total_deductions/total_deductions-schedulevia-sec80ggc/sec80ggc-schedule80ggc-schedule80ggcdetails/:id',
  'total_deductions/total_deductions-schedulevia-sec80tta',
  'total_deductions/total_deductions-schedulevia-sec80ttb',
  'total_deductions/total_deductions-schedulevia-sec80u',
  'total_deductions/total_deductions-schedulevia-sec80cch',
  'total_deductions/total_deductions-schedulevia-anyothdeduct_dummy1',
  'tax_paid',
  'tax_paid/tax_paid-tdsonsalaries-tdsonsalary/:id',
  'tax_paid/tax_paid-tdsonoththansals-tdsonoththansaldtls/:id',
  'tax_paid/tax_paid-scheduletds3dtls-tds3details/:id',
  'tax_paid/tax_paid-scheduletcs-tcs/:id',
  'tax_paid/tax_paid-scheduleit-taxpayment/:id',
  'total_tax_liability',
  'taxsummarydetails',
];

const A23 = 'Personal_Information.FilingStatus.TaxRegimeDetails.Form10IEAEarlierAYOldRegime';
const STATUS = 'Personal_Information.Status';
const get = (id: string) => JSONService.engine.record.getJsonDataByKey(id);

function session(vars: Record<string, unknown>) {
  RootService.rootServiceInitialisers = { routingAy: '26', assessmentYear: '2026', selectedITR: 'ITR4', freshFiling: true, ...vars } as never;
  RootService.initialiseService = true;
  TestBed.configureTestingModule({
    providers: [
      { provide: Router, useValue: { navigateByUrl: vi.fn().mockResolvedValue(true), navigate: vi.fn().mockResolvedValue(true) } },
      { provide: ScreenDialogsService, useValue: { popup: vi.fn(), employmentNotApplicable: vi.fn(), toast: vi.fn() } },
      { provide: Title, useValue: { setTitle: vi.fn() } },
    ],
  });
  return TestBed.inject(Itr4RegistrationService);
}

function summary(): SchedulesSummaryDashboardComponent {
  const page = TestBed.runInInjectionContext(() => new SchedulesSummaryDashboardComponent());
  page.enter();
  return page;
}

const tiles = (reg: Itr4RegistrationService) => reg.catalogue[0].child ?? [];
const confirmed = (reg: Itr4RegistrationService) => tiles(reg).filter((t) => t.isConfirmed).map((t) => t.SeqId);

describe('ITR-4 registration and return summary', () => {
  afterEach(() => (DynamicTranslateLoader.ITR = ''));

  it('writes "NA" into A23 for a firm in entry (a), leaves it for an individual, and registers the previews in every mode', () => {
    session({ modeOfDataImport: 'import_prefill', importedPrefillStr: '{}', selectedStatus: 'F' }).enter('questionnaire');
    expect([get(STATUS), get(A23)]).toEqual(['F', 'NA']);
    expect(JSONService.engine.preview).toHaveLength(18);
    TestBed.resetTestingModule();
    session({ modeOfDataImport: 'import_prefill', importedPrefillStr: '{}', selectedStatus: 'I' }).enter('questionnaire');
    expect([get(STATUS), get(A23)]).toEqual(['I', '']);
    TestBed.resetTestingModule();
    session({ modeOfDataImport: '', selectedStatus: 'I' }).enter('questionnaire');
    expect(JSONService.engine.preview).toHaveLength(18);
  });

  it('maps the pre-fill document in entry (a) and runs every formula over it', () => {
    const reg = session({ modeOfDataImport: 'import_prefill', importedPrefillStr: JSON.stringify(PREFILL_SAMPLE_ITR4), selectedStatus: 'I' });
    expect(reg.enter('questionnaire').skipped).toEqual([]);
    expect([get('Personal_Information.Profile.PAN'), get(STATUS), get('Tax_Paid.ScheduleTCS.TCS.0.TotalTCS')]).toEqual(['ABCPR1234K', 'I', 700]);
    expect(Number(get('Gross_Total_Income.Income_From_Salary.GrossSalary'))).toBeGreaterThan(0);
    expect(JSONService.engine.globalVariables.get('PAGAadhaarPrefilled')).toBe(true);
    // What the pre-fill wrote into is recorded, for the notices that say a figure was pre-filled.
    const parts = String(JSONService.engine.globalVariables.get(PREFILLED_PARTS)).split(' ');
    expect(parts).toEqual(expect.arrayContaining(['Gross_Total_Income.Income_From_Salary', 'Gross_Total_Income.Income_From_HP', 'Gross_Total_Income.Income_From_BP']));
  });

  it('records no pre-filled part for a return begun by hand', () => {
    session({ modeOfDataImport: '', selectedStatus: 'I' }).enter('questionnaire');
    expect(JSONService.engine.globalVariables.has(PREFILLED_PARTS)).toBe(false);
  });

  it('names the malformed parts of a pre-fill document and still registers the rest', () => {
    const doc = structuredClone(PREFILL_SAMPLE_ITR4) as Record<string, any>;
    doc['personalInfo'].aadhaarCardNo = '%%%';
    doc['bankAccountDtls'] = 'none';
    const reg = session({ modeOfDataImport: 'import_prefill', importedPrefillStr: JSON.stringify(doc), selectedStatus: 'I' });
    expect(reg.enter('questionnaire').skipped).toEqual(['personalInfo.aadhaarCardNo', 'bankAccountDtls']);
    expect(reg.root.initiatedMaps).toBe(true);
    expect(get('Personal_Information.Profile.PAN')).toBe('ABCPR1234K');
  });

  it('rewrites only the status when the questionnaire is opened again', () => {
    const reg = session({ modeOfDataImport: 'import_prefill', importedPrefillStr: '{}', selectedStatus: 'I' });
    reg.enter('questionnaire');
    JSONService.engine.record.setJsonDataByKey('Personal_Information.Profile.SurNameOrOrgName', 'Kavi');
    reg.root.selectedStatus = 'H';
    reg.enter('questionnaire');
    expect([get(STATUS), get('Personal_Information.Profile.SurNameOrOrgName')]).toEqual(['H', 'Kavi']);
  });

  it('resumes a draft with its confirmations and today\'s filing date; an imported return starts with seven open tiles', () => {
    const catalogue = [{ CategoryName: 'General', selectAllFlag: false, TotalSelected: 1, child: [1, 2, 3, 4, 5, 6, 7].map((n) => ({ SeqId: n, RoutePath: `r${n}`, isConfirmed: n <= 2 })) }];
    const reg = session({ usingSavedDraft: true, importedFormJsonStr: '{"ITR":{"ITR4":{}}}', selectedSchedulesDataITR4: catalogue });
    expect(reg.enter('summary').refusal).toBe('');
    expect(confirmed(reg)).toEqual([1, 2]);
    const today = JSONService.engine.globalVariables.get('systemDate');
    expect(today).toMatch(/^\d{4}-\d{2}-\d{2}$/);
    TestBed.resetTestingModule();
    const imported = session({ modeOfDataImport: 'import_json', importedFormJsonStr: '{"ITR":{"ITR4":{"PersonalInfo":{"PAN":"ABCPK1234F"}}}}' });
    imported.enter('summary');
    expect(tiles(imported)).toHaveLength(7);
    expect(confirmed(imported)).toEqual([]);
  });

  it('the select page takes a new hand-over from the shell and the default tiles, as the other entries do', () => {
    const doc = (pan: string) => `{"ITR":{"ITR4":{"PersonalInfo":{"PAN":"${pan}"}}}}`;
    session({ modeOfDataImport: 'import_json', importedFormJsonStr: doc('ABCPK1234F') }).enter('select');
    expect(get('Personal_Information.Profile.PAN')).toBe('ABCPK1234F');
    TestBed.resetTestingModule();
    const again = session({ modeOfDataImport: 'import_json', importedFormJsonStr: doc('XYZPQ9876L') });
    expect(again.enter('select').refusal).toBe('');
    expect(get('Personal_Information.Profile.PAN')).toBe('XYZPQ9876L');
    expect(tiles(again)).toHaveLength(7);
  });

  it('opens only tile 1 at first, reopens the later tiles after a save of tile 1, and turns Proceed on at seven', () => {
    const reg = session({ modeOfDataImport: 'import_json', importedFormJsonStr: '{"ITR":{"ITR4":{"PersonalInfo":{"PAN":"ABCPK1234F"}}}}' });
    let page = summary();
    expect(page.tiles.filter((t) => page.available(t)).map((t) => t.SeqId)).toEqual([1]);
    expect(page.value(page.tiles[0])).toBe('ABCPK1234F');
    for (const t of tiles(reg).slice(0, 4)) reg.confirmTile(t.RoutePath);
    reg.confirmTile('personal_information');
    expect(confirmed(reg)).toEqual([1]);
    for (const t of tiles(reg).slice(0, 6)) reg.confirmTile(t.RoutePath);
    page = summary();
    expect([page.progressKey(page.progress!.picture), page.complete]).toEqual(['common.addn_text.you_are_almost_there', false]);
    reg.confirmTile('total_tax_liability');
    expect([page.progressKey(page.progress!.picture), page.complete]).toEqual(['common.addn_text.you_are_done', true]);
  });

  it('shows an updated return\'s notice and keeps it from completion, but lets its section be changed', () => {
    const reg = session({ modeOfDataImport: 'import_json', importedFormJsonStr: '{"ITR":{"ITR4":{"FilingStatus":{"ReturnFileSec":21}}}}' });
    let page = summary();
    for (const t of tiles(reg)) t.isConfirmed = true;
    expect(page.updatedReturn).toBe(true);
    expect(page.complete).toBe(false);
    expect(page.tiles.filter((t) => page.available(t)).map((t) => t.RoutePath)).toEqual(['personal_information']);
    JSONService.engine.record.setJsonDataByKey('Personal_Information.FilingStatus.ReturnFileSec', 11);
    page = summary();
    expect([page.updatedReturn, page.complete]).toEqual([false, true]);
  });

  it('refuses a draft that does not parse: the error shows, nothing is registered and no draft is written', async () => {
    const drafts = { 'ABCPK1234F-ITR4-26': '{"kept":true}' };
    HostBridgeService.drafts = { ...drafts } as never;
    const reg = session({ usingSavedDraft: true, importedFormJsonStr: '{"ITR":{"ITR4":' });
    const page = summary();
    expect(page.refusal).toBe(IMPORT_UNPARSABLE);
    expect(page.complete).toBe(false);
    expect(reg.root.initiatedMaps).toBe(false);
    expect(await reg.saveDraft({})).toBe(false);
    expect(HostBridgeService.drafts).toEqual(drafts);
  });

  it('takes a firm\'s return in through entry (b) to the tax summary at the flat 30 % with cess', () => {
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(new Date('2026-07-15T10:00:00'));
    try {
      // 44AD income of 2,40,000 and interest of 10,000: 75,000 tax, 3,000 cess, less 20,000 deducted at source.
      const firm = { ITR: { ITR4: {
        PersonalInfo: { PAN: 'AAFFR1234K', AssesseeName: { SurNameOrOrgName: 'RAO TRADERS' }, Status: 'F', DOB: '2010-04-01' },
        FilingStatus: { ReturnFileSec: 11, SeventhProvisio139: 'N' },
        ScheduleBP: {
          NatOfBus44AD: [{ NameOfBusiness: 'Rao Traders', CodeAD: '09001' }],
          PersumptiveInc44AD: { GrsTrnOverBank: 4000000, PersumptiveInc44AD6Per: 240000 },
        },
        IncomeDeductions: { OthersInc: { OthersIncDtlsOthSrc: [{ OthSrcNatureDesc: 'SAV', OthSrcOthAmount: 10000 }] } },
        TDSonOthThanSals: { TDSonOthThanSalDtls: [{ TANOfDeductor: 'HYDA12345C', TDSSection: '94A', TDSDeducted: 20000, TDSClaimed: 20000, GrossAmount: 200000, HeadOfIncome: 'OS' }] },
      } } };
      const reg = session({ modeOfDataImport: 'import_json', importedFormJsonStr: JSON.stringify(firm) });
      expect(reg.enter('summary').refusal).toBe('');
      const n = (id: string) => Number(get(id));
      expect([get(STATUS), n(SUMMARY.totalIncome), n(TAX.slabTax), n(TAX.rebate), n(TAX.cess), n(TAX.netTax)]).toEqual(['F', 250000, 75000, 0, 3000, 78000]);
      expect(JSON.stringify(JSONService.engine.globalVariables.get('TaxCalc'))).toContain('30_Firm');
      // The summary carries the liability with whatever interest follows, and the TDS against it.
      expect(n(SUMMARY.liability)).toBe(n(TAX.liability));
      expect(n(SUMMARY.liability)).toBeGreaterThanOrEqual(78000);
      expect(n(SUMMARY.paid)).toBe(20000);
      expect(n(SUMMARY.balance)).toBe(Math.round((n(SUMMARY.liability) - 20000) / 10) * 10);
    } finally {
      vi.useRealTimers();
    }
  });

  it('keeps an imported code outside its list and names it in the whole-return check', () => {
    const reg = session({ modeOfDataImport: 'import_json', importedFormJsonStr: '{"ITR":{"ITR4":{"PersonalInfo":{"EmployerCategory":"XYZ"}}}}' });
    reg.enter('summary');
    expect(get('Personal_Information.EmployerCategory')).toBe('XYZ');
    expect(JSONService.engine.validateJSON().some((e) => e.id === 'Personal_Information.EmployerCategory')).toBe(true);
  });

  it('routes the 59 screens (the four business rows among them) and the entry pages; a tax-payment id addresses its row', () => {
    expect(itr4ChildRoutes).toHaveLength(1 + 3 + ITR4_SCREENS.length);
    expect(ITR4_SCREENS).toHaveLength(59);
    // The pages' routes, in the order of the route table.
    expect(ITR4_SCREENS.map((s) => s.path)).toEqual(ROUTE_PATHS);
    const taxPayment = ITR4_SCREENS.find((s) => s.fieldId === 'Tax_Paid.ScheduleIT.TaxPayment')!;
    expect(taxPayment.path).toBe('tax_paid/tax_paid-scheduleit-taxpayment/:id');
    expect(ITR4_SCREENS.find((s) => s.fieldId === 'Gross_Total_Income.Income_From_BP.P44AEObject.GoodsDtlsUs44AE')!.path).toBe(
      'gross_total_income/gross_total_income-income_from_bp/income_from_bp-p44aeobject-goodsdtlsus44ae/:id',
    );
    expect(ITR4_SCREENS.find((s) => s.fieldId === 'Total_Deductions.ScheduleVIA.PRANNum.PRANNumDtls')!.path).toBe('total_deductions/schedulevia-prannum-prannumdtls/:id');
  });
});
