// The pre-fill mapping of ITR-4 through the real engine and field table.
import { describe, expect, it } from 'vitest';
import { getAnyDataByKey } from 'orvane-shared/lib/engine/record';
import { recordingTarget } from 'orvane-shared/lib/form-kit/prefill-testing';
import { registerITR4 } from '../rules/engine-testing';
import { importPrefillITR4 } from './prefill-itr4';
import { PREFILL_SAMPLE_ITR4 } from './testing/prefill-sample';

const PI = 'Personal_Information.';
const FS = PI + 'FilingStatus.';
const SP = FS + 'SeventhProvisio139Details.';
const HP = 'Gross_Total_Income.Income_From_HP.PropertyDetails';
const OS = 'Gross_Total_Income.Income_From_OS.OthersIncDtlsOthSrc';
const BANK = PI + 'Bank_Details.BankAccountDtls.AddtnlBankDetails';
const TDS1 = 'Tax_Paid.TDSonOthThanSals.TDSonOthThanSalDtls';
const TDS3 = 'Tax_Paid.ScheduleTDS3Dtls.TDS3Details';

function mapped(doc: unknown, systemDate = '2026-07-20') {
  const engine = registerITR4(systemDate);
  engine.newReturn();
  engine.prefillJSON = structuredClone(doc) as never;
  const { target, unknownIds } = recordingTarget(engine);
  const result = importPrefillITR4(target);
  const get = (id: string) => engine.record.getJsonDataByKey(id);
  const rowCount = (id: string) => {
    const v = get(id);
    return Array.isArray(v) ? v.length : 0;
  };
  /** What the row itself holds, without the defaults the record reads give an unwritten field. */
  const raw = (id: string) => {
    const parts = id.split('.');
    const n = parts.findIndex((p) => /^\d+$/.test(p));
    const table = get(parts.slice(0, n).join('.'));
    const row = Array.isArray(table) ? table[Number(parts[n])] : undefined;
    return row === undefined ? undefined : getAnyDataByKey(parts.slice(n + 1).join('.'), row);
  };
  return { engine, result, unknownIds, get, raw, rowCount };
}

const withDoc = (patch: Record<string, unknown>) => ({ ...structuredClone(PREFILL_SAMPLE_ITR4), ...patch });
const sample = structuredClone(PREFILL_SAMPLE_ITR4) as Record<string, any>;

describe('ITR-4 pre-fill mapping of the sample document', () => {
  const { engine, result, unknownIds, get, raw, rowCount } = mapped(PREFILL_SAMPLE_ITR4);

  it('writes only ids of the field table and skips nothing', () => {
    expect(unknownIds).toEqual([]);
    expect(result.skipped).toEqual([]);
  });

  it.each([
    ['the decoded Aadhaar number', PI + 'Profile.AadhaarCardNo', '345678901234'],
    ['the due date', FS + 'ItrFilingDueDate', '2026-08-31'],
    ['139(1) before the due date', FS + 'ReturnFileSec', 11],
    ['no representative', FS + 'AsseseeRepFlg', 'N'],
    ['the phone', PI + 'Contact.ContactDetails.Phone.STDcode', 40],
    ['a payment without a challan', 'Tax_Paid.ScheduleIT.TaxPayment.0.SrlNoOfChaln', undefined],
    ['the second payment\'s challan', 'Tax_Paid.ScheduleIT.TaxPayment.1.SrlNoOfChaln', 21345],
    ['TCS collected as claimed', 'Tax_Paid.ScheduleTCS.TCS.0.TotalTCS', 700],
    ['TCS claimed', 'Tax_Paid.ScheduleTCS.TCS.0.AmtTCSClaimedThisYear', 700],
    ['TCS on the statement', 'Tax_Paid.ScheduleTCS.TCS.0.Amtfrom26AS', 1000],
    ['"9IA" in TDS2(i)', TDS1 + '.0.TDSSection', '4IA'],
    ['"4IA" in TDS2(i)', TDS1 + '.1.TDSSection', '4-IA'],
    ['"BA1" in TDS2(i)', TDS1 + '.2.TDSSection', '4BA1'],
    ['"193" in TDS2(i)', TDS1 + '.3.TDSSection', '193'],
    ['"9IA" in TDS2(ii)', TDS3 + '.0.TDSSection', '4IA'],
    ['"4IA" in TDS2(ii)', TDS3 + '.1.TDSSection', '4IA'],
    ['"BA1" in TDS2(ii)', TDS3 + '.2.TDSSection', '4BA1'],
    ['"193" in TDS2(ii)', TDS3 + '.3.TDSSection', '193'],
    ['head "NA" kept in TDS2(i)', TDS1 + '.0.Grp8.HeadOfIncome', 'NA'],
    ['head "NA" emptied in TDS2(ii)', TDS3 + '.0.Grp12.HeadOfIncome', ''],
    ['12345.67 as an integer', TDS1 + '.0.Grp8.GrossAmount', 12345],
    ['statement dividend up to 15 June', OS + '.1.DividendInc.DateRange.Upto15Of6', 5000],
    ['statement dividend, last period', OS + '.1.DividendInc.DateRange.Up16Of3To31Of3', 0],
    ['the second list\'s dividend follows', OS + '.2.Grp3.OthSrcOthAmount', 700],
    ['and has no period split', OS + '.2.DividendInc', undefined],
    ['the last filed property first', HP + '.0.CoOwners.0.NameCoOwner', 'Lata Rao'],
    ['its loan', HP + '.0.Rentdetails.ScheduleUs24B.ScheduleUs24BDtls.0.TotalLoanAmt', 2500000],
    ['then the first statement property, let out by its rent', HP + '.1.IfLetOut', 'L'],
    ['with its rent', HP + '.1.Rentdetails.AnnualLetableValue', 120000],
    ['clause (iv) "YES"', SP + 'Clauseiv7provisio139iDtls.0.Clauseiv7provisio139iNature', '1'],
    ['clause (iv) "NO"', SP + 'Clauseiv7provisio139iDtls.1.Clauseiv7provisio139iNature', undefined],
    ['clause (iv) "YES" again', SP + 'Clauseiv7provisio139iDtls.2.Clauseiv7provisio139iNature', '1'],
    ['the electricity flag from the yes/no answer', SP + 'IncrExpAggAmt1LkElctrctyPrYrFlg', 'N'],
    ['the amount in its own field', SP + 'AmtSeventhProvisio139i', 60000],
    ['the donee\'s category', 'Total_Deductions.ScheduleVIA.Sec80G.Schedule80GAllinOne.DoneeWithPan.0.DonationType_Dummy1', '50Y'],
    ['the donee\'s ARN', 'Total_Deductions.ScheduleVIA.Sec80G.Schedule80GAllinOne.DoneeWithPan.0.ArnNbr', 'AAATH1234QE20214'],
    ['relief u/s 89', 'Total_Tax_Liability.Computatin_of_Tax.Section89', 3200],
    ['the 44ADA receipts', 'Gross_Total_Income.Income_From_BP.P44ADAObject.PersumptiveInc44ADA.GrsReceipt', 1200000],
    ['the vehicle', 'Gross_Total_Income.Income_From_BP.P44AEObject.GoodsDtlsUs44AE.0.RegNumberGoodsCarriage', 'TS09AB1234'],
    ['the GSTIN', 'Disclosure_Exempt_Income.TurnoverGrsRcptForGSTINObj.TurnoverGrsRcptForGSTIN.0.GSTINNo', '36ABCPR1234K1Z5'],
    ['the verifier', 'Verification.Declaration.AssesseeVerName', 'Ravi K Rao'],
  ])('%s', (_what, id, value) => {
    expect(/\.\d+\./.test(id) ? raw(id) : get(id)).toEqual(value);
  });

  it('gives two property rows, and bank entries of one, two and one as rows 0 to 3 in order', () => {
    expect(rowCount(HP)).toBe(2);
    expect([0, 1, 2, 3].map((i) => get(`${BANK}.${i}.BankAccountNo`))).toEqual(['50100123456789', '30012345678', '000401234567', '917010012345678']);
    expect(rowCount(BANK)).toBe(4);
  });

  it('leaves the working values the later rules read', () => {
    const g = engine.globalVariables;
    expect([g.get('salary_warning1'), g.get('salary_warning4'), g.get('10(5)'), g.get('Sec80C'), g.get('Sec80DDB'), g.get('PAGAadhaarPrefilled')]).toEqual([
      450000, 75000, 18000, 150000, 40000, true,
    ]);
    // Stored even without a value in the document.
    expect(g.has('salary_warning5') && g.has('Sec80CCD2')).toBe(true);
  });
});

describe('ITR-4 pre-fill cases', () => {
  it('maps a document with only personal information: profile, contact and the fixed filing values, no rows', () => {
    const { get, result, engine } = mapped({ personalInfo: { ...sample['personalInfo'], aadhaarCardNo: undefined } }, '2026-09-01');
    expect(result.skipped).toEqual([]);
    expect([get(PI + 'Profile.AadhaarCardNo'), get(FS + 'AsseseeRepFlg'), get(FS + 'ItrFilingDueDate'), get(FS + 'ReturnFileSec')]).toEqual(['', 'N', '2026-08-31', 12]);
    expect(get(PI + 'Contact.Address.AddressDetails.CityOrTownOrDistrict')).toBe('Hyderabad');
    expect([get(HP), get(BANK), get('Tax_Paid.ScheduleIT.TaxPayment')].map((v) => (Array.isArray(v) ? v.length : 0))).toEqual([0, 0, 0]);
    expect(engine.globalVariables.has('PAGAadhaarPrefilled')).toBe(false);
  });

  it.each([
    ['a revised return is copied', 17, 17],
    ['an updated return is not taken over: the date decides', 21, 11],
  ])('return section: %s', (_what, given, expected) => {
    expect(mapped(withDoc({ filingStatus: { returnFileSec: given } })).get(FS + 'ReturnFileSec')).toBe(expected);
  });

  it.each([
    ['one last filed and two on the statement', 1, 2, ['last0', 'st0']],
    ['two last filed and three on the statement', 2, 3, ['last0', 'last1']],
    ['three last filed', 3, 0, ['last0', 'last1']],
  ])('properties: %s', (_what, nLast, nStatement, expected) => {
    const last = Array.from({ length: nLast }, (_, i) => ({ ifLetOut: 'S', addressDetailWithZipCode: { addrDetail: `last${i}` } }));
    const statement = Array.from({ length: nStatement }, (_, i) => ({ grossRent: 1000, tenantDetails: [{ nameOfTenant: `st${i}` }] }));
    const { raw, rowCount } = mapped({ lastFiledITR: { scheduleHP: { propertyDetails: last } }, form26as: { scheduleHP: { propertyDetails: statement } } });
    expect(rowCount(HP)).toBe(expected.length);
    expect(expected.map((_, i) => raw(`${HP}.${i}.AddressDetailWithZipCode.AddrDetail`) ?? raw(`${HP}.${i}.TenantDetails.0.NameofTenant`))).toEqual(expected);
  });

  it('a statement property with rent 0 and type "S" after one with rent 120,000 is not let out by its own values; the last filed type replaces both', () => {
    const statement = { form26as: { scheduleHP: { propertyDetails: [{ grossRent: 120000 }, { grossRent: 0, typeOfHP: 'S' }] } } };
    const own = mapped(statement);
    expect([own.raw(`${HP}.0.IfLetOut`), own.raw(`${HP}.1.IfLetOut`)]).toEqual(['L', undefined]);
    const typed = mapped({ ...statement, lastFiledITR: { typeOfHP: 'D' } });
    expect([typed.get(`${HP}.0.IfLetOut`), typed.get(`${HP}.1.IfLetOut`)]).toEqual(['D', 'D']);
  });

  it('does not list a last filed account a second time when the current list holds it', () => {
    const doc = withDoc({});
    (doc as any).lastFiledITR.bankAccountDtls = [{ addtnlBankDetails: [{ ...(doc as any).bankAccountDtls[1].addtnlBankDetails[0] }, { ifsccode: 'UTIB0000789', bankAccountNo: '1' }] }];
    const { get, rowCount, result } = mapped(doc);
    expect(rowCount(BANK)).toBe(4);
    expect(get(`${BANK}.3.BankAccountNo`)).toBe('1');
    // A repeated account is no fault of the document: nothing is named as left out.
    expect(result.skipped).toEqual([]);
  });

  it.each([
    ['an amount in the electricity flag', { AmtSeventhProvisio139i: 60000 }, 'N', ['AmtSeventhProvisio139i']],
    ['a yes in the top-level answer', { AmtSeventhProvisio139i: 'Y' }, 'Y', []],
  ])('seventh proviso: %s', (_what, patch, flag, skipped) => {
    const { get, result } = mapped(withDoc(patch));
    expect(get(SP + 'IncrExpAggAmt1LkElctrctyPrYrFlg')).toBe(flag);
    expect(result.skipped).toEqual(skipped);
  });

  it.each([
    ['not Base64', '@@not-base64@@'],
    ['not twelve digits', btoa('12345')],
  ])('an Aadhaar number %s is skipped and does not lock the profile', (_what, raw) => {
    const { get, result, engine } = mapped(withDoc({ personalInfo: { ...sample['personalInfo'], aadhaarCardNo: raw } }));
    expect(get(PI + 'Profile.AadhaarCardNo')).toBe('');
    expect(engine.globalVariables.has('PAGAadhaarPrefilled')).toBe(false);
    expect(result.skipped).toEqual(['personalInfo.aadhaarCardNo']);
    expect(get(PI + 'Profile.PAN')).toBe('ABCPR1234K');
  });

  it('skips a list that is not a list and text where an integer belongs, and maps the rest', () => {
    const doc = withDoc({});
    (doc as any).form26as.taxPayments.taxPayment = { amt: 5 };
    (doc as any).form26as.tdsOnSalaries.tdsOnSalary[0].totalTDSSal = 'nine thousand';
    const { get, raw, result, rowCount } = mapped(doc);
    expect(result.skipped).toEqual(['form26as.taxPayments.taxPayment', 'form26as.tdsOnSalaries.tdsOnSalary.0.totalTDSSal']);
    expect(rowCount('Tax_Paid.ScheduleIT.TaxPayment')).toBe(0);
    expect(raw('Tax_Paid.TDSonSalaries.TDSonSalary.0.TotalTDSSal')).toBeUndefined();
    expect(get('Tax_Paid.TDSonSalaries.TDSonSalary.0.IncChrgSal')).toBe(450000);
    expect(get('Verification.Declaration.AssesseeVerName')).toBe('Ravi K Rao');
  });

  it('after every formula has run, the pre-filled figures stand and the totals are computed', () => {
    const { engine, get } = mapped(PREFILL_SAMPLE_ITR4);
    engine.record.setJsonDataByKey(PI + 'Status', 'I');
    engine.triggerAllFormulae();
    expect(get('Tax_Paid.ScheduleTCS.TCS.0.TotalTCS')).toBe(700);
    expect(get(PI + 'Profile.AadhaarCardNo')).toBe('345678901234');
  });
});
