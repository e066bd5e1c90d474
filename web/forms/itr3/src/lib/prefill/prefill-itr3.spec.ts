import { tdsSectionITR3 } from './prefill-itr3';
import { prefilled } from './prefill-testing';

const FS = 'PartA_GEN1.FilingStatus.';
const AI = 'PartA_GEN2.AuditInfo.';


const DOC = {
  personalInfo: {
    pan: 'ABCPR1234K', dob: '1980-04-15', status: 'I', aadhaarCardNo: btoa('234567890123'),
    assesseeName: { firstName: 'ASHA', surNameOrOrgName: 'RAO' },
    address: { pinCode: 560001, stateCode: '15', countryCode: '91', cityOrTownOrDistrict: 'BENGALURU', phone: { stDcode: 80, phoneNo: 22223333 } },
  },
  filingStatus: { clauseiv7provisio139iDtls: [{ clauseiv7provisio139iNature: 'YES', clauseiv7provisio139iAmount: 30000 }, { clauseiv7provisio139iNature: 'NO', clauseiv7provisio139iAmount: 5 }] },
  assesseeRep: { repPAN: 'ABCPR1234K' },
  form26as: {
    tdsOnOthThanSals: { tdSonOthThanSal: [
      { sectionCode: 'BA1', TDSCreditName: 'S', employerOrDeductorOrCollectDetl: { tan: 'DELA12345B' }, taxDeductCreditDtls: { taxDeductedOwnHands: 500, taxClaimedOwnHands: 500 }, grossAmount: 5000 },
      { sectionCode: '94I', employerOrDeductorOrCollectDetl: { tan: 'DELA12345B' } },
    ] },
    scheduleTDS3Dtls: { tds3Details: [{ sectionCode: '94I', panOfTenant: 'ABCPR1234K' }] },
    scheduleTCS: { tcs: [{ TCSCreditName: 'S', employerOrDeductorOrCollectDetl: { tan: 'DELA12345B' }, amtTCSClaimedThisYear: 700 }] },
    taxPayments: { taxPayment: [{ bsrCode: '0510308', dateDep: '2026-03-15', srlNoOfChaln: 12, amt: 5000 }] },
  },
  lastFiledITR: {
    natOfBus: { NatureOfBusiness: [{ Code: '01001', TradeName1: 'ASHA TEAS' }, { Code: '14001' }] },
    natOfBus44AD: [{ codeAD: '01001', nameOfBusiness: 'TEA SHOP', description: 'Retail' }],
    natOfBus44ADA: [{ codeADA: '16001', nameOfBusiness: 'LAW' }],
    natOfBus44AE: [{ codeAE: '11008', nameOfBusiness: 'HAULAGE' }],
    goodsDtlsUs44AE: [{ regNumberGoodsCarriage: 'KA01X1', ownedLeasedHiredFlag: 'OWN', tonnageCapacity: 15, holdingPeriod: 12, presumptiveIncome: 180000 }],
    AuditInfo: { AgrOfAllAmtsRcvd: 'N', TotalSalesExcOneCr: 'M' },
  },
  form3CD: { NatOfBus: { NatureOfBusiness: [{ Code: '16019_1', Description: 'not copied from this source' }] } },
};

describe('ITR-3 pre-fill', () => {
  it('copies identity, address, filing status and taxes paid, with the decoded Aadhaar and the codes translated', () => {
    const { get, result } = prefilled(DOC);
    expect(result.skipped).toEqual([]);
    expect([get('PartA_GEN1.PersonalInfo.PAN'), get('PartA_GEN1.PersonalInfo.AssesseeName.FirstName'), get('PartA_GEN1.PersonalInfo.AadhaarCardNo')]).toEqual(['ABCPR1234K', 'ASHA', '234567890123']);
    expect([get('PartA_GEN1.PersonalInfo.Address.PinCode'), get('PartA_GEN1.PersonalInfo.Address.Phone.STDcode')]).toEqual([560001, 80]);
    expect(get(`${FS}AsseseeRepFlg`)).toBe('Y');
    expect(get(`${FS}Clauseiv7provisio139iDtls.0.Clauseiv7provisio139iNature`)).toBe('3');
    expect(get(`${FS}Clauseiv7provisio139iDtls.1.Clauseiv7provisio139iAmount`)).toBe(5);
    expect(get(`${FS}Clauseiv7provisio139iDtls.1.Clauseiv7provisio139iNature`)).toBe('');
    const tds2 = 'ScheduleTDS2.TDSOthThanSalaryDtls.';
    expect([get(`${tds2}0.TDSSection`), get(`${tds2}0.TANOfDeductor`), get(`${tds2}0.TaxDeductCreditDtls.TaxClaimedOwnHands`), get(`${tds2}1.TDSSection`)]).toEqual(['4BA1', 'DELA12345B', 500, '']);
    expect(get('ScheduleTDS3.TDS3onOthThanSalDtls.0.TDSSection')).toBe('94I');
    expect([get('ScheduleTCS.TCS.0.TCSCreditOwner'), get('ScheduleTCS.TCS.0.TCSClaimedThisYearDtls.TCSAmtCollOwnHand'), get('ScheduleTCS.TCS.0.TCSCurrFYDtls.TCSAmtCollOwnHand')]).toEqual(['1', 700, 700]);
    expect(get('ScheduleIT.TaxPayment.0.BSRCode')).toBe('0510308');
  });

  it('the presumptive business lists and the goods carriages come from the last return, without the incomes', () => {
    const { get } = prefilled(DOC);
    expect([get('PARTA_PL.NatOfBus44AD.0.CodeAD'), get('PARTA_PL.NatOfBus44AD.0.NameOfBusiness'), get('PARTA_PL.NatOfBus44AD.0.Description')]).toEqual(['01001', 'TEA SHOP', 'Retail']);
    expect([get('PARTA_PL.NatOfBus44ADA.0.CodeADA'), get('PARTA_PL.NatOfBus44AE.0.CodeAE')]).toEqual(['16001', '11008']);
    expect(get('PARTA_PL.GoodsDtlsUs44AE')).toEqual([{ RegNumberGoodsCarriage: 'KA01X1', OwnedLeasedHiredFlag: 'OWN', TonnageCapacity: 15, HoldingPeriod: 12 }]);
  });

  it('business codes of the form 3CD follow those of the last return; audit answers take the form codes', () => {
    const { get } = prefilled(DOC);
    const rows = get('PartA_GEN2.NatOfBus.NatureOfBusiness') as Array<Record<string, unknown>>;
    expect(rows.map((r) => r['Code'])).toEqual(['01001', '14001', '16019_1']);
    expect(rows[2]['Description'] ?? '').toBe('');
    expect([get(`${AI}AgrOFAllAmtsRcvd`), get(`${AI}TotalSalesExcOneCr`), get(`${AI}AgrOFAllPayMade`)]).toEqual(['MoreThan5Per', 'MoreThan10CR', '']);
  });

  it.each([
    ['2026-07-15', undefined, 11],
    ['2026-09-01', undefined, 12],
    ['2026-09-01', 11, 11],
  ])('filed on %s with the document\'s section %s: section %i', (date, section, expected) => {
    const { get } = prefilled(section === undefined ? {} : { filingStatus: { returnFileSec: section } }, date);
    expect(get(`${FS}ReturnFileSec`)).toBe(expected);
  });

  it('no form 3CEB: 92E answered N; a form 3CEB without the answer writes none; no representative: N', () => {
    expect(prefilled({}).get(`${AI}LiableSec92Eflg`)).toBe('N');
    expect(prefilled({}).get(`${FS}AsseseeRepFlg`)).toBe('N');
    expect(prefilled({ form3CEB: { AuditInfo: {} } }).get(`${AI}LiableSec92Eflg`)).toBe('');
  });

  it('a bad part of the document is named and left out; the rest is copied', () => {
    const { get, result } = prefilled({ personalInfo: { pan: 'ABCPR1234K', aadhaarCardNo: '%%%' }, form26as: { taxPayments: { taxPayment: { bsrCode: '1' } } } });
    expect(result.skipped).toEqual(['form26as.taxPayments.taxPayment', 'personalInfo.aadhaarCardNo']);
    expect(get('PartA_GEN1.PersonalInfo.PAN')).toBe('ABCPR1234K');
    expect(get('ScheduleIT.TaxPayment')).toEqual([]);
  });

  it.each([
    ['BA1', 'TDS2', '4BA1'], ['4IA', 'TDS2', '4-IA'], ['4Ia', 'TDS2', '4-IA'], ['9IA', 'TDS2', '4IA'], ['94I', 'TDS2', ''], ['LBL', 'TDS2', ''],
    ['4IA', 'TDS3', '4IA'], ['94I', 'TDS3', '94I'], ['4JA', 'TDS3', '94J-A'], ['XYZ', 'TDS3', 'XYZ'],
  ] as const)('statement section %s in %s: %s', (code, table, out) => {
    expect(tdsSectionITR3(code, table)).toBe(out);
  });
});
