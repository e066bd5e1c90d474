// The ITR-2 library's routes: every one resolves, and every edit screen opens
// on a filled return with its own title, breadcrumb and row, and no text key.
import { Component } from '@angular/core';
import { REGIME_LOCKED_BELATED } from 'orvane-shared/lib/form-kit/regime-texts';
import { TestBed } from '@angular/core/testing';
import { ActivatedRoute, Router, convertToParamMap, provideRouter, Routes } from '@angular/router';
import { RouterTestingHarness } from '@angular/router/testing';
import { Title } from '@angular/platform-browser';
import { readFileSync } from 'node:fs';
import { provideTranslateService, TranslatePipe, TranslateService } from '@ngx-translate/core';
import { MatDatepickerModule } from '@angular/material/datepicker';
import { JSONService } from 'orvane-shared/lib/engine/services/json.service';
import { MapService } from 'orvane-shared/lib/engine/services/map.service';
import { RootService } from 'orvane-shared/lib/root/root.service';
import { DynamicTranslateLoader } from 'orvane-shared/lib/root/dynamic-translate-loader';
import { ORVANE_DATE_PROVIDERS } from 'orvane-shared/lib/root/date-formats';
import { ScreenDialogsService } from 'orvane-shared/lib/screens/ui/screen-dialogs.service';
import { ReturnFileSecComponent } from 'orvane-shared/lib/flow/return-file-sec.component';
import { BankDetailsAccordionComponent } from 'orvane-shared/lib/flow/pages/bank-details-accordion.component';
import { MaskAccountNoPipe } from 'orvane-shared/lib/flow/pages/mask-account-no.pipe';
import { rowColumns, findNode } from 'orvane-shared/lib/form-kit/screen-layout';
import type { ScreenSpec } from 'orvane-shared/lib/form-kit/screen-table';
import { jTreeITR2, staticMapITR2 } from '../definition/itr2-definition';
import { itr2ChildRoutes } from '../itr2-routes';
import { Itr2RegistrationService } from '../registration/itr2-registration.service';
import { Itr2EditScreenComponent, SCREEN_DATA } from './itr2-edit-screen.component';
import { GRIDS, ITR2_SCREENS, RETURN_SECTION, withDetailLinks } from './itr2-screens';
import { SCREEN_NAV } from 'orvane-shared/lib/screens/ui/edit-screen-base';
import { TDS2, TDS2_SMART } from 'orvane-shared/lib/form-kit/tax-credit-rules';
import { codedGridFaults, codedGridScreens, codedRowCells } from 'orvane-shared/lib/screens/testing/grid-cells';

@Component({ selector: 'lib-route-probe', standalone: true, template: '' })
class ProbeComponent {
  constructor(readonly route: ActivatedRoute) {}
}

const BASE = '/foreturns-ay26/fo-orvane-form2';
const rowScreens = ITR2_SCREENS.filter((s) => s.rowPage);
const concrete = (s: ScreenSpec) => s.path.replace(':id', `${s.fieldId}.0`);
const byId = (id: string) => ITR2_SCREENS.find((s) => s.fieldId === id)!;

describe('ITR-2 screens', () => {
  it('has 148 edit screens, 64 of them row screens, each at its own path', () => {
    expect(ITR2_SCREENS).toHaveLength(148);
    expect(rowScreens).toHaveLength(64);
    expect(new Set(ITR2_SCREENS.map((s) => s.path)).size).toBe(148);
    const own = itr2ChildRoutes.filter((r) => !r.redirectTo && !r.path!.startsWith('parta_gen1/refund-'));
    expect(own).toHaveLength(151);
    // and the engine's two account pages of the bank panel
    expect(itr2ChildRoutes.filter((r) => r.path!.startsWith('parta_gen1/refund-')).map((r) => r.path)).toEqual([
      'parta_gen1/refund-bankaccountdtls-addtnlbankdetails/:id',
      'parta_gen1/refund-bankaccountdtls-foreignbankdetails/:id',
    ]);
  });

  it.each([
    ['ScheduleHP.PropertyDetails', 'schedulehp/schedulehp-propertydetails/:id', 'app-schedulehp-propertydetails', ' ITR2 Schedule House Property 1. House Property'],
    ['ScheduleTDS1.TDSonSalary', 'taxpaid/scheduletds1-tdsonsalary/:id', 'app-scheduletds1-tdsonsalary', ' ITR2 Tax Paid TDS on Salary'],
    [
      'ScheduleCGFor23.ShortTermCapGainFor23.UnutilizedCg.UnutilizedCgPrvYrDtls',
      'schedulecgfor23/schedulecgfor23-schedulecgfor23_gr149/shorttermcapgainfor23-unutilizedcg-unutilizedcgprvyrdtls/:id',
      'app-shorttermcapgainfor23-unutilizedcg-unutilizedcgprvyrdtls',
      ' ITR2 Schedule Capital Gains Unutilized capital gains of earlier years deposited in the Capital Gains Accounts Scheme',
    ],
    [
      'ScheduleOS.IncOthThanOwnRaceHorse.IncChargblSplRateOS.NRIOsDTAA.NRIDTAADtlsSchOS',
      'scheduleos/scheduleos-scheduleos_gr73/incchargblsplrateos-nriosdtaa-nridtaadtlsschos/:id',
      'app-incchargblsplrateos-nriosdtaa-nridtaadtlsschos',
      undefined,
    ],
    ['ScheduleEI.ExcNetAgriInc.ExcNetAgriIncDtls', 'scheduleei/scheduleei-excnetagriinc-excnetagriincdtls/:id', 'app-scheduleei-excnetagriinc-excnetagriincdtls', undefined],
    ['PartB_TTI', 'partb_tti', 'app-partb_tti', ' ITR2 Part B - TTI'],
  ])('%s is at %s with selector %s', (id, path, selector, title) => {
    expect(byId(id).path).toBe(path);
    expect(byId(id).selector).toBe(selector);
    if (title) expect(byId(id).title).toBe(title);
  });

  it('names only tables and drop-down columns the field table has', () => {
    for (const grids of Object.values(GRIDS)) {
      for (const g of grids) {
        expect(staticMapITR2.get(g.table)?.DataType, g.table).toBe('array');
        for (const c of g.ddColumns ?? []) expect(staticMapITR2.get(`${g.table}.${c}`)?.Enum.size, `${g.table}.${c}`).toBeGreaterThan(0);
      }
    }
  });
});

describe('ITR-2 routes', () => {
  const probe = (routes: Routes): Routes => routes.map((r) => (r.component ? { ...r, component: ProbeComponent } : r));

  async function open(url: string) {
    TestBed.configureTestingModule({ providers: [provideRouter([{ path: BASE.slice(1), children: probe(itr2ChildRoutes) }])] });
    const harness = await RouterTestingHarness.create();
    const cmp = await harness.navigateByUrl(url, ProbeComponent);
    return { cmp, router: TestBed.inject(Router) };
  }

  it.each(itr2ChildRoutes.filter((r) => !r.redirectTo).map((r) => [r.path!.replace(/:id$/, 'X.0')]))('%s resolves', async (path) => {
    const { cmp } = await open(`${BASE}/${path}`);
    expect(cmp.route.snapshot.routeConfig?.path).toBe(path.replace(/X\.0$/, ':id'));
  });

  it('opens the return summary on the library route itself', async () => {
    const { router } = await open(BASE);
    expect(router.url).toBe(`${BASE}/fo-schedules-summary`);
  });
});

describe('ITR-2 edit screens on a filled return', () => {
  afterEach(() => (DynamicTranslateLoader.ITR = ''));

  // A return with one row in every table a row screen edits.
  function fill() {
    const rec = JSONService.engine.record;
    // A resident: Schedule FA's tables are shown to residents only.
    rec.setJsonDataByKey('PartA_GEN1.FilingStatus.ResidentialStatus', 'RES');
    for (const s of rowScreens) {
      const node = findNode(jTreeITR2, s.fieldId)!;
      const col = rowColumns(node, staticMapITR2).find((c) => staticMapITR2.get(`${s.fieldId}.${c}`)?.DataType === 'string');
      if (col && rec.getJsonDataByKey(`${s.fieldId}.0.${col}`) === undefined) rec.setJsonDataByKey(`${s.fieldId}.0.${col}`, 'A');
    }
  }

  const texts = (lang: string) => ({
    ...JSON.parse(readFileSync(`shell/public/assets/orvane-live-26/i18n/${lang}.json`, 'utf8')),
    ...JSON.parse(readFileSync(`forms/itr2/assets/orvane-live-26/i18n/ITR2/${lang}.json`, 'utf8')),
  });
  const en = texts('en');

  function mount(spec: ScreenSpec, id: string | null) {
    TestBed.resetTestingModule();
    TestBed.configureTestingModule({
      declarations: [Itr2EditScreenComponent, ReturnFileSecComponent, BankDetailsAccordionComponent, MaskAccountNoPipe],
      imports: [TranslatePipe, MatDatepickerModule],
      providers: [
        provideTranslateService(),
        ...ORVANE_DATE_PROVIDERS,
        { provide: Router, useValue: { navigate: vi.fn(), navigateByUrl: vi.fn() } },
        { provide: ScreenDialogsService, useValue: { toast: vi.fn(), popup: vi.fn(), confirmDelete: vi.fn() } },
        { provide: ActivatedRoute, useValue: { snapshot: { data: { [SCREEN_DATA]: spec, breadcrumb: spec.breadcrumb }, paramMap: convertToParamMap(id ? { id } : {}) } } },
      ],
    });
    const translate = TestBed.inject(TranslateService);
    translate.setTranslation('en', en);
    translate.use('en');
    const fixture = TestBed.createComponent(Itr2EditScreenComponent);
    fixture.detectChanges();
    return { fixture, el: fixture.nativeElement as HTMLElement, translate };
  }

  beforeAll(() => {
    RootService.rootServiceInitialisers = { routingAy: '26', assessmentYear: '2026', selectedITR: 'ITR2', modeOfDataImport: '' } as never;
    RootService.initialiseService = true;
    TestBed.inject(RootService).initiatedMaps = false;
    TestBed.inject(Itr2RegistrationService).enter('select');
    fill();
  });

  it.each(ITR2_SCREENS.map((s) => [s.path, s] as const))('%s shows its title, breadcrumb and row', (_path, spec) => {
    const rowId = spec.rowPage ? `${spec.fieldId}.0` : null;
    const { el, translate } = mount(spec, rowId);
    expect(TestBed.inject(Title).getTitle()).toBe(spec.title.trim()); // the document trims the leading blank
    expect(translate.instant(spec.breadcrumb)).not.toBe(spec.breadcrumb);
    expect(el.textContent).not.toMatch(/\b(itr2|common)\.[a-z_]+\.[a-z0-9_.]+/);
    if (rowId) {
      const inputs = [...el.querySelectorAll('[name]')].map((e) => e.getAttribute('name')!);
      expect(inputs.length).toBeGreaterThan(0);
      expect(inputs.filter((n) => n !== rowId && !n.startsWith(`${rowId}.`) && n.startsWith(spec.fieldId + '.'))).toEqual([]);
    }
  });

  // Each page's items as the printed form numbers and orders them: the labels, headings, tables and sub-pages it
  // draws, in page order, hold these in this order (each named by how its text begins).
  const ITEMS: Array<[id: string, row: boolean, items: string[]]> = [
    // Table 10(13A) is drawn under the old regime only (the filled return is under the new one).
    ['ScheduleS', false, ['1. Gross Salary', '2. Total Gross salary', '3. Less allowances to the extent exempt u/s 10', 'Total Allowances',
      '3a.Less', '4. Net Salary (2 – 3 – 3a)', '5. Deduction u/s 16 (5a + 5b + 5c)',
      'a. Standard deduction', 'b. Entertainment', 'c. Professional tax', 'Total (5a + 5b + 5c)', '6. Income Chargeable']],
    ['ScheduleS.Salaries', true, ['Name of Employer', 'Nature of employer', 'TAN of Employer', 'Address of employer', 'a. Salary as per section 17(1)',
      'Total of 1a', 'b. Value of perquisites', 'Total of 1b', 'c. Profit in lieu', 'Total of 1c', 'd. Income from retirement', 'Total of 1d',
      'e. Income from retirement', 'f. Income taxable', 'Gross Salary (1a + 1b + 1c + 1d + 1e + 1f)']],
    ['ScheduleHP', false, ['1. House Property', '2. Pass through income', '3. Income under the head']],
    ['ScheduleHP.PropertyDetails', true, ['Address of property', 'Owner of the Property', 'Is the property co-owned', 'Your percentage',
      'Type of House property', 'a. Gross rent', 'b. The amount of rent', 'c. Tax paid', 'd. Total (1b + 1c)', 'e. Annual value', 'f. Annual value',
      'g. 30% of 1f', 'h. Interest payable', 'i. Total (1g+1h)', 'j. Arrears', 'k. Income from house property']],
    ['ScheduleOS', false, ['1. Income other than from owning race horse(s)', '1. Gross income chargeable', '2. Income chargeable at special rates',
      '3. Deductions under section 57', '3a(i). Expenses', '3b. Depreciation', '3c. Total', '4. Amounts not deductible', '5. Profits chargeable',
      '5a. Income claimed', '6. Net income', '7. Income from other sources', '8. Income from the activity', '8a. Receipts', '8e. Balance',
      '9. Income under the head', '10. Information about accrual']],
    ['ScheduleOS.ScheduleOS_Gr5', false, ['1a. Dividends, Gross', '1ai.', '1aii.', '1aiii.', '1b. Interest, Gross', 'i. From Savings Bank', 'ix. Others',
      '1c. Rental income', '1d. Income of the nature', 'i. Aggregate value', 'v. In case any other property', '1e. Any other income',
      'Total (1a + 1b + 1c + 1d + 1e)']],
    ['PartB_TI', false, ['1. Salaries', '2. Income from house property', '3. Capital gains', 'a. Short term', 'i. Short-term chargeable @ 20%',
      'ii. Short-term chargeable @ 30%', 'iii. Short-term chargeable at applicable rate', 'iv. Short-term chargeable at special rates',
      'v. Total short-term', 'b. Long term', 'i. Long-term chargeable @ 12.5%', 'ii. Long-term chargeable at special rates', 'iii. Total long-term',
      'c. Sum of short-term and long-term', 'd. Capital gains chargeable @ 30% u/s 115BBH', 'e. Total capital gains', '4. Income from other sources',
      'a. From sources other than', 'b. Income chargeable to tax at special rate', 'c. From the activity of owning', 'd. Total (4a + 4b + 4c)',
      '5. Total of head-wise income', '6. Losses of current year', '7. Balance after set off', '8. Brought forward losses', '9. Gross Total Income',
      '10. Income chargeable to tax at special rate', '11. Deductions under Chapter VI-A', '12. Total income', '13. Income which is included in 12',
      '14. Net agricultural income', '15. Aggregate income', '16. Losses of current year to be carried forward', '17. Deemed total income']],
    ['PartA_GEN1', false, ['Personal Information', 'Name', 'First Name', 'Middle Name', 'Last Name', 'PAN', 'Status', 'Aadhaar Number', 'Date of Birth',
      'Address', 'Flat/Door/Block No.', 'Name of Premises', 'Road/Street', 'Area/Locality', 'Town/City/District', 'State', 'Country', 'PIN Code',
      'STD Code', 'Residential/Office Phone Number', 'Country code of the primary mobile number', 'Primary Mobile no',
      'Country code of the secondary mobile number', 'Secondary Mobile No', 'Email Address (Self)', 'Secondary e-mail address',
      'Filing Status', 'Filed u/s', 'Do you wish to exercise the option', 'Are you filing return of income under Seventh proviso', 'Residential status in India']],
    ['Schedule80G', false, ['A. Donations entitled for 100% deduction without qualifying limit', 'Total A', 'B. Donations entitled for 50% deduction without qualifying limit',
      'Total B', 'C. Donations entitled for 100% deduction subject to qualifying limit', 'Total C', 'D. Donations entitled for 50% deduction subject to qualifying limit',
      'Total D', 'E. Total donations']],
    ['Schedule80D', false, ['1. If you are individual', 'a. Self and family: i. Health Insurance', 'a. Self and family: ii. Preventive',
      'Total of a. Self and Family', 'b. Self and family including senior citizen: i.', 'b. Self and family including senior citizen: ii.',
      'b. Self and family including senior citizen: iii.', 'Total of b. Self and Family including senior citizen', '2. Whether any one of your parents',
      'a. Parents: i.', 'a. Parents: ii.', 'Total of a. Parents', 'b. Senior citizen parents: i.', 'b. Senior citizen parents: ii.',
      'b. Senior citizen parents: iii.', 'Total of b. Senior Citizen Parents', '3. Eligible amount of deduction']],
    ['Schedule80DD', false, ['1. Nature of disability', '2. Type of disability', '3. Amount of deduction', '4. Type of dependent', '5. PAN of the dependent',
      '6. Aadhaar of the dependent', '7a. Date of filing of Form 10-IA', '7b. Acknowledgement number of Form 10-IA', '8. UDID number']],
    ['Schedule80U', false, ['1. Nature of disability', '2. Type of disability', '3. Amount of deduction', '4. Date of filing of Form 10-IA',
      '5a. Acknowledgement number of Form 10-IA', '6. UDID number']],
    ['ScheduleAMT', false, ['1. Total Income', 'a. Deduction claimed', '3. Adjusted Total Income', '4. Tax payable under section 115JC']],
    ['ScheduleAMTC', false, ['1. Tax under section 115JC', '2. Tax under other provisions', '3. Amount of tax against which credit is available',
      '4. Utilisation of AMT credit available', '5. Amount of tax credit under section 115JD', '6. Amount of AMT liability available']],
    ['Schedule80E.Schedule80EDtls', true, ['i. Loan taken from', 'ii. Name of the Bank', 'iii. Loan Account Number', 'iv. Date of sanction',
      'v. Total amount of loan', 'vi. Loan outstanding', 'vii. Interest u/s 80E']],
    ['Schedule80EEB.Schedule80EEBDtls', true, ['i. Loan taken from', 'ii. Name of the Bank', 'iii. Loan Account Number', 'iv. Date of sanction',
      'v. Total amount of loan', 'vi. Loan outstanding', 'vii. Vehicle registration number', 'viii. Interest u/s 80EEB']],
    // Part B-TTI's item 18, the bank accounts, is the panel of Part A General.
    ['PartB_TTI', false, ['1a. Tax payable on deemed total income', '1b. Surcharge', '1c. Health and Education Cess', '1d. Total tax payable',
      '2. Tax payable on total income', 'a. Tax at normal rates', 'b. Tax at special rates', 'c. Rebate on agricultural income', 'd. Tax payable on total income',
      '3. Rebate under section 87A', '4. Tax payable after rebate', '5i. Surcharge', '5ia. Surcharge', '5ii. Surcharge', '5iia. Surcharge', '5iv. Total surcharge',
      '6. Health and Education Cess', '7. Gross tax liability', '8. Gross tax payable', 'a. Tax on income without', 'b. Tax deferred', 'c. Tax deferred from earlier years',
      '8d. Gross tax payable', '9. Credit under section 115JD', '10. Tax payable after credit', '11. Tax relief', 'a. Section 89', 'b. Section 90/90A',
      'c. Section 91', 'd. Total (11a + 11b + 11c)', '12. Net tax liability', '13. Interest and fee payable', 'a. Interest', 'b. Interest', 'c. Interest',
      'd. Fee', 'da. Fee', 'e. Total interest and fee payable', '14. Aggregate liability', '15. Taxes paid', 'a. Advance tax', 'b. TDS', 'c. TCS',
      'd. Self-assessment tax', 'e. Total taxes paid', '16. Amount payable', '17. Refund', '19. Do you at any time']],
    ['ScheduleFSI', false, ['Details of Income from outside India and tax relief']],
    ['ScheduleFSI.ScheduleFSIDtls', true, ['Country/Region Code', 'Country/Region Name', 'Taxpayer Identification Number', 'Head of Income (a)',
      'Salary', '(b) Income from outside India', '(c) Tax paid outside India', '(d) Tax payable', '(e) Tax relief', '(f) Relevant article',
      'House Property', 'Capital Gains', 'Other Sources', 'Total']],
    ['ScheduleFA', false, ['A1. Details of Foreign Depository', 'A2. Details of Foreign Custodial', 'A3. Details of Foreign Equity', 'A4. Details of Foreign Cash',
      'B. Details of Financial Interest', 'C. Details of Immovable Property', 'D. Details of any other Capital Asset', 'E. Details of account(s)',
      'F. Details of trusts', 'G. Details of any other income']],
  ];

  it.each(ITEMS)('%s lists its items in the order and with the numbers of the printed form', (id, row, items) => {
    const spec = ITR2_SCREENS.find((s) => s.fieldId === id && s.rowPage === row)!;
    expect(spec, id).toBeDefined();
    const { el } = mount(spec, row ? `${id}.0` : null);
    const shown = [...el.querySelectorAll('label.form-label, h4, .sub-page > span, .panel-toggle')].map((e) => (e.textContent ?? '').replace(/\s+/g, ' ').trim());
    let at = 0;
    for (const item of items) {
      const next = shown.findIndex((t, i) => i >= at && t.startsWith(item));
      expect(next, `${id}: "${item}" after "${shown[at - 1] ?? ''}" in ${JSON.stringify(shown)}`).toBeGreaterThanOrEqual(0);
      at = next + 1;
    }
    // No heading stands over nothing, and no label is a key.
    expect(shown.filter((t) => t === '' || /^itr2\./.test(t))).toEqual([]);
  });

  // Every page's numbered lines (labels, headings, sub-pages, table headings) run in the printed order: each
  // line's number is at least the one before it, counting again from 1 under each lettered part ("A. ", "B. ").
  it.each(ITR2_SCREENS.map((s) => [`${s.fieldId}${s.rowPage ? ' (row)' : ''}`, s] as const))('%s numbers its lines in the printed order', (_id, spec) => {
    const { el } = mount(spec, spec.rowPage ? `${spec.fieldId}.0` : null);
    const shown = [...el.querySelectorAll('label.form-label, h4, .sub-page > span, .panel-toggle, .line-label, th[scope=col]')]
      .map((e) => (e.textContent ?? '').replace(/\s+/g, ' ').trim());
    // A table's column labels repeat on every row: each text counts once, where it first stands.
    const lines = [...new Set(shown)];
    let last = 0;
    for (const t of lines) {
      if (/^[A-H]\. /.test(t)) last = 0;
      const n = /^(\d+)[a-z]*(?:\([a-z]+\))?[.\s]/i.exec(t);
      if (!n) continue;
      expect(Number(n[1]), `"${t}" after line ${last} in ${JSON.stringify(lines)}`).toBeGreaterThanOrEqual(last);
      last = Number(n[1]);
    }
  });

  it.each([
    ['TaxPaid', false, 'Modified Flow first asks what the row is for'],
    ['Schedule112A.Schedule112ADtls', true, "reported as one consolidated row: the ISIN is 'INNOTREQUIRD', the name 'CONSOLIDATED'"],
  ] as const)('%s says in words what its choice means', (id, row, words) => {
    const spec = ITR2_SCREENS.find((s) => s.fieldId === id && s.rowPage === row)!;
    const { el } = mount(spec, row ? `${id}.0` : null);
    expect((el.textContent ?? '').replace(/\s+/g, ' ')).toContain(words);
  });

  it.each([
    [12, true],
    [11, false],
  ])('with the return under section code %s the regime question of Part A General says why it is locked: %s', (sec, locked) => {
    const rec = JSONService.engine.record;
    const before = rec.getJsonDataByKey(RETURN_SECTION);
    rec.setJsonDataByKey(RETURN_SECTION, sec);
    const regime = 'PartA_GEN1.FilingStatus.OptOutNewTaxRegime';
    const spec = ITR2_SCREENS.find((s) => s.fieldId === 'PartA_GEN1.FilingStatus') ?? byId('PartA_GEN1');
    const { el } = mount(spec, null);
    expect(el.querySelector(`[id="${regime}"]`), 'the page shows the question').not.toBeNull();
    expect(el.querySelector(`[id="${regime}_locked_note"]`)?.textContent ?? null).toBe(locked ? REGIME_LOCKED_BELATED : null);
    rec.setJsonDataByKey(RETURN_SECTION, before);
  });

  it('hands Part B-TTI to the tax payment from "pay now" and "pay later", and only there', () => {
    const handOff = { goToEpayNow: vi.fn(), goToEPayLater: vi.fn() };
    MapService.paymentHandOff = handOff;
    // Payment is offered while the stored balance is payable.
    JSONService.engine.record.setJsonDataByKey('PartB_TTI.TaxPaid.BalTaxPayable', 1000);
    const { el } = mount(byId('PartB_TTI'), null);
    (el.querySelector('#pay-now') as HTMLButtonElement).click();
    (el.querySelector('#pay-later') as HTMLButtonElement).click();
    expect(handOff.goToEpayNow).toHaveBeenCalledWith('PartB_TTI');
    expect(handOff.goToEPayLater).toHaveBeenCalledWith('PartB_TTI');
    expect(mount(byId('PartB_TI'), null).el.querySelector('#pay-now')).toBeNull();
    MapService.paymentHandOff = undefined;
  });

  it('offers CSV upload and template download on the scrip and foreign-asset tables only', () => {
    const has = (id: string, table: string) => !!mount(byId(id), null).el.querySelector(`[id="${table}_csv"]`);
    expect(has('Schedule112A', 'Schedule112A.Schedule112ADtls')).toBe(true);
    expect(has('ScheduleFA', 'ScheduleFA.DetailsOthAssets')).toBe(true);
    expect(has('ScheduleVDA', 'ScheduleVDA.ScheduleVDADtls')).toBe(false);
  });

  it('opens the help of the scrip pages over the page, downloads its instructions, and gives the scrolling back on closing', async () => {
    const scrolled = vi.spyOn(window, 'scrollTo').mockImplementation(() => undefined);
    const { el, fixture } = mount(byId('Schedule115AD'), null);
    const call = vi.fn().mockResolvedValue('/home/u/Downloads/112A_115AD_CSV_Instructions.pdf');
    fixture.componentInstance.callHost = call;
    const panel = el.querySelector('#itr-ap-help') as HTMLElement;
    expect(panel.hidden).toBe(true);
    (el.querySelector('#open-help') as HTMLButtonElement).click();
    fixture.detectChanges();
    expect(panel.hidden).toBe(false);
    expect(document.body.style.overflow).toBe('hidden');
    expect(scrolled).toHaveBeenLastCalledWith({ top: 30, left: 0 });
    const link = panel.querySelector('a.help-link') as HTMLAnchorElement;
    expect(link.textContent).toContain('including instructions to fill CSV file');
    link.click();
    (panel.querySelector('#help-instructions') as HTMLButtonElement).click();
    await fixture.whenStable();
    expect(call.mock.calls).toEqual([
      ['DownloadAsset', 'assets/orvane-shared/documents/112A_115AD_CSV_Instructions.pdf', '112A_115AD_CSV_Instructions.pdf'],
      ['DownloadAsset', 'assets/orvane-shared/documents/112A_115AD_CSV_Instructions.pdf', '112A_115AD_CSV_Instructions.pdf'],
    ]);
    (panel.querySelector('#close-help') as HTMLButtonElement).click();
    fixture.detectChanges();
    expect(panel.hidden).toBe(true);
    expect(document.body.style.overflow).toBe('');
    // left while open: the next page scrolls
    (el.querySelector('#open-help') as HTMLButtonElement).click();
    expect(mount(byId('Schedule112A'), null).el.querySelector('#itr-ap-help')).not.toBeNull();
    expect(document.body.style.overflow).toBe('');
    expect(mount(byId('ScheduleVDA'), null).el.querySelector('#itr-ap-help, #open-help')).toBeNull();
    scrolled.mockRestore();
  });

  it('computes the rows a CSV file brings in on the Schedule 112A screen as the whole return would', async () => {
    const T = 'Schedule112A.Schedule112ADtls';
    const eng = JSONService.engine;
    const kept = eng.record.getJsonDataByKey(T);
    const { fixture } = mount(byId('Schedule112A'), null);
    const cols = fixture.componentInstance.csvColumns[T];
    const header = cols.map((c) => `"${eng.fields.get(`${T}.${c}`)!.FieldName.replace(/"/g, '""')}"`).join(',') + ',';
    const lines = ['BE,INE000000001,Scrip A,10,100.5,,,900,,95.25,,3,,', 'AE,INE000000002,Scrip B,4,250,,,1200,,,,0,,'];
    expect(await fixture.componentInstance.importCsv(T, cols, [header, ...lines].join('\n'))).toBe(true);
    const imported = JSON.stringify(eng.record.getJsonDataByKey(T));
    expect(eng.record.getJsonDataByKey(`${T}.0.TotSaleValue`)).toBe(1005); // 10 shares at 100.5
    eng.triggerAllFormulae();
    expect(JSON.parse(imported)).toEqual(eng.record.getJsonDataByKey(T));
    eng.record.setJsonDataByKey(T, kept);
  });

  describe('the filtered TDS view of the taxes-paid page', () => {
    const TE1 = 'TaxPaid.TaxPaid_TE1';
    const marked = (el: HTMLElement) =>
      [...el.querySelectorAll(`[data-table="${TDS2}"] .table-row`)].map((r) => r.classList.contains('incomplete') && !!r.querySelector('.row-incomplete'));
    let saved: unknown;

    beforeEach(() => {
      const rec = JSONService.engine.record;
      saved = rec.getJsonDataByKey(TDS2);
      // The modified flow for credits claimed in own hands (TE3): a complete row and one without its amounts.
      const full = { TDSSection: '194A', TANOfDeductor: 'ABCD12345E', DeductedYr: '2025', BroughtFwdTDSAmt: 1000, GrossAmount: 5000, HeadOfIncome: 'OS' };
      rec.setJsonDataByKey(TDS2, [{ ...full, TaxDeductCreditDtls: { TaxClaimedOwnHands: 400 } }, { TANOfDeductor: 'ABCD12345E' }]);
      rec.setJsonDataByKey(TE1, 'M');
      rec.setJsonDataByKey('TaxPaid.TaxPaid_TE3', 'true');
      JSONService.engine.triggerAllFormulae();
    });

    afterEach(() => {
      const rec = JSONService.engine.record;
      rec.setJsonDataByKey(TDS2, saved);
      rec.setJsonDataByKey(TE1, 'E');
      rec.setJsonDataByKey('TaxPaid.TaxPaid_TE3', 'false');
      SCREEN_NAV.tempData.clear();
      JSONService.engine.globalVariables.set(TDS2_SMART, false);
    });

    it('starts off each time the page opens, and no row is marked', () => {
      JSONService.engine.globalVariables.set(TDS2_SMART, true);
      const { el } = mount(byId('TaxPaid'), null);
      expect(JSONService.engine.globalVariables.get(TDS2_SMART)).toBe(false);
      expect(marked(el)).toEqual([false, false]);
    });

    it('stays on for a page whose values were kept while a row was open, marking the rows whose cells the flow leaves empty', () => {
      JSONService.engine.globalVariables.set(TDS2_SMART, true);
      SCREEN_NAV.tempData.set('TaxPaid', { [TE1]: 'M' });
      const { el, fixture } = mount(byId('TaxPaid'), null);
      expect(JSONService.engine.globalVariables.get(TDS2_SMART)).toBe(true);
      expect(marked(el)).toEqual([false, true]);
      // the row's own cells decide: filled in like the first, the second row is complete too
      JSONService.engine.record.setJsonDataByKey(`${TDS2}.1`, { ...JSONService.engine.record.getJsonDataByKey(`${TDS2}.0`) as object });
      fixture.detectChanges();
      expect(marked(el)).toEqual([false, false]);
    });

    it('follows the approach chosen on the page', () => {
      const { el, fixture } = mount(byId('TaxPaid'), null);
      const approach = el.querySelector(`[name="${TE1}"]`) as HTMLSelectElement;
      approach.value = 'M';
      approach.dispatchEvent(new Event('change'));
      fixture.detectChanges();
      expect(marked(el)).toEqual([false, true]);
      approach.value = 'E';
      approach.dispatchEvent(new Event('change'));
      fixture.detectChanges();
      expect(marked(el)).toEqual([false, false]);
    });
  });

  it.each(ITR2_SCREENS.filter((s) => s.rowPage && !findNode(jTreeITR2, s.fieldId)!.relativeURL).map((s) => [s.fieldId, s] as const))(
    'links %s from its group page only',
    (table, detail) => {
      const group = ITR2_SCREENS.find((s) => s.path === detail.parentPath)!;
      const link = withDetailLinks([], group).find((i) => i.id === table);
      expect(link && `${group.path}/${(link as { url: string }).url}/:id`).toBe(detail.path);
      const { el } = mount(group, null);
      const add = el.querySelector(`[data-table="${table}"] .add-row`) as HTMLButtonElement | null;
      // Some tables stay hidden while the return does not call for them (their rules say so).
      expect(!!add).toBe(JSONService.engine.isAvailable(table));
      if (!add) return;
      add.click();
      const nav = TestBed.inject(Router).navigate as ReturnType<typeof vi.fn>;
      const stored = JSONService.engine.record.getJsonDataByKey(table);
      const next = Array.isArray(stored) ? stored.length : 0; // "add" opens a new row
      expect(nav.mock.calls[0][0].slice(1).join('/')).toBe(detail.path.replace(':id', `${table}.${next}`));
      const part = byId(detail.section);
      expect(mount(part, null).el.querySelector(`[data-grid="${table}"], [data-table="${table}"]`)).toBeNull();
    },
  );

  // Part B-TTI's accounts are drawn by the bank panel (its own spec); the Schedule OS group page draws none of the
  // tables listed for it; Schedule TR's rows are built from Schedule FSI when its page opens.
  const drawnInPlace = (s: ScreenSpec) => !['PartB_TTI', 'ScheduleOS.ScheduleOS_Gr5', 'ScheduleTR1'].includes(s.fieldId);
  it.each(codedGridScreens(ITR2_SCREENS.filter(drawnInPlace), jTreeITR2, staticMapITR2).map((s) => [s.screen.path, s] as const))(
    '%s draws every coded column of its tables as a list of its codes',
    (_path, s) => {
      const engine = JSONService.engine;
      // Each table is drawn whatever the return's answers, so that every column is seen.
      const shown = vi.spyOn(engine, 'isAvailable').mockReturnValue(true);
      try {
        const cells = codedRowCells(s, staticMapITR2, (cell) => engine.getEnum(cell));
        for (const [cell, code] of cells) engine.record.setJsonDataByKey(cell, code);
        const { el } = mount(s.screen, s.rowId);
        expect(codedGridFaults(el, cells, staticMapITR2)).toEqual([]);
      } finally {
        shown.mockRestore();
      }
    },
  );

  it("draws Schedule SI's rows by their sections' texts, read-only, with amounts grouped and no Delete", () => {
    const SI = 'ScheduleSI.SplCodeRateTax';
    const rec = JSONService.engine.record;
    const rows = rec.getJsonDataByKey(SI) as Record<string, unknown>[];
    expect(rows.length).toBeGreaterThan(10);
    // While the auto-filled rows are edited, a capital-gains row keeps the income typed into it.
    rec.setJsonDataByKey('ScheduleSI.EditAutopoulatedDetail', 'Y');
    const row = rows.findIndex((r) => r['SecCode'] === '1A');
    rec.setJsonDataByKey(`${SI}.${row}.SplRateInc`, 1050000);
    const { el } = mount(byId('ScheduleSI'), null);
    const grid = el.querySelector(`[data-grid="${SI}"]`) as HTMLElement;
    expect(grid.querySelectorAll('.grid-row').length).toBe(rows.length);
    expect(grid.querySelector('.delete-grid-row, .add-grid-row')).toBeNull();
    const texts = staticMapITR2.get(`${SI}.SecCode`)!.Enum;
    const codes = rows.map((_, i) => {
      const cell = grid.querySelector(`[name="${SI}.${i}.SecCode"]`)!;
      return [cell.tagName, cell.textContent!.trim()];
    });
    expect(codes).toEqual(rows.map((r) => ['OUTPUT', texts.get(String(r['SecCode']))!.trim()]));
    const income = grid.querySelector(`[name="${SI}.${row}.SplRateInc"]`)!;
    expect(income.tagName === 'OUTPUT' ? income.textContent!.trim() : (income as HTMLInputElement).value).toMatch(/10,50,000$/);
    const amounts = [...grid.querySelectorAll('output.amount, input.amount')].map((e) => (e.tagName === 'OUTPUT' ? e.textContent! : (e as HTMLInputElement).value));
    expect(amounts.filter((t) => /\d{4}/.test(t))).toEqual([]);
  });

  it("draws Schedule AMTC's item 4 as the form's table: a numbered line per year, the current year's and the totals", () => {
    const AMTC = 'ScheduleAMTC';
    const rows = JSONService.engine.record.getJsonDataByKey(`${AMTC}.ScheduleAMTCDtls`) as unknown[];
    const { el } = mount(byId(AMTC), null);
    const grid = el.querySelector(`[data-grid="${AMTC}.ScheduleAMTCDtls"]`) as HTMLElement;
    const lines = [...grid.querySelectorAll('tbody tr')].map((tr) => [...tr.children].map((c) => (c.textContent ?? '').replace(/\s+/g, ' ').trim()));
    expect(lines.map((l) => l[0])).toEqual(['i', 'ii', 'iii', 'iv', 'v', 'vi', 'vii', 'viii', 'ix', 'x', 'xi', 'xii', 'xiii', 'xiv', 'xv']);
    expect(lines.slice(0, 13).map((l) => l[1])).toEqual(rows.map((_, i) => `${2013 + i}-${String(14 + i)}`));
    expect(lines[13][1]).toMatch(/^Current AY \(enter 1 - 2, if 1 > 2 else enter 0\)/);
    expect(lines[14][1]).toBe('Total');
    // The column headings stand once, over the table; no year is a list to choose from.
    expect(grid.querySelectorAll('thead th').length).toBe(7);
    expect(grid.querySelectorAll('label, select')).toHaveLength(0);
    expect(el.querySelector(`[name="${AMTC}.CurrAssYr"]`)?.tagName).toBe('OUTPUT');
    // The current year's and the total figures are drawn in the table only.
    for (const f of ['CurrYrAmtCreditFwd', 'TotAMTGross', 'TotBalAMTCreditCF']) expect(el.querySelectorAll(`[name="${AMTC}.${f}"]`), f).toHaveLength(1);
    expect(grid.querySelector(`[name="${AMTC}.ScheduleAMTCDtls.0.Gross"]`)?.tagName).toBe('INPUT');
  });

  it('labels the directorship row screen with its own key', () => {
    expect(byId('PartA_GEN1.FilingStatus.CompDirectorPrvYr.CompDirectorPrvYrDtls').breadcrumb).toBe(
      'itr2.form.labels.parta_gen1_filingstatus_compdirectorprvyr_compdirectorprvyrdtls',
    );
  });
});
