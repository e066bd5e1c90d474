import type { FieldElement } from 'orvane-shared/lib/engine/types';
import { getMapKey } from 'orvane-shared/lib/engine/paths';
import type { FormEngine } from 'orvane-shared/lib/engine/engine';
import { Inputs, pruneUnavailable, registerITR2, wholePassITR2 as computedPass } from './engine-testing';

/** The whole pass, then what a page step hides removed. */
function wholePassITR2(inputs: Inputs): FormEngine {
  const e = computedPass(inputs);
  pruneUnavailable(e);
  return e;
}

const schedules = (e: FormEngine, parts: readonly string[]) =>
  Object.fromEntries(parts.map((p) => [p, structuredClone(e.record.getRawDataByKey(p))]));

const REGIME = 'PartA_GEN1.FilingStatus.OptOutNewTaxRegime';
const OLD = { [REGIME]: 'Y' };
const NEW = { [REGIME]: 'N' };
const ALW = 'ScheduleS.AllwncExemptUs10.AllwncExemptUs10Dtls';
const HRA = 'ScheduleS.Section10_13A';
const P = 'ScheduleHP.PropertyDetails';

const rows171 = (...r: Array<[string, unknown]>) => ({ NatureOfSalary: { OthersIncDtls: r.map(([NatureDesc, OthAmount]) => ({ NatureDesc, OthAmount })) } });
const employer = (name: string, nature: string, salarys: object) => ({ NameOfEmployer: name, NatureOfEmployment: nature, Salarys: salarys });

const TWO_EMPLOYERS = {
  'ScheduleS.Salaries': [employer('Ministry', 'CGOV', rows171(['1', 600000], ['2', 0], ['4', 240000])), employer('Shop', 'OTH', rows171(['7', 10000]))],
  [ALW]: [{ SalNatureDesc: '10(13A)', SalOthAmount: 0 }, { SalNatureDesc: '10(10)', SalOthAmount: 0 }],
  [`${HRA}.Placeofwork`]: '1', [`${HRA}.ActlRentPaid`]: 300000, [`${HRA}.DtlsSalUsSec171`]: 600000, [`${HRA}.Sal40Or50Per`]: 300000,
};
const salaryOf = (net: number) => ({ 'ScheduleS.Salaries': [employer('A', 'OTH', rows171(['1', net]))] });
const selfOccupied = (interest: number) => ({
  IfLetOut: 'S', PropCoOwnedFlg: 'NO',
  Rentdetails: { Section24B: { Section24BDtls: [{ LoanTknFrom: 'B', BankOrInstnName: 'Bank', InterestUs24B: interest }] } },
});
const LET_OUT_HALF = {
  IfLetOut: 'L', PropCoOwnedFlg: 'YES', CoOwners: [{ NameCoOwner: 'Sister', PercentShareProperty: 50 }],
  TenantDetails: [{ NameofTenant: 'Tenant' }], Rentdetails: { AnnualLetableValue: 300000, LocalTaxes: 20000 },
};

/** Whether a leaf of the inputs is no longer stored (its absence made it unavailable). */
function lostInput(e: FormEngine, inputs: Inputs): boolean {
  const leaves = (id: string, v: unknown): string[] =>
    Array.isArray(v) ? v.flatMap((x, i) => leaves(`${id}.${i}`, x))
      : v !== null && typeof v === 'object' ? Object.entries(v).flatMap(([k, x]) => leaves(`${id}.${k}`, x))
        : [id];
  return Object.entries(inputs).some(([id, v]) => leaves(id, v).some((l) => e.record.getRawDataByKey(l) === null));
}

const get = (e: FormEngine, id: string) => e.record.getJsonDataByKey(id);
const elem = (id: string, value: unknown): FieldElement => ({ id, name: id, value: value as string });
const rule = (e: FormEngine, id: string) => e.rules.get(getMapKey(id))!;
const changeError = (e: FormEngine, id: string, value: unknown) => rule(e, id).changeValidation(elem(id, value))[0];

// Each case: its inputs and the figures they must give.
const CASES: Array<[string, Inputs, Record<string, unknown>]> = [
  ['two employers, old regime: the HRA of 10(13A) is 2,40,000', { ...OLD, ...TWO_EMPLOYERS }, {
    [`${HRA}.ActlHRARecv`]: 240000, [`${HRA}.ActlRentPaid10Per`]: 240000, [`${HRA}.EligbleExmpAllwncUs13A`]: 240000,
    [`${ALW}.0.SalOthAmount`]: 240000, 'ScheduleS.Salaries.0.Salarys.GrossSalary': 840000, 'ScheduleS.TotalGrossSalary': 850000,
    'ScheduleS.AllwncExtentExemptUs10': 240000, 'ScheduleS.NetSalary': 610000, 'ScheduleS.DeductionUnderSection16ia': 50000,
    'ScheduleS.TotIncUnderHeadSalaries': 560000,
  }],
  ['two employers, new regime: the HRA row is 0 and its computation gone', { ...NEW, ...TWO_EMPLOYERS }, {
    [`${ALW}.0.SalOthAmount`]: 0, [`${HRA}.EligbleExmpAllwncUs13A`]: null, 'ScheduleS.NetSalary': 850000,
    'ScheduleS.DeductionUnderSection16ia': 75000, 'ScheduleS.ProfessionalTaxUs16iii': 0,
  }],
  ['net salary 40,000, old regime', { ...OLD, ...salaryOf(40000) }, { 'ScheduleS.DeductionUnderSection16ia': 40000, 'ScheduleS.TotIncUnderHeadSalaries': 0 }],
  ['net salary 1,00,000, old regime', { ...OLD, ...salaryOf(100000) }, { 'ScheduleS.DeductionUnderSection16ia': 50000 }],
  ['net salary 1,00,000, new regime', { ...NEW, ...salaryOf(100000) }, { 'ScheduleS.DeductionUnderSection16ia': 75000 }],
  ['ESOP partly sold, still employed', {
    'ScheduleESOP.PanofStartUp': 'AAACB1234C', 'ScheduleESOP.DPIITRegNo': 'DIPP1234',
    'ScheduleESOP.ScheduleESOP2425_Type.TaxDeferredBFEarlierAY': 12000,
    'ScheduleESOP.ScheduleESOP2425_Type.ScheduleESOPEventDtls.SecurityType': 'PS',
    'ScheduleESOP.ScheduleESOP2425_Type.ScheduleESOPEventDtls.CeasedEmployee': 'N',
    'ScheduleESOP.ScheduleESOP2425_Type.ScheduleESOPEventDtls.ScheduleESOPEventDtlsType': [{ Date: '2025-05-01', TaxAttributedAmt: 10000 }, { Date: '2025-06-01', TaxAttributedAmt: 5000 }],
  }, {
    'ScheduleESOP.ScheduleESOP2425_Type.AssessmentYear': '2024-25', 'ScheduleESOP.ScheduleESOP2627_Type.AssessmentYear': '2026-27',
    'ScheduleESOP.ScheduleESOP2425_Type.TaxPayableCurrentAY': 15000, 'ScheduleESOP.ScheduleESOP2425_Type.BalanceTaxCF': 0,
    'ScheduleESOP.ScheduleESOP2425_Type.TotalTaxAttributedAmt24': 15000, 'ScheduleESOP.ScheduleESOP2627_Type.BalanceTaxCF': 0,
  }],
  ['ESOP fully sold', {
    'ScheduleESOP.ScheduleESOP2122_Type.TaxDeferredBFEarlierAY': 9000,
    'ScheduleESOP.ScheduleESOP2122_Type.ScheduleESOPEventDtls.SecurityType': 'FS',
    'ScheduleESOP.ScheduleESOP2122_Type.ScheduleESOPEventDtls.CeasedEmployee': 'N',
    'ScheduleESOP.ScheduleESOP2122_Type.ScheduleESOPEventDtls.ScheduleESOPEventDtlsType': [{ Date: '2025-05-01' }],
  }, {
    'ScheduleESOP.ScheduleESOP2122_Type.ScheduleESOPEventDtls.ScheduleESOPEventDtlsType.0.TaxAttributedAmt': 9000,
    'ScheduleESOP.ScheduleESOP2122_Type.TaxPayableCurrentAY': 9000, 'ScheduleESOP.ScheduleESOP2122_Type.BalanceTaxCF': 0,
  }],
  ['two self-occupied properties, old regime', { ...OLD, [P]: [selfOccupied(150000), selfOccupied(150000)] }, {
    [`${P}.0.Rentdetails.IntOnBorwCap`]: 150000, [`${P}.1.Rentdetails.IntOnBorwCap`]: 50000,
    [`${P}.0.Rentdetails.IncomeOfHP`]: -150000, 'ScheduleHP.TotalIncomeChargeableUnHP': -200000, [`${P}.0.AsseseeShareProperty`]: 100,
  }],
  ['a let-out property with a half share', { ...OLD, [P]: [LET_OUT_HALF] }, {
    [`${P}.0.AsseseeShareProperty`]: 50, [`${P}.0.Rentdetails.BalanceALV`]: 280000, [`${P}.0.Rentdetails.AnnualOfPropOwned`]: 140000,
    [`${P}.0.Rentdetails.ThirtyPercentOfBalance`]: 42000, [`${P}.0.Rentdetails.IncomeOfHP`]: 98000, [`${P}.0.CoOwners.0.CoOwnersSNo`]: 1,
  }],
  ['a self-occupied property, new regime', { ...NEW, [P]: [selfOccupied(150000), LET_OUT_HALF] }, {
    [`${P}.0.Rentdetails.IntOnBorwCap`]: 0, [`${P}.0.Rentdetails.Section24B.TotalInterestUs24B`]: null, [`${P}.0.Rentdetails.IncomeOfHP`]: 0,
    'ScheduleHP.TotalIncomeChargeableUnHP': 98000,
  }],
  ['an employer abroad and a property abroad', {
    ...OLD, 'ScheduleS.Salaries': [{ ...employer('Firm', 'OTH', rows171(['1', 100000])), AddressDetail: { AddrDetail: 'Main St', CityOrTownOrDistrict: 'Boston', StateCode: '99', ZipCode: '02101' } }],
    [P]: [{ ...LET_OUT_HALF, AddressDetailWithZipCode: { AddrDetail: 'High St', CityOrTownOrDistrict: 'London', CountryCode: '2', ZipCode: 'SW1' } }],
  }, {
    'ScheduleS.Salaries.0.AddressDetail.ZipCode': '02101', 'ScheduleS.Salaries.0.AddressDetail.PinCode': null,
    [`${P}.0.AddressDetailWithZipCode.StateCode`]: '99', [`${P}.0.AddressDetailWithZipCode.ZipCode`]: 'SW1',
  }],
];

describe('ITR-2 salary, stock options and house property', () => {
  it.each(CASES)('%s', (_n, inputs, expected) => {
    const e = wholePassITR2(inputs);
    for (const [id, v] of Object.entries(expected)) expect(v === null ? e.record.getRawDataByKey(id) : get(e, id), id).toEqual(v);
  });

  it.each(CASES)('%s: entering any input last gives the same schedules', (_n, inputs) => {
    const parts = ['ScheduleS', 'ScheduleESOP', 'ScheduleHP'];
    const want = schedules(wholePassITR2(inputs), parts);
    for (const id of Object.keys(inputs)) {
      const rest = { ...inputs };
      delete rest[id];
      const e = wholePassITR2(rest);
      // An input its absence made unavailable is gone (pruned): no such comparison.
      if (lostInput(e, rest)) continue;
      e.change(id, structuredClone(inputs[id]));
      pruneUnavailable(e);
      expect(schedules(e, parts), `entering ${id} last`).toEqual(want);
    }
  });

  it('offers the HRA code only in the old regime and each compensation code once', () => {
    const old = wholePassITR2({ ...OLD, ...TWO_EMPLOYERS });
    const open = (e: FormEngine, row: number) => rule(e, `${ALW}.${row}.SalNatureDesc`).EnumCondition(elem(`${ALW}.${row}.SalNatureDesc`, '')) as string[];
    expect(open(old, 1)).not.toContain('10(13A)');
    expect(open(old, 0)).toContain('10(13A)');
    expect(open(old, 0)).toContain('EIC');
    const neu = wholePassITR2({ ...NEW, ...TWO_EMPLOYERS });
    expect(open(neu, 0)).not.toContain('10(13A)');
  });

  it('refuses professional tax of 6,000 and entertainment allowance beyond its limit', () => {
    const e = wholePassITR2({ ...OLD, ...TWO_EMPLOYERS });
    expect(changeError(e, 'ScheduleS.ProfessionalTaxUs16iii', 6000)).not.toBe('');
    expect(changeError(e, 'ScheduleS.ProfessionalTaxUs16iii', 5000)).toBe('');
    expect(changeError(e, 'ScheduleS.EntertainmntalwncUs16ii', 5000)).toBe('');
  });

  it.each([
    ['10(10AA)', 2500001, 1], ['10(13A)', 0, 0], ['10(5)', 1, 8], ['10(10C)', 500001, 9], ['10(10CC)', 1, 10],
    ['10(10)', 1, 4], ['10(14)(i)', 10001, 11], ['10(14)(i)', 10000, 0],
  ])('allowance %s of %i gives message %i', (code, amount, k) => {
    const e = wholePassITR2({ ...NEW, 'ScheduleS.Salaries': [employer('Shop', 'OTH', rows171(['1', 600000], ['7', 10000]))], [ALW]: [{ SalNatureDesc: code, SalOthAmount: 0 }] });
    const got = changeError(e, `${ALW}.0.SalOthAmount`, amount);
    expect(got).toBe(k === 0 ? '' : `form.errors.schedules_allwncexemptus10_allwncexemptus10dtls_salothamount.validation.${k - 1}`);
  });

  it('refuses HRA inputs beyond basic plus DA and half of it, and no rent', () => {
    const e = wholePassITR2({ ...OLD, ...TWO_EMPLOYERS });
    expect(changeError(e, `${HRA}.ActlRentPaid`, 0)).not.toBe('');
    expect(changeError(e, `${HRA}.DtlsSalUsSec171`, 600001)).not.toBe('');
    expect(changeError(e, `${HRA}.Sal40Or50Per`, 300001)).not.toBe('');
    expect(changeError(e, `${HRA}.Sal40Or50Per`, 300000)).toBe('');
  });

  it.each([
    ['1999-03-31', true],
    ['1998-06-01', false],
  ])('Agnipath nature 17 for one born %s with a central government employer: %s', (dob, ok) => {
    const e = wholePassITR2({ 'PartA_GEN1.PersonalInfo.DOB': dob, 'ScheduleS.Salaries': [employer('Army', 'CGOV', rows171(['1', 100000]))] });
    const id = 'ScheduleS.Salaries.0.Salarys.NatureOfSalary.OthersIncDtls.0.NatureDesc';
    expect((rule(e, id).EnumCondition(elem(id, '1')) as string[]).includes('17')).toBe(ok);
    expect(changeError(e, id, '17') === '').toBe(ok);
  });

  it('refuses attributed tax beyond what was brought forward on save', () => {
    const [, inputs] = CASES.find(([n]) => n.startsWith('ESOP partly'))!;
    const e = wholePassITR2(inputs);
    const id = 'ScheduleESOP.ScheduleESOP2425_Type.ScheduleESOPEventDtls.ScheduleESOPEventDtlsType.0.TaxAttributedAmt';
    expect(rule(e, id).saveValidation(elem(id, 10000))).not.toBe('');
    e.change('ScheduleESOP.ScheduleESOP2425_Type.TaxDeferredBFEarlierAY', 15000);
    expect(rule(e, id).saveValidation(elem(id, 10000))).toBe('');
  });

  it('refuses a third self-occupied property and checks rent lines', () => {
    const e = wholePassITR2({ ...OLD, [P]: [selfOccupied(1), selfOccupied(1), LET_OUT_HALF] });
    expect(changeError(e, `${P}.2.IfLetOut`, 'S')).not.toBe('');
    expect(changeError(e, `${P}.1.IfLetOut`, 'S')).toBe('');
    expect(changeError(e, `${P}.2.Rentdetails.AnnualLetableValue`, 0)).not.toBe('');
    expect(changeError(e, `${P}.2.Rentdetails.RentNotRealized`, 300001)).not.toBe('');
  });

  it('checks co-owners and tenants on save', () => {
    const e = wholePassITR2({ ...OLD, [P]: [{ ...LET_OUT_HALF, CoOwners: [{ PercentShareProperty: 50 }], TenantDetails: [{}] }] });
    expect(rule(e, `${P}.0.CoOwners`).saveValidation(elem(`${P}.0.CoOwners`, ''))).not.toBe('');
    expect(rule(e, `${P}.0.TenantDetails`).saveValidation(elem(`${P}.0.TenantDetails`, ''))).not.toBe('');
  });

  it('never stores NaN for a text typed into a break-up amount, nor loses the row', () => {
    const e = wholePassITR2({ ...OLD, 'ScheduleS.Salaries': [employer('A', 'OTH', rows171(['1', 100000], ['7', 'abc']))] });
    const id = 'ScheduleS.Salaries.0.Salarys.NatureOfSalary.OthersIncDtls.1.OthAmount';
    expect(changeError(e, id, 'abc')).not.toBe('');
    expect(get(e, 'ScheduleS.Salaries.0.Salarys.Salary')).toBe(100000);
    expect(get(e, 'ScheduleS.Salaries.0.NameOfEmployer')).toBe('A');
    expect(get(e, 'ScheduleS.Salaries.0.Salarys.NatureOfSalary.OthersIncDtls.1.NatureDesc')).toBe('7');
  });

  it('gives an allowance back in the old regime after a trip through the new one', () => {
    const e = wholePassITR2({ ...OLD, ...salaryOf(600000), [ALW]: [{ SalNatureDesc: '10(5)', SalOthAmount: 0 }] });
    const id = `${ALW}.0.SalOthAmount`;
    e.change(id, 20000);
    rule(e, id).saveValidation(elem(id, 20000));
    e.change(REGIME, 'N');
    expect(get(e, id)).toBe(0);
    e.change(REGIME, 'Y');
    expect(get(e, id)).toBe(20000);
  });

  it('leaves a self-occupied property\'s loan details out of the new regime\'s return', () => {
    const exported = (inputs: Inputs) => JSON.parse(wholePassITR2(inputs).exportReturn()).ITR.ITR2.ScheduleHP.PropertyDetails[0];
    expect(exported({ ...NEW, [P]: [selfOccupied(150000)] }).Rentdetails?.Section24B).toBeUndefined();
    expect(exported({ ...OLD, [P]: [selfOccupied(150000)] }).Rentdetails.Section24B.Section24BDtls[0].InterestUs24B).toBe(150000);
  });

  it('a 24(b) loan that names only its lender is listed by the internal validation for each cell it leaves out', () => {
    const e = computedPass({ ...OLD, [P]: [selfOccupied(150000)] });
    const loan = `${P}.0.Rentdetails.Section24B.Section24BDtls.0`;
    e.modifyInternalJSON();
    const listed = e.validateJSON().filter((x) => x.id.startsWith(`${loan}.`)).map((x) => x.id.slice(loan.length + 1));
    expect(listed.sort()).toEqual(['DateofLoan', 'LoanAccNoOfBankOrInstnRefNo', 'TotalLoanAmt']);
    // The loan outstanding may be 0: it is written so, never asked for.
    expect(e.record.getRawDataByKey(`${loan}.LoanOutstndngAmt`)).toBe(0);
  });

  it('keeps both schedules, ifLetOut included, in their key order through export and import', () => {
    const e = wholePassITR2({ ...OLD, ...TWO_EMPLOYERS, [P]: [LET_OUT_HALF] });
    const out = JSON.parse(e.exportReturn()).ITR.ITR2;
    expect(out.ScheduleHP.PropertyDetails[0].ifLetOut).toBe('L');
    const again = registerITR2('2026-07-15');
    expect(again.importReturn(e.exportReturn())).toBe('');
    const back = JSON.parse(again.exportReturn()).ITR.ITR2;
    for (const part of ['ScheduleS', 'ScheduleHP']) {
      expect(back[part]).toEqual(out[part]);
      expect(JSON.stringify(back[part])).toBe(JSON.stringify(out[part]));
    }
  });
});
