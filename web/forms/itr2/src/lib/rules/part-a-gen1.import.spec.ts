// A return carrying Part A General and the tax-credit schedules through
// import and export: values and key order kept, and a code outside a field's
// list reported on that field alone.
import { describe, expect, it } from 'vitest';
import { registerITR2 } from './engine-testing';

const RETURN = {
  PartA_GEN1: {
    PersonalInfo: {
      AssesseeName: { FirstName: 'ASHA', SurNameOrOrgName: 'RAO' },
      PAN: 'ABCPE1234F',
      Address: { ResidenceNo: '12', LocalityOrArea: 'Fort', CityOrTownOrDistrict: 'Bengaluru', StateCode: '15', CountryCode: '91', PinCode: 560001, CountryCodeMobile: 91, MobileNo: 9876543210, EmailAddress: 'asha@example.com' },
      DOB: '1980-05-01',
      Status: 'I',
    },
    FilingStatus: { ReturnFileSec: 11, OptOutNewTaxRegime: 'N', SeventhProvisio139: 'N', ResidentialStatus: 'RES', ItrFilingDueDate: '2026-07-31' },
  },
  ScheduleIT: { TaxPayment: [{ BSRCode: '0510308', DateDep: '2026-06-15', SrlNoOfChaln: 12, Amt: 5000 }], TotalTaxPayments: 5000 },
  ScheduleTDS2: {
    TDSOthThanSalaryDtls: [{ TDSCreditName: 'S', TANOfDeductor: 'MUMA12345B', TaxDeductCreditDtls: { TaxDeductedOwnHands: 700, TaxClaimedOwnHands: 700 }, HeadOfIncome: 'OS', GrossAmount: 7000, AmtCarriedFwd: 0, TDSSection: '94A' }],
    TotalTDSonOthThanSals: 700,
  },
};

const exported = (e: ReturnType<typeof registerITR2>) => (JSON.parse(e.exportReturn()) as { ITR: { ITR2: Record<string, unknown> } }).ITR.ITR2;

describe('ITR-2 Part A General and taxes paid through import and export', () => {
  it('keeps the values and the key order of the parts', () => {
    const e = registerITR2('2026-07-15');
    expect(e.importReturn(JSON.stringify({ ITR: { ITR2: RETURN } }))).toBe('');
    const out = exported(e);
    for (const part of ['PartA_GEN1', 'ScheduleIT', 'ScheduleTDS2'] as const) expect(out[part]).toMatchObject(RETURN[part]);
    const a = out['PartA_GEN1'] as typeof RETURN.PartA_GEN1;
    expect(Object.keys(a.PersonalInfo.Address)).toEqual(Object.keys(RETURN.PartA_GEN1.PersonalInfo.Address));
    expect(Object.keys(a.FilingStatus).filter((k) => k in RETURN.PartA_GEN1.FilingStatus)).toEqual(Object.keys(RETURN.PartA_GEN1.FilingStatus));
  });

  it.each([
    ['a filing section of 15', 'PartA_GEN1.FilingStatus.ReturnFileSec', { FilingStatus: { ...RETURN.PartA_GEN1.FilingStatus, ReturnFileSec: 15 } }],
    ['a regime answer of "X"', 'PartA_GEN1.FilingStatus.OptOutNewTaxRegime', { FilingStatus: { ...RETURN.PartA_GEN1.FilingStatus, OptOutNewTaxRegime: 'X' } }],
    ['a state code of "40"', 'PartA_GEN1.PersonalInfo.Address.StateCode', { PersonalInfo: { ...RETURN.PartA_GEN1.PersonalInfo, Address: { ...RETURN.PartA_GEN1.PersonalInfo.Address, StateCode: '40', PinCode: 999999 } } }],
  ])('reports %s on that field and keeps every other value', (_l, id, change) => {
    const part = { ...RETURN, PartA_GEN1: { ...RETURN.PartA_GEN1, ...change } };
    const e = registerITR2('2026-07-15');
    e.importReturn(JSON.stringify({ ITR: { ITR2: part } }));
    const codeErrors = e.validateJSON().filter((x) => /basic\.4$/.test(x.err));
    expect(codeErrors.map((x) => x.id)).toEqual([id]);
    expect(e.record.getRawDataByKey('PartA_GEN1.PersonalInfo.PAN')).toBe('ABCPE1234F');
    expect(e.record.getRawDataByKey('ScheduleIT.TaxPayment.0.Amt')).toBe(5000);
    expect(e.record.getRawDataByKey('PartA_GEN1.PersonalInfo.Address.CityOrTownOrDistrict')).toBe('Bengaluru');
  });
});
