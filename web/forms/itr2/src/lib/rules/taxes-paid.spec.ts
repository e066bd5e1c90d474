// The tax-credit schedules, the taxes-paid page, the verification and the
// preparer through the registered ITR-2 rules.
import { describe, expect, it } from 'vitest';
import { takeNotices } from 'orvane-shared/lib/form-kit/rule-kit';
import { APPROACH, TDS2_SMART } from './taxes-paid.rules';
import { IT, TCS, TDS1, TDS2, TDS3, TT } from './taxes-paid.texts';
import { elem, onChange, onSave, pruneUnavailable, registerITR2, ruleOf, wholePassITR2, type Inputs } from './engine-testing';

const D = 'TaxDeductCreditDtls.';
const SEC = 'PartA_GEN1.FilingStatus.ReturnFileSec';
const ind = (o: Inputs = {}): Inputs => ({ 'PartA_GEN1.PersonalInfo.Status': 'I', 'PartA_GEN1.PersonalInfo.PAN': 'ABCPE1234F', ...o });
const tds2 = (row: Inputs) => ind({ [TDS2]: [{ TDSCreditName: 'S', ...row }] });
const tds3 = (row: Inputs) => ind({ [TDS3]: [{ TDSCreditName: 'S', ...row }] });
const tcs = (row: Inputs) => ind({ [TCS]: [{ TCSCreditOwner: '1', ...row }] });
const cell = (t: string, c: string) => `${t}.0.${c}`;

type Mode = 'change' | 'save';
// label, inputs, field id, value, mode, error text, warning text
// Schedule S computes its gross salary from the employers' break-up rows.
const GROSS_SALARY_1000 = { 'ScheduleS.Salaries': [{ Salarys: { NatureOfSalary: { OthersIncDtls: [{ NatureDesc: '1', OthAmount: 1000 }] } } }] };

const CHECKS: Array<[string, Inputs, string, unknown, Mode, string, string]> = [
  ['TDS2 b/f 5000 claimed 6000', tds2({ BroughtFwdTDSAmt: 5000 }), cell(TDS2, `${D}TaxClaimedOwnHands`), 6000, 'save', TT.col9Tds2, ''],
  ['TDS2 b/f 5000 claimed 5000', tds2({ BroughtFwdTDSAmt: 5000 }), cell(TDS2, `${D}TaxClaimedOwnHands`), 5000, 'save', '', ''],
  ['TDS3 claimed above what is there', tds3({ TaxDeductCreditDtls: { TaxDeductedOwnHands: 100 } }), cell(TDS3, `${D}TaxClaimedOwnHands`), 101, 'save', TT.col9Tds3, ''],
  ['TDS2 salary section', tds2({}), cell(TDS2, 'TDSSection'), '92A', 'change', TT.salarySection, ''],
  ['TDS3 section not of ITR-2', tds3({}), cell(TDS3, 'TDSSection'), '94R', 'change', '', TT.notInItr2],
  ['TDS2 other-person TDS beside a b/f amount', tds2({ TDSCreditName: 'O', BroughtFwdTDSAmt: 10 }), cell(TDS2, `${D}TaxDeductedTDS`), 5, 'change', TT.bfTds2, ''],
  ['TDS3 other-person income beside a b/f amount', tds3({ TDSCreditName: 'O', BroughtFwdTDSAmt: 10 }), cell(TDS3, `${D}TaxDeductedIncome`), 5, 'change', TT.bfIncome3, ''],
  ['TDS2 other person with the own PAN', tds2({ TDSCreditName: 'O' }), cell(TDS2, 'PANofOtherPerson'), 'ABCPE1234F', 'change', TT.otherPan, ''],
  ['TDS3 buyer PAN of the other person', tds3({ TDSCreditName: 'O', PANofOtherPerson: 'AAAPB1234C' }), cell(TDS3, 'PANOfBuyerTenant'), 'AAAPB1234C', 'change', TT.buyerPan, ''],
  ['TDS2 head without a claim', tds2({}), cell(TDS2, 'HeadOfIncome'), 'OS', 'change', TT.headWithoutClaim, ''],
  ['TDS2 gross amount without a claim', tds2({}), cell(TDS2, 'GrossAmount'), 100, 'change', TT.grossWithoutClaim, ''],
  ['TDS1 tax above the salary', ind({ [TDS1]: [{ IncChrgSal: 1000 }] }), cell(TDS1, 'TotalTDSSal'), 1001, 'change', TT.tdsAboveSalary, ''],
  ['TDS1 salary above the gross salary', ind({ ...GROSS_SALARY_1000, [TDS1]: [{}] }), cell(TDS1, 'IncChrgSal'), 1001, 'change', '', TT.salaryWarn],
  ['TDS1 salary within gross salary and 10(13) exemptions', ind({ ...GROSS_SALARY_1000, 'ScheduleEI.OthersInc.OthersIncDtls': [{ SubCategory: '10(13)', OthAmount: 500 }], [TDS1]: [{}] }), cell(TDS1, 'IncChrgSal'), 1500, 'change', '', ''],
  ['TDS1 table above the gross salary', ind({ ...GROSS_SALARY_1000, [TDS1]: [{ IncChrgSal: 600 }, { IncChrgSal: 600 }] }), TDS1, '', 'save', TT.salarySave, ''],
  ['TDS1 TAN of no employer', ind({ 'ScheduleS.Salaries': [{ TANofEmployer: 'DELA12345B' }], [TDS1]: [{}] }), cell(TDS1, 'EmployerOrDeductorOrCollectDetl.TAN'), 'MUMA12345B', 'change', '', TT.employerTan],
  ['TDS1 TAN of an employer', ind({ 'ScheduleS.Salaries': [{ TANofEmployer: 'DELA12345B' }], [TDS1]: [{}] }), cell(TDS1, 'EmployerOrDeductorOrCollectDetl.TAN'), 'DELA12345B', 'change', '', ''],
  ['TCS claimed above b/f and collected', tcs({ TCSCurrFYDtls: { TCSAmtCollOwnHand: 100 } }), cell(TCS, 'TCSClaimedThisYearDtls.TCSAmtCollOwnHand'), 101, 'save', TT.tcsClaim, ''],
  ['TCS other person with the own PAN', tcs({ TCSCreditOwner: '2' }), cell(TCS, 'PANOfSpouseOrOthrPrsn'), 'ABCPE1234F', 'change', TT.otherPan, ''],
  // Schedule IT, with the system date after every payment date.
  ['payment on 2025-03-31', ind({ [IT]: [{}] }), cell(IT, 'DateDep'), '2025-03-31', 'change', TT.depositEarly, ''],
  ['payment on 2026-12-31 under 139(8A)', ind({ [SEC]: 21, [IT]: [{}] }), cell(IT, 'DateDep'), '2026-12-31', 'change', '', ''],
  ['payment on 2027-01-01 under 139(8A)', ind({ [SEC]: 21, [IT]: [{}] }), cell(IT, 'DateDep'), '2027-01-01', 'change', TT.deposit8A, ''],
  ['payment after the system date', ind({ [IT]: [{}] }), cell(IT, 'DateDep'), '2027-02-02', 'change', TT.depositLate, ''],
  // Verification.
  ['representative choosing "Self"', ind({ 'PartA_GEN1.FilingStatus.AsseseeRepFlg': 'Y' }), 'Verification.Capacity', 'S', 'change', TT.capacityRep, ''],
  ['representative choosing "Representative"', ind({ 'PartA_GEN1.FilingStatus.AsseseeRepFlg': 'Y' }), 'Verification.Capacity', 'R', 'change', '', ''],
  ['individual choosing "Karta"', ind({ 'PartA_GEN1.FilingStatus.AsseseeRepFlg': 'N' }), 'Verification.Capacity', 'K', 'change', TT.capacitySelf, ''],
  ['HUF choosing "Self"', { 'PartA_GEN1.PersonalInfo.Status': 'H' }, 'Verification.Capacity', 'S', 'change', TT.capacityHuf, ''],
  ['verifier PAN of 9 characters', ind(), 'Verification.Declaration.AssesseeVerPAN', 'ABCPE1234', 'change', TT.verPan, ''],
  ['place of 51 characters', ind(), 'Verification.Place', 'x'.repeat(51), 'change', TT.place, ''],
];

describe('ITR-2 taxes paid and verification checks', () => {
  it.each(CHECKS)('%s', (_label, inputs, id, value, mode, error, warning) => {
    const e = wholePassITR2(inputs, '2027-02-01');
    if (mode === 'change') expect(onChange(e, id, value)).toEqual([error, warning]);
    else expect(onSave(e, id, value === '' ? undefined : value)).toBe(error);
  });
});

describe('ITR-2 TDS, TCS and tax payments: derived values', () => {
  it('carries forward b/f plus deducted less claimed: TDS2 floors at 0, TDS3 does not', () => {
    const row = { TDSCreditName: 'S', TaxDeductCreditDtls: { TaxDeductedOwnHands: 1000, TaxClaimedTDS: 3000 } };
    const e = wholePassITR2(ind({ [TDS2]: [row], [TDS3]: [row] }));
    expect(e.record.getRawDataByKey(cell(TDS3, 'AmtCarriedFwd'))).toBe(-2000);
    expect(e.record.getRawDataByKey(cell(TDS2, 'AmtCarriedFwd'))).toBe(0);
    const bf = wholePassITR2(tds2({ BroughtFwdTDSAmt: 5000, TaxDeductCreditDtls: { TaxClaimedOwnHands: 5000 } }));
    expect(bf.record.getRawDataByKey(cell(TDS2, 'AmtCarriedFwd'))).toBe(0);
    expect(bf.record.getRawDataByKey('ScheduleTDS2.TotalTDSonOthThanSals')).toBe(5000);
  });

  it('keeps a row either brought forward or of the current year', () => {
    const e = wholePassITR2(tds2({ BroughtFwdTDSAmt: 500, TaxDeductCreditDtls: { TaxDeductedOwnHands: 300 } }));
    expect(e.record.getRawDataByKey(cell(TDS2, `${D}TaxDeductedOwnHands`))).toBe(0);
    const own = cell(TDS2, `${D}TaxDeductedOwnHands`);
    expect(ruleOf(e, own).isEditable(elem(own))).toBe(false);
    const cur = wholePassITR2(tds2({ TaxDeductCreditDtls: { TaxDeductedOwnHands: 300 } }));
    expect(ruleOf(cur, cell(TDS2, 'BroughtFwdTDSAmt')).isEditable(elem(cell(TDS2, 'BroughtFwdTDSAmt')))).toBe(false);
    const t = wholePassITR2(tcs({ DeductedYr: 2023, TCSCurrFYDtls: { TCSAmtCollOwnHand: 10 } }));
    expect(t.record.getRawDataByKey(cell(TCS, 'TCSCurrFYDtls.TCSAmtCollOwnHand'))).toBe(0);
  });

  it('opens the TDS notice for a claim of another person\'s credit, and the TCS notice likewise', () => {
    const e = wholePassITR2(tds2({ TDSCreditName: 'O', TaxDeductCreditDtls: { TaxDeductedTDS: 2000 } }));
    expect(onSave(e, cell(TDS2, `${D}TaxClaimedOwnHands`), 2000)).toBe('');
    expect(takeNotices(e.globalVariables)).toEqual(['common.labels.tds_popup']);
    const t = wholePassITR2(tcs({ TCSCreditOwner: '2', TCSCurrFYDtls: { TCSAmtCollSpouseOrOthrHand: 100 } }));
    expect(onSave(t, cell(TCS, 'TCSClaimedThisYearDtls.TCSAmtCollOwnHand'), 100)).toBe('');
    expect(takeNotices(t.globalVariables)).toEqual(['common.labels.tcs_popup']);
  });

  it('splits payments into advance tax up to 31 March and self-assessment tax after it', () => {
    const e = wholePassITR2(ind({ [IT]: [{ DateDep: '2026-03-31', Amt: 100 }, { DateDep: '2026-04-01', Amt: 20 }, { DateDep: '2025-03-31', Amt: 5 }] }));
    expect(e.record.getRawDataByKey('PartB_TTI.TaxPaid.TaxesPaid.AdvanceTax')).toBe(100);
    expect(e.record.getRawDataByKey('PartB_TTI.TaxPaid.TaxesPaid.SelfAssessmentTax')).toBe(20);
    expect(e.record.getRawDataByKey('ScheduleIT.TotalTaxPayments')).toBe(125);
  });

  it('hides Schedule TDS1 for an HUF', () => {
    const e = wholePassITR2({ 'PartA_GEN1.PersonalInfo.Status': 'H' });
    expect(ruleOf(e, 'ScheduleTDS1').isAvailable(elem('ScheduleTDS1'))).toBe(false);
  });
});

describe('ITR-2 taxes-paid page: the modified flow', () => {
  const shown = (e: ReturnType<typeof registerITR2>, col: string) => !!ruleOf(e, cell(TDS2, col)).isAvailable(elem(cell(TDS2, col)));

  it('with TE3 leaves the section, the TAN and cols. 5, 6, 9, 11, 12 and 13; TE5 clears TE3; saving returns to "E"', () => {
    const e = wholePassITR2(ind({ [TDS2]: [{}] }));
    onChange(e, APPROACH, 'M');
    e.record.setJsonDataByKey(APPROACH, 'M');
    expect(e.globalVariables.get(TDS2_SMART)).toBe(true);
    e.record.setJsonDataByKey('TaxPaid.TaxPaid_TE3', 'true');
    onChange(e, 'TaxPaid.TaxPaid_TE3', 'true');
    const kept = ['TDSSection', 'TANOfDeductor', 'DeductedYr', 'BroughtFwdTDSAmt', `${D}TaxClaimedOwnHands`, 'GrossAmount', 'HeadOfIncome', 'AmtCarriedFwd'];
    const gone = ['TDSCreditName', 'PANofOtherPerson', 'AadhaarOfOtherPerson', `${D}TaxDeductedOwnHands`, `${D}TaxDeductedIncome`, `${D}TaxDeductedTDS`, `${D}TaxClaimedIncome`, `${D}TaxClaimedTDS`];
    expect(kept.filter((c) => !shown(e, c))).toEqual([]);
    expect(gone.filter((c) => shown(e, c))).toEqual([]);
    e.triggerAllFormulae();
    expect(e.record.getRawDataByKey(cell(TDS2, 'TDSCreditName'))).toBe('S');
    e.record.setJsonDataByKey('TaxPaid.TaxPaid_TE5', 'true');
    onChange(e, 'TaxPaid.TaxPaid_TE5', 'true');
    expect(e.record.getJsonDataByKey('TaxPaid.TaxPaid_TE3')).toBe('false');
    expect(ruleOf(e, 'TaxPaid').saveValidation(elem('TaxPaid'))).toBe('');
    expect(e.record.getJsonDataByKey(APPROACH)).toBe('E');
    expect(e.globalVariables.get(TDS2_SMART)).toBe(false);
  });

  it('shows every column in the existing flow', () => {
    const e = wholePassITR2(ind({ [TDS2]: [{}], [APPROACH]: 'E' }));
    for (const c of ['TDSCreditName', 'PANofOtherPerson', `${D}TaxDeductedOwnHands`, `${D}TaxClaimedTDS`]) expect(shown(e, c)).toBe(true);
  });
});

describe('ITR-2 verification and preparer', () => {
  it('takes the verifier name from the taxpayer for "Self" and the date from the system date', () => {
    const e = wholePassITR2(ind({
      'PartA_GEN1.PersonalInfo.AssesseeName': { FirstName: 'Asha', MiddleName: 'K', SurNameOrOrgName: 'Rao' }, 'Verification.Capacity': 'S',
    }), '2026-07-20');
    expect(e.record.getRawDataByKey('Verification.Declaration.AssesseeVerName')).toBe('Asha K Rao');
    expect(e.record.getRawDataByKey('Verification.Date')).toBe('2026-07-20');
    const id = 'Verification.Declaration.AssesseeVerName';
    expect(ruleOf(e, id).isEditable(elem(id))).toBe(false);
  });

  it.each([
    ['a name', { NameOfTRP: 'R Iyer' }, ['IdentificationNoOfTRP', 'ReImbFrmGov']],
    ['an identification number', { IdentificationNoOfTRP: 'T123456789' }, ['NameOfTRP', 'ReImbFrmGov']],
    ['a reimbursement', { ReImbFrmGov: 500 }, ['NameOfTRP', 'IdentificationNoOfTRP']],
    ['nothing', {}, []],
  ] as Array<[string, Inputs, string[]]>)('the preparer with %s requires %j', (_l, given, required) => {
    const e = wholePassITR2(ind({ TaxReturnPreparer: given }));
    const all = ['NameOfTRP', 'IdentificationNoOfTRP', 'ReImbFrmGov'];
    expect(all.filter((f) => ruleOf(e, `TaxReturnPreparer.${f}`).isMandatory(elem(`TaxReturnPreparer.${f}`)))).toEqual(required);
  });
});

const SEQUENCES: Array<[string, Array<[string, unknown]>]> = [
  ['a TDS2 row turned brought forward', [[TDS2, [{ TDSCreditName: 'S' }]], [cell(TDS2, `${D}TaxDeductedOwnHands`), 300], [cell(TDS2, `${D}TaxClaimedOwnHands`), 200], [cell(TDS2, 'BroughtFwdTDSAmt'), 400]]],
  ['a TDS3 credit moved to another person', [[TDS3, [{ TDSCreditName: 'S' }]], [cell(TDS3, `${D}TaxClaimedTDS`), 300], [cell(TDS3, 'TDSCreditName'), 'O']]],
  ['a TCS row of another person', [[TCS, [{ TCSCreditOwner: '1' }]], [cell(TCS, 'TCSCurrFYDtls.TCSAmtCollOwnHand'), 50], [cell(TCS, 'TCSCreditOwner'), '2']]],
  ['payments across the year end', [[IT, [{ DateDep: '2026-03-01', Amt: 10 }]], [cell(IT, 'DateDep'), '2026-05-01'], [cell(IT, 'Amt'), 30]]],
];

describe('ITR-2 taxes paid: recomputing what a change affects equals the whole pass', () => {
  it.each(SEQUENCES)('%s', (_label, steps) => {
    const step = registerITR2('2026-07-15');
    step.triggerAllFormulae();
    for (const [id, v] of steps) step.change(id, v);
    pruneUnavailable(step);
    const whole = registerITR2('2026-07-15');
    for (const p of ['ScheduleTDS2', 'ScheduleTDS3', 'ScheduleTCS', 'ScheduleIT', 'PartB_TTI']) {
      const v = step.record.getRawDataByKey(p);
      if (v !== null) whole.record.setJsonDataByKey(p, structuredClone(v));
    }
    whole.triggerAllFormulae();
    pruneUnavailable(whole);
    for (const p of ['ScheduleTDS2', 'ScheduleTDS3', 'ScheduleTCS', 'ScheduleIT', 'PartB_TTI']) {
      expect(step.record.getRawDataByKey(p)).toEqual(whole.record.getRawDataByKey(p));
    }
  });
});
