// The pre-fill mapping of ITR-1 through the real engine and field table.
import { describe, expect, it } from 'vitest';
import { FormEngine } from 'orvane-shared/lib/engine/engine';
import { jTreeITR1, staticMapITR1 } from '../definition/itr1-definition';
import { buildChangeMapITR1, buildSectionRuleMaps } from '../rules/change-map-itr1';
import { engineRuleContext } from '../rules/itr1-engine-context';
import { ID } from '../rules/ids';
import { importPrefillITR1, decodeBase64Text, tdsSectionCode } from './prefill-itr1';
import { recordingTarget } from 'orvane-shared/lib/form-kit/prefill-testing';
import { PREFILL_SAMPLE } from './testing/prefill-sample';

const PI = 'Personal_Information.';
const FS = PI + 'FilingStatus.';
const HP = ID.properties;
const OS = ID.otherSources;
const BANK = PI + 'Bank_Details.BankAccountDtls.AddtnlBankDetails';

function registered(systemDate = '2026-06-20') {
  const engine = new FormEngine(
    { assessmentYear: '2026', routingAy: '26', softwareId: 'SW12345678', digest: { key: 'k', iteration: 0 } as never },
    () => new Date(`${systemDate}T10:00:00`),
  );
  const rules = buildChangeMapITR1(buildSectionRuleMaps(engineRuleContext(engine)));
  engine.register({ formId: 'ITR1', model: 'section', tree: jTreeITR1, fields: staticMapITR1, rules });
  return engine;
}

function mapped(doc: unknown, systemDate?: string) {
  const engine = registered(systemDate);
  engine.newReturn();
  engine.prefillJSON = structuredClone(doc) as never;
  const { target, unknownIds } = recordingTarget(engine);
  const result = importPrefillITR1(target);
  return { engine, result, unknownIds, get: (id: string) => engine.record.getJsonDataByKey(id) };
}

describe('pre-fill mapping of the sample document', () => {
  const { engine, result, unknownIds, get } = mapped(PREFILL_SAMPLE);

  it('writes only ids of the field table and skips nothing', () => {
    expect(unknownIds).toEqual([]);
    expect(result.skipped).toEqual([]);
  });

  it.each([
    [PI + 'Profile.PAN', 'ABCPK1234F'],
    [PI + 'Profile.AadhaarCardNo', '234567890124'],
    [PI + 'Profile.FirstName', 'Kavita'],
    [PI + 'Profile.SurNameOrOrgName', 'Menon'],
    [PI + 'Contact.AddressDetails.Address.PinCode', 560038],
    [PI + 'Contact.ContactDetails.Mobile_No1.MobileNo', 9845012345],
    [PI + 'EmployerCategory', 'OTH'],
    [FS + 'OptOutNewTaxRegime', 'N'],
    [FS + 'ReturnFileSec', 11],
    [FS + 'ItrFilingDueDate', '2026-07-31'],
    [FS + 'AsseseeRepFlg', 'N'],
    ['Verification.Declaration.FatherName', 'Suresh Menon'],
    [`${BANK}.1.IFSCCode`, 'SBIN0001234'],
    [`${BANK}.0.AccountType`, 'SB'],
    [ID.salary, 1450000],
    [ID.standardDeduction, 75000],
    [`${ID.allowances}.0.SalNatureDesc`, '10(5)'],
    [`${HP}.0.AddressDetailWithZipCode.CityOrTownOrDistrict`, 'Mysuru'],
    [`${HP}.0.Rentdetails.ScheduleUs24B.ScheduleUs24BDtls.0.TotalLoanAmt`, 2500000],
    [`${HP}.0.TenantDetails.0.NameofTenant`, 'Ravi Kumar'],
    [`${HP}.1.IfLetOut`, 'L'],
    [`${HP}.1.Rentdetails.AnnualLetableValue`, 240000],
    [`${OS}.1.DividendInc.DateRange.Upto15Of6`, 12000],
    [`${OS}.1.DividendInc.DateRange.Up16Of3To31Of3`, 0],
    ['Tax_Paid.TDSonSalaries.TDSonSalary.0.EmployerOrDeductorOrCollectDetl.TAN', 'BLRA12345B'],
    ['Tax_Paid.TDSonOthThanSals.TDSonOthThanSal.0.TotTDSOnAmtPaid', 950],
    ['Tax_Paid.TDSonOthThanSals.TDSonOthThanSal.0.DeductedYr', '2025'],
    ['Tax_Paid.ScheduleTDS3Dtls.TDS3Details.0.TDSSection', '4IA'],
    ['Tax_Paid.ScheduleTCS.TCS.0.AmtTaxCollected', 1000],
    ['Tax_Paid.TaxPayments.TaxPayment.0.BSRCode', '0510308'],
    [ID.via + 'Sec80C.UsrSection80C', 150000],
    [ID.via + 'Sec80G.Schedule80GAllinOne.DoneeWithPan.0.DonationType_Dummy1', '50Y'],
    [ID.via + 'Sec80G.Schedule80GAllinOne.DoneeWithPan.0.ArnNbr', 'AAATH1234KE20214'],
    [ID.via + 'Sec80G.Schedule80GAllinOne.DoneeWithPan.0.GrpAmt.DonationAmtOtherMode', 10000],
    [ID.relief89, 3000],
  ])('%s is %s', (id, value) => {
    expect(get(id)).toEqual(value);
  });

  it('copies only the donations of 50 % with the qualifying limit', () => {
    expect(get(ID.via + 'Sec80G.Schedule80GAllinOne.DoneeWithPan')).toHaveLength(1);
  });

  it('leaves the working values the rules read back', () => {
    const g = engine.globalVariables;
    expect(g.get('salary_warning1')).toBe(1450000);
    expect(g.get('salary_warning4')).toBe(75000);
    expect(g.get('10(5)')).toBe(20000);
    expect(g.get('Sec80C')).toBe(150000);
    expect(g.get('Sec80TTA')).toBe(8000);
    expect(g.get('PAGAadhaarPrefilled')).toBe(true);
    expect(g.has('Sec80DDB')).toBe(false);
  });

  it('gives a computed return once all formulas have run', () => {
    engine.triggerAllFormulae();
    expect(get(ID.grossSalary)).toBe(1450000);
    expect(get(ID.totalTaxesPaid)).toBe(110000 + 950 + 4800 + 1000 + 5000);
    expect(Number(get(ID.totalIncome))).toBeGreaterThan(1000000);
    expect(Number(get(ID.netTax))).toBeGreaterThan(0);
    expect(get(ID.gti)).toBeGreaterThan(0);
  });
});

describe('pre-fill mapping rules', () => {
  it.each([
    ['2026-07-31', 11],
    ['2026-08-01', 12],
  ])('without a section in the document, opened on %s gives %s', (day, sec) => {
    expect(mapped({}, day).get(FS + 'ReturnFileSec')).toBe(sec);
  });

  it('takes the document section, an updated return\'s included', () => {
    expect(mapped({ filingStatus: { returnFileSec: 17 } }).get(FS + 'ReturnFileSec')).toBe(17);
    const m = mapped({ filingStatus: { returnFileSec: 21 } });
    expect(m.get(FS + 'ReturnFileSec')).toBe(21);
    expect(m.result.skipped).toEqual([]);
  });

  it('writes an empty Aadhaar number without a document number, and keeps the profile open', () => {
    const m = mapped({ personalInfo: { pan: 'ABCPK1234F' } });
    expect(m.engine.record.getRawDataByKey(PI + 'Profile.AadhaarCardNo')).toBe('');
    expect(m.engine.globalVariables.has('PAGAadhaarPrefilled')).toBe(false);
  });

  it.each([
    [{ repMobileNo: 9876543210 }, 'Y'],
    [{ repName: '', repEmailID: '' }, 'N'],
    [{}, 'N'],
  ])('representative %j gives %s', (rep, flag) => {
    expect(mapped({ assesseeRep: rep }).get(FS + 'AsseseeRepFlg')).toBe(flag);
  });

  it('appends the last-filed bank accounts after the current ones, repeats included', () => {
    const acct = (no: string) => ({ bankAccountNo: no, ifsccode: 'HDFC0000123' });
    const m = mapped({
      bankAccountDtls: [{ addtnlBankDetails: [acct('1'), acct('2')] }],
      lastFiledITR: { bankAccountDtls: [{ addtnlBankDetails: [acct('1')] }] },
    });
    expect((m.get(BANK) as Array<{ BankAccountNo: string }>).map((r) => r.BankAccountNo)).toEqual(['1', '2', '1']);
  });

  it('keeps two properties, the previous year first, and lets the last return type stand in every row', () => {
    const m = mapped({
      lastFiledITR: { typeOfHP: 'S', scheduleHP: { propertyDetails: [{ ifLetOut: 'L', propertyOwner: 'SE' }] } },
      form26as: { scheduleHP: { propertyDetails: [{ grossRent: 100 }, { grossRent: 200 }] } },
    });
    const rows = m.get(HP) as Array<Record<string, unknown>>;
    expect(rows).toHaveLength(2);
    expect(rows[0]['PropertyOwner']).toBe('SE');
    expect(rows.map((r) => r['IfLetOut'])).toEqual(['S', 'S']);
    expect(m.get(`${HP}.1.Rentdetails.AnnualLetableValue`)).toBe(100);
  });

  it('gives a statement property with no rent and type "S" no let-out value', () => {
    const m = mapped({ form26as: { scheduleHP: { propertyDetails: [{ grossRent: 0, typeOfHP: 'S' }] } } });
    expect(m.engine.record.getRawDataByKey(`${HP}.0.IfLetOut`)).toBeNull();
  });

  it('fills the clause (iv) rows answered "YES" at their own index', () => {
    const m = mapped({
      filingStatus: {
        clauseiv7provisio139iDtls: [
          { clauseiv7provisio139iNature: 'NO', clauseiv7provisio139iAmount: 5 },
          { clauseiv7provisio139iNature: 'YES', clauseiv7provisio139iAmount: 30000 },
        ],
      },
    });
    expect(m.get(FS + 'Clauseiv7provisio139iDtls')).toEqual([{}, { Clauseiv7provisio139iNature: '1', Clauseiv7provisio139iAmount: 30000 }]);
  });

  it.each([
    ['9IA', 'tenant', '4IA'],
    ['4Ia', 'tenant', '4Ia'],
    ['4Ia', 'other', '4-IA'],
    ['BA3', 'other', 'LBA3'],
    ['94A', 'other', '94A'],
  ] as const)('section code %s in the %s table becomes %s', (code, table, out) => {
    expect(tdsSectionCode(code, table)).toBe(out);
  });
});

describe('a malformed pre-fill document', () => {
  const bad = structuredClone(PREFILL_SAMPLE) as Record<string, any>;
  bad['personalInfo'].aadhaarCardNo = 'not*base64!';
  bad['bankAccountDtls'] = { addtnlBankDetails: 'HDFC' };
  bad['form26as'].tdsOnSalaries.tdsOnSalary = 'none';
  bad['form26as'].taxPayments.taxPayment = [7, { bsrCode: '0510308', amt: 5000 }];
  bad['personalInfo'].dob = { year: 1985 };
  bad['form24q'].incomeDeductions.salary = 'lots';

  const m = mapped(bad);

  it('names each skipped part once and still maps the rest', () => {
    expect(m.result.skipped).toEqual([
      'bankAccountDtls',
      'personalInfo.aadhaarCardNo',
      'personalInfo.dob',
      'form24q.incomeDeductions.salary',
      'form26as.tdsOnSalaries.tdsOnSalary',
      'form26as.taxPayments.taxPayment.0',
    ]);
    expect(m.get(PI + 'Profile.PAN')).toBe('ABCPK1234F');
    expect(m.get(PI + 'Profile.AadhaarCardNo')).toBe('');
    expect(m.engine.globalVariables.has('PAGAadhaarPrefilled')).toBe(false);
    expect(m.get(BANK)).toEqual([]);
    expect(m.get('Tax_Paid.TDSonSalaries.TDSonSalary')).toEqual([]);
    expect(m.get('Tax_Paid.TaxPayments.TaxPayment')).toEqual([{ BSRCode: '0510308', Amt: 5000 }]);
    expect(m.get(ID.standardDeduction)).toBe(75000);
    expect(m.engine.globalVariables.has('salary_warning1')).toBe(false);
  });

  it('lets all formulas run afterwards', () => {
    expect(() => m.engine.triggerAllFormulae()).not.toThrow();
    expect(m.get(ID.totalTaxesPaid)).toBe(950 + 4800 + 1000 + 5000);
  });

  it.each([
    ['MjM0NTY3ODkwMTI0', '234567890124'],
    ['', ''],
    ['MjM0NTY3ODkwMTI', undefined],
    ['//79', undefined],
    [234567890124, undefined],
  ])('Base64 %j decodes to %j', (text, out) => {
    expect(decodeBase64Text(text)).toBe(out);
  });

  it('survives a document that is not an object at all', () => {
    for (const doc of [null, [], 'text', 42]) {
      const r = mapped(doc);
      expect(r.get(FS + 'OptOutNewTaxRegime')).toBe('N');
    }
  });
});
