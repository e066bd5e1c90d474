import { computed, shown } from '../schedule-via/testing';
import { elem, onChange, onSave, ruleOf, wholePassITR2, type Inputs } from '../engine-testing';
import { DEDUCTION_TEXTS as T } from '../../definition/messages-deductions';
import { loanAccountPatternText } from 'orvane-shared/lib/schedules/deductions/loan-rules';

const H = (f: string) => `Schedule80D.Sec80DSelfFamSrCtznHealth.${f}`;
const VIA = (col: 'Usr' | '', k: string) => `ScheduleVIA.${col}DeductUndChapVIA.${k}`;
const REGIME = 'PartA_GEN1.FilingStatus.OptOutNewTaxRegime';
const person = (more: Inputs = {}): Inputs => ({
  'PartA_GEN1.PersonalInfo.Status': 'I',
  'PartA_GEN1.FilingStatus.ResidentialStatus': 'RES',
  'PartA_GEN1.PersonalInfo.DOB': '1990-01-01',
  'PartA_GEN1.PersonalInfo.PAN': 'ABCPE1234F',
  [REGIME]: 'Y',
  'ScheduleOS.IncOthThanOwnRaceHorse.IntrstFrmSavingBank': 1000000,
  ...more,
});
const insurer = (amount: number) => ({ Sch80DInsDtls: [{ InsurerName: 'Ins Co', PolicyNo: 'P1', HealthInsAmt: amount }] });


describe('the deduction schedules compute', () => {
  it.each<[string, Inputs, Record<string, number>]>([
    ['80D: not senior 30000 + check-up 3000, senior parents 60000', person({
      [H('SeniorCitizenFlag')]: 'N', [H('ParentsSeniorCitizenFlag')]: 'Y', [H('Sec80DSelfFamHIDtls')]: insurer(30000),
      [H('PrevHlthChckUpSlfFam')]: 3000, [H('Sec80DParentsSrCtznHIDtls')]: insurer(60000),
    }), { [H('SelfAndFamily')]: 25000, [H('ParentsSeniorCitizen')]: 50000, [H('EligibleAmountOfDedn')]: 75000, [VIA('Usr', 'Section80D')]: 75000, [VIA('', 'Section80D')]: 75000 }],
    ['80D: a senior flag zeroes the other side', person({
      [H('Sec80DSelfFamHIDtls')]: insurer(20000), [H('PrevHlthChckUpSlfFam')]: 2000, [H('SeniorCitizenFlag')]: 'Y', [H('ParentsSeniorCitizenFlag')]: 'P',
    }), { [H('HealthInsPremSlfFam')]: 0, [H('PrevHlthChckUpSlfFam')]: 0, [H('EligibleAmountOfDedn')]: 0 }],
    ['80D of an HUF is capped at 50000 in VI-A', person({ 'PartA_GEN1.PersonalInfo.Status': 'H', [H('SeniorCitizenFlag')]: 'Y',
      [H('Sec80DSelfFamSrCtznHIDtls')]: insurer(50000), [H('MedicalExpSlfFamSrCtzn')]: 10000, [H('ParentsSeniorCitizenFlag')]: 'Y', [H('Sec80DParentsSrCtznHIDtls')]: insurer(40000) }),
    { [H('ParentsSeniorCitizen')]: 0, [H('EligibleAmountOfDedn')]: 50000, [VIA('', 'Section80D')]: 50000 }],
    ['80DD nature "2" of a resident with GTI 100000', person({ 'ScheduleOS.IncOthThanOwnRaceHorse.IntrstFrmSavingBank': 100000, 'Schedule80DD.NatureOfDisability': '2' }),
      { 'Schedule80DD.DeductionAmount': 100000, [VIA('', 'Section80DD')]: 100000 }],
    ['80DD of a non-resident', person({ 'PartA_GEN1.FilingStatus.ResidentialStatus': 'NRI', 'Schedule80DD.NatureOfDisability': '2' }), { 'Schedule80DD.DeductionAmount': 0 }],
    ['80U nature "1"', person({ 'Schedule80U.NatureOfDisability': '1' }), { 'Schedule80U.DeductionAmount': 75000, [VIA('', 'Section80U')]: 75000 }],
    ['80C rows', person({ 'Schedule80C.Schedule80CDtls': [{ Amount: 40000, IdentificationNo: 'A' }, { Amount: 'x', IdentificationNo: 'B' }, { Amount: 5000, IdentificationNo: 'C' }] }),
      { 'Schedule80C.TotalAmt': 45000, [VIA('Usr', 'Section80C')]: 45000 }],
    ['80E and 80EEB loans', person({ 'Schedule80E.Schedule80EDtls': [{ Interest80E: 30000 }, { Interest80E: 12000 }], 'Schedule80EEB.Schedule80EEBDtls': [{ Interest80EEB: 200000 }] }),
      { 'Schedule80E.TotalInterest80E': 42000, [VIA('', 'Section80E')]: 42000, [VIA('', 'Section80EEB')]: 150000 }],
    ['80EE within 50000', person({ 'Schedule80EE.Schedule80EEDtls': [{ Interest80EE: 70000 }] }), { [VIA('Usr', 'Section80EE')]: 70000, [VIA('', 'Section80EE')]: 50000 }],
  ])('%s', (_name, inputs, want) => {
    expect(computed(inputs, Object.keys(want))).toEqual(want);
  });

  it('80U type "2" empties the Form 10IA date and asks for the rule-11A acknowledgement', () => {
    const e = wholePassITR2(person({ 'Schedule80U.NatureOfDisability': '1', 'Schedule80U.Form10IAFilingDate': '2025-05-01' }));
    e.change('Schedule80U.TypeOfDisability', '2');
    expect(e.record.getJsonDataByKey('Schedule80U.Form10IAFilingDate') ?? '').toBe('');
    expect(ruleOf(e, 'Schedule80U.FormAckNum11A').isMandatory(elem('Schedule80U.FormAckNum11A'))).toBe(true);
    expect(ruleOf(e, 'Schedule80U.Form10IAFilingDate').isEditable(elem('Schedule80U.Form10IAFilingDate'))).toBe(false);
  });

  it.each<[string, Inputs, boolean]>([
    ['80DD with only the dependant\'s PAN', { 'Schedule80DD.DependentPan': 'ABCPD1234E' }, true],
    ['80U with only the UDID number', { 'Schedule80U.UDIDNum': 'AB1234567890123456' }, true],
    ['neither schedule filled', {}, false],
  ])('%s: the amounts, natures and types are mandatory: %s', (_name, more, want) => {
    const e = wholePassITR2(person(more));
    const s = Object.keys(more)[0]?.split('.')[0] ?? 'Schedule80DD';
    for (const f of ['DeductionAmount', 'NatureOfDisability', 'TypeOfDisability']) {
      expect(!!ruleOf(e, `${s}.${f}`).isMandatory(elem(`${s}.${f}`)), `${s}.${f}`).toBe(want);
    }
  });

  it('the HUF\'s parents flag is empty and read-only', () => {
    const e = wholePassITR2(person({ 'PartA_GEN1.PersonalInfo.Status': 'H', [H('ParentsSeniorCitizenFlag')]: 'N' }));
    expect(e.record.getJsonDataByKey(H('ParentsSeniorCitizenFlag')) ?? '').toBe('');
    expect(ruleOf(e, H('ParentsSeniorCitizenFlag')).isEditable(elem(H('ParentsSeniorCitizenFlag')))).toBe(false);
  });
});

const SCHEDULES = ['Schedule80C', 'Schedule80D', 'Schedule80DD', 'Schedule80U', 'Schedule80E', 'Schedule80EE', 'Schedule80EEA', 'Schedule80EEB',
  'Schedule80G', 'Schedule80GGA', 'Schedule80GGC'];
describe('the deduction and donation schedules shown', () => {
  it.each<[string, Inputs, string[]]>([
    ['an individual resident in the old regime has all', person(), SCHEDULES],
    ['the new regime hides all eleven', person({ [REGIME]: 'N' }), []],
    ['an HUF has no 80E, 80EE, 80EEA, 80EEB or 80U', person({ 'PartA_GEN1.PersonalInfo.Status': 'H' }),
      ['Schedule80C', 'Schedule80D', 'Schedule80DD', 'Schedule80G', 'Schedule80GGA', 'Schedule80GGC']],
    ['a non-resident has no 80DD or 80U', person({ 'PartA_GEN1.FilingStatus.ResidentialStatus': 'NRI' }), SCHEDULES.filter((s) => s !== 'Schedule80DD' && s !== 'Schedule80U')],
    ['a not-ordinarily resident has 80U', person({ 'PartA_GEN1.FilingStatus.ResidentialStatus': 'NOR' }), SCHEDULES],
    ['80EEA hides while 80EE carries interest', person({ 'Schedule80EE.Schedule80EEDtls': [{ Interest80EE: 1000 }] }), SCHEDULES.filter((s) => s !== 'Schedule80EEA')],
    ['80EE hides while 80EEA carries interest', person({ 'Schedule80EEA.Schedule80EEADtls': [{ Interest80EEA: 1000 }] }), SCHEDULES.filter((s) => s !== 'Schedule80EE')],
  ])('%s', (_name, inputs, want) => {
    const e = wholePassITR2(inputs);
    expect(SCHEDULES.filter((s) => shown(e, s))).toEqual(want);
  });
});

const HP = (loan: Record<string, unknown>, capital = 200000) => ({
  'ScheduleHP.PropertyDetails': [{ Rentdetails: { IntOnBorwCap: capital, Section24B: { TotalInterestUs24B: capital, Section24BDtls: [{ ...loan, InterestUs24B: capital }] } } }],
});
const LOAN = { LoanAccNoOfBankOrInstnRefNo: 'HL-1001', BankOrInstnName: 'State Bank', DateofLoan: '2016-08-01', TotalLoanAmt: 3000000 };
describe('the deduction schedules refuse', () => {
  it.each<[string, Inputs, string, unknown, 'change' | 'save', string]>([
    ['80C amount without a number', person({ 'Schedule80C.Schedule80CDtls': [{ Amount: 1000 }] }), 'Schedule80C.Schedule80CDtls.0.IdentificationNo', '', 'save', T.c80Number],
    ['80C number without an amount', person({ 'Schedule80C.Schedule80CDtls': [{ IdentificationNo: 'A1' }] }), 'Schedule80C.Schedule80CDtls.0.Amount', 0, 'save', T.c80Amount],
    ['non-senior parents of a senior', person({ [H('SeniorCitizenFlag')]: 'Y' }), H('ParentsSeniorCitizenFlag'), 'N', 'change', T.parentsNotSenior],
    ['check-ups of 3000 and 3000 (save)', person({ [H('PrevHlthChckUpParents')]: 3000 }), H('PrevHlthChckUpSlfFam'), 3000, 'save', T.checkUps],
    ['check-ups of 3000 and 3000 (change)', person({ [H('PrevHlthChckUpSlfFam')]: 3000 }), H('PrevHlthChckUpParents'), 3000, 'change', T.checkUpsCombined],
    ['check-ups of 2000 and 3000 pass', person({ [H('PrevHlthChckUpSlfFam')]: 2000 }), H('PrevHlthChckUpParentsSrCtzn'), 3000, 'change', ''],
    ['an insurer row of 0', person(), H('Sec80DParentsHIDtls.Sch80DInsDtls.0.HealthInsAmt'), 0, 'change', T.insurance('2a')],
    ['the dependant\'s PAN is the taxpayer\'s', person(), 'Schedule80DD.DependentPan', 'ABCPE1234F', 'change', T.dependentPan],
    ['a rule-11A number of 14 characters', person(), 'Schedule80DD.FormAckNum11A', '12345678901234', 'change', T.ack11A],
    ['the same Form 10IA for self and dependant', person({ 'Schedule80U.Form10IAAckNum': '123456789012345' }), 'Schedule80DD.Form10IAAckNum', '123456789012345', 'change', T.sameForm10IA],
    ['a Form 10IA date after today', person(), 'Schedule80U.Form10IAFilingDate', '2026-08-01', 'change', T.afterToday],
    ['an 80E loan after the year', person(), 'Schedule80E.Schedule80EDtls.0.DateofLoan', '2026-04-01', 'change', T.eDate],
    ['an 80EE loan of 2016-03-31', person(), 'Schedule80EE.Schedule80EEDtls.0.DateofLoan', '2016-03-31', 'change', T.eeDate],
    ['an 80EE loan above 35 lakh', person(), 'Schedule80EE.Schedule80EEDtls.0.TotalLoanAmt', 3500001, 'change', T.eeLoanCap],
    ['an 80EEA loan of 2022-04-01', person(), 'Schedule80EEA.Schedule80EEADtls.0.DateofLoan', '2022-04-01', 'change', T.eeaDate],
    ['an 80EEA stamp value above 45 lakh', person(), 'Schedule80EEA.PropStmpDtyVal', 4500001, 'change', T.eeaStampCap],
    ['an 80EEA stamp value without loans', person(), 'Schedule80EEA.PropStmpDtyVal', 100, 'change', T.eeaNoLoans],
    ['an 80EEB loan of 2023-04-01', person(), 'Schedule80EEB.Schedule80EEBDtls.0.DateofLoan', '2023-04-01', 'change', T.eebDate],
    ['an 80E loan account ending in a letter', person(), 'Schedule80E.Schedule80EDtls.0.LoanAccNoOfBankOrInstnRefNo', 'EL-1A', 'change', loanAccountPatternText('80E')],
    ['an 80EE loan account with two separators together', person(), 'Schedule80EE.Schedule80EEDtls.0.LoanAccNoOfBankOrInstnRefNo', 'HL--1', 'change', loanAccountPatternText('80EE')],
    ['an 80EEA loan account beginning with a separator', person(), 'Schedule80EEA.Schedule80EEADtls.0.LoanAccNoOfBankOrInstnRefNo', '/HL1', 'change', loanAccountPatternText('80EEA')],
    ['an 80EEB loan account of zeros', person(), 'Schedule80EEB.Schedule80EEBDtls.0.LoanAccNoOfBankOrInstnRefNo', '0000', 'change', loanAccountPatternText('80EEB')],
    ['an 80EEB loan account of 21 characters', person(), 'Schedule80EEB.Schedule80EEBDtls.0.LoanAccNoOfBankOrInstnRefNo', 'HL1234567890123456789', 'change', loanAccountPatternText('80EEB')],
    ['an 80EE loan account HL-1001/2', person(), 'Schedule80EE.Schedule80EEDtls.0.LoanAccNoOfBankOrInstnRefNo', 'HL-1001/2', 'change', ''],
    ['80EE without interest on borrowed capital', person(), 'Schedule80EE.TotalInterest80EE', 1000, 'change', T.ee24b],
    ['80EEA without interest on borrowed capital', person(), 'Schedule80EEA.TotalInterest80EEA', 1000, 'change', T.eea24b],
    ['80EE with interest on borrowed capital', person(HP(LOAN)), 'Schedule80EE.TotalInterest80EE', 1000, 'change', ''],
    ['80EE loans not those of 24(b)', person({ ...HP(LOAN), 'Schedule80EE.Schedule80EEDtls': [{ ...LOAN, LoanAccNoOfBankOrInstnRefNo: 'HL-9', Interest80EE: 1000 }] }),
      'Schedule80EE.TotalInterest80EE', undefined, 'save', T.ee24bLoans('80EE')],
    ['80EE loans that are those of 24(b)', person({ ...HP(LOAN), 'Schedule80EE.Schedule80EEDtls': [{ ...LOAN, Interest80EE: 1000 }] }),
      'Schedule80EE.TotalInterest80EE', undefined, 'save', ''],
    ['80EEA loans not those of 24(b)', person({ ...HP({ ...LOAN, DateofLoan: '2020-01-01' }), 'Schedule80EEA.Schedule80EEADtls': [{ ...LOAN, DateofLoan: '2020-02-01', Interest80EEA: 1000 }] }),
      'Schedule80EEA.TotalInterest80EEA', undefined, 'save', T.ee24bLoans('80EEA')],
  ])('%s', (_name, inputs, id, value, when, error) => {
    const e = wholePassITR2(inputs);
    expect(when === 'save' ? onSave(e, id, value) : onChange(e, id, value)[0]).toBe(error);
  });
});

describe('the lenders of 80EE, 80EEA and 80EEB', () => {
  it.each<[string, string, boolean]>([
    ['80EE', 'State Bank 2', true],
    ['80EEA', 'Bank & Co', false],
    ['80EEB', 'Bank-Co', false],
  ])('%s: %s is taken %s', (section, name, taken) => {
    const [error] = onChange(wholePassITR2(person()), `Schedule${section}.Schedule${section}Dtls.0.BankOrInstnName`, name);
    expect(error === '').toBe(taken);
  });
  it('80E takes a name with other signs', () => {
    expect(onChange(wholePassITR2(person()), 'Schedule80E.Schedule80EDtls.0.BankOrInstnName', 'Bank & Co')[0]).toBe('');
  });
});

describe('the deductions through export and import', () => {
  it('keep both columns and the schedules, in their key order', () => {
    const e = wholePassITR2(person({
      'Schedule80C.Schedule80CDtls': [{ Amount: 40000, IdentificationNo: 'A' }], [VIA('Usr', 'Section80TTA')]: 8000,
      'Schedule80E.Schedule80EDtls': [{ LoanTknFrom: 'B', BankOrInstnName: 'Bank', LoanAccNoOfBankOrInstnRefNo: 'EL-1', DateofLoan: '2020-01-01', TotalLoanAmt: 500000, LoanOutstndngAmt: 100000, Interest80E: 30000 }],
    }));
    const doc = JSON.parse(e.exportReturn()).ITR.ITR2;
    const back = wholePassITR2({});
    expect(back.importReturn(JSON.stringify({ ITR: { ITR2: doc } }))).toBe('');
    back.triggerAllFormulae();
    const again = JSON.parse(back.exportReturn()).ITR.ITR2;
    for (const k of ['ScheduleVIA', 'Schedule80C', 'Schedule80E']) {
      expect(again[k]).toEqual(doc[k]);
      expect(JSON.stringify(again[k])).toBe(JSON.stringify(doc[k]));
    }
    expect(doc.ScheduleVIA.DeductUndChapVIA).toMatchObject({ Section80C: 40000, Section80E: 30000, Section80TTA: 8000, TotalChapVIADeductions: 78000 });
    expect(doc.ScheduleVIA.UsrDeductUndChapVIA).toMatchObject({ Section80C: 40000, Section80TTA: 8000 });
  });
});
