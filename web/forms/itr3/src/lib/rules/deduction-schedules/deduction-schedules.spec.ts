// ITR-3's deduction schedules 80C, 80D, 80DD, 80U, 80E, 80EE, 80EEA and 80EEB: each case's
// figures from a whole pass, the same when every input is typed one after another, and
// what the schedules refuse.
import { describe, expect, it } from 'vitest';
import { FS } from '../regime';
import { KEY_FIELD_TABLES } from '../../definition/itr3-definition';
import { available, editable, mandatory, onChange, onSave, read, typed, whole, type Inputs } from './testing';
import { DEDUCTION_TEXTS as T, LOAN_TEXTS } from './texts';
import { typeInputs } from '../engine-testing';

const PI = 'PartA_GEN1.PersonalInfo.';
const GTI = 'PartB_TI.GrossTotalIncome';
const H = (f: string) => `Schedule80D.Sec80DSelfFamSrCtznHealth.${f}`;
const ALLOWED = (s: string) => `ScheduleVIA.DeductUndChapVIA.Section${s}`;
const insurer = (amount: number) => [{ InsurerName: 'Star Health', PolicyNo: 'P-1', HealthInsAmt: amount }];
const rows = (block: string) => H(`${block}.Sch80DInsDtls`);

// A return without business income answers the regime by one question.
const OLD = { [`${FS}IncFrmBusOrProf`]: 'N', [`${FS}OptOldRegimeCurrAY`]: 'Y' };
const NEW = { [`${FS}IncFrmBusOrProf`]: 'N', [`${FS}OptOldRegimeCurrAY`]: 'N' };
const person = (more: Inputs = {}): Inputs => ({
  [`${PI}Status`]: 'I', [`${PI}DOB`]: '1985-06-01', [`${PI}PAN`]: 'ABCPR1234K', [`${FS}ResidentialStatus`]: 'RES', ...OLD, [GTI]: 1000000, ...more,
});

const KEYS = ['Schedule80C', 'Schedule80D', 'Schedule80DD', 'Schedule80U', 'Schedule80E', 'Schedule80EE', 'Schedule80EEA', 'Schedule80EEB'] as const;
const VIA_SECTIONS = ['80C', '80D', '80DD', '80U', '80E', '80EE', '80EEA', '80EEB'];
/** Every computed field of the schedules and their allowed amounts in Schedule VI-A. */
const IDS = [
  ...KEYS.flatMap((k) => [...KEY_FIELD_TABLES[k].entries()].filter(([, m]) => m.DataType === 'integer' && !m.FieldName.includes('Health Insurance amount')).map(([id]) => id)),
  ...VIA_SECTIONS.map(ALLOWED),
].filter((id) => !id.includes('Dtls.') || id.endsWith('Dtls.TotalPayments'));

/** A whole pass and a typed one of a full return (slow on a loaded machine). */
const FIGURES_MS = 180_000;

/** The whole-pass figures; typing the inputs one by one gives the same. */
function figures(inputs: Inputs): Record<string, unknown> {
  const got = Object.fromEntries(IDS.map((id) => [id, read(whole(inputs), id) ?? 0]));
  const live = typed(inputs);
  expect(Object.fromEntries(IDS.map((id) => [id, read(live, id) ?? 0]))).toEqual(got);
  return got;
}

describe('ITR-3 Schedule 80D', () => {
  it.each<[string, Inputs, Record<string, unknown>]>([
    ['flags Y and Y: only the senior blocks', person({
      [H('SeniorCitizenFlag')]: 'Y', [H('ParentsSeniorCitizenFlag')]: 'Y',
      [rows('Sec80DSelfFamSrCtznHIDtls')]: insurer(40000), [H('PrevHlthChckUpSlfFamSrCtzn')]: 3000,
      [rows('Sec80DParentsSrCtznHIDtls')]: insurer(45000), [H('PrevHlthChckUpParentsSrCtzn')]: 2000,
    }), {
      [H('SelfAndFamilySeniorCitizen')]: 43000, [H('ParentsSeniorCitizen')]: 47000, [H('EligibleAmountOfDedn')]: 90000, [ALLOWED('80D')]: 90000,
      [H('HlthInsPremSlfFamSrCtzn')]: 40000, [H('Sec80DParentsSrCtznHIDtls.TotalPayments')]: 45000, [H('SelfAndFamily')]: 0,
    }],
    ['flag N with a premium of 30,000: the side is capped', person({
      [H('SeniorCitizenFlag')]: 'N', [H('ParentsSeniorCitizenFlag')]: 'P', [rows('Sec80DSelfFamHIDtls')]: insurer(30000),
    }), { [H('HealthInsPremSlfFam')]: 30000, [H('SelfAndFamily')]: 25000, [H('EligibleAmountOfDedn')]: 25000, [ALLOWED('80D')]: 25000 }],
    ['GTI below the sum: the eligible amount is GTI', person({
      [H('SeniorCitizenFlag')]: 'N', [H('ParentsSeniorCitizenFlag')]: 'P', [rows('Sec80DSelfFamHIDtls')]: insurer(20000), [GTI]: 12000,
    }), { [H('SelfAndFamily')]: 20000, [H('EligibleAmountOfDedn')]: 12000 }],
    ['S and P: nothing is claimed, the typed amounts held at 0', person({
      [rows('Sec80DSelfFamHIDtls')]: insurer(20000), [H('PrevHlthChckUpSlfFam')]: 2000, [rows('Sec80DParentsHIDtls')]: insurer(10000),
      [H('SeniorCitizenFlag')]: 'S', [H('ParentsSeniorCitizenFlag')]: 'P',
    }), {
      [H('HealthInsPremSlfFam')]: 0, [H('PrevHlthChckUpSlfFam')]: 0, [H('Sec80DSelfFamHIDtls.TotalPayments')]: 0, [H('HlthInsPremParents')]: 0,
      [H('EligibleAmountOfDedn')]: 0, [ALLOWED('80D')]: 0,
    }],
    ['an HUF: the parents\' question cleared and their amounts 0', person({
      [H('SeniorCitizenFlag')]: 'Y', [rows('Sec80DSelfFamSrCtznHIDtls')]: insurer(30000), [H('MedicalExpSlfFamSrCtzn')]: 15000,
      [H('ParentsSeniorCitizenFlag')]: 'Y', [rows('Sec80DParentsSrCtznHIDtls')]: insurer(40000), [`${PI}Status`]: 'H',
    }), {
      [H('SelfAndFamilySeniorCitizen')]: 45000, [H('HlthInsPremParentsSrCtzn')]: 0, [H('ParentsSeniorCitizen')]: 0,
      [H('EligibleAmountOfDedn')]: 45000, [ALLOWED('80D')]: 45000,
    }],
    ['the new regime: Schedule VI-A allows nothing', person({
      [H('SeniorCitizenFlag')]: 'N', [H('ParentsSeniorCitizenFlag')]: 'P', [rows('Sec80DSelfFamHIDtls')]: insurer(20000), ...NEW,
    }), { [H('SelfAndFamily')]: 20000, [ALLOWED('80D')]: 0 }],
  ])('%s', (_name, inputs, want) => {
    expect(figures(inputs)).toMatchObject(want);
  }, FIGURES_MS);

  it('an HUF\'s parents\' question is cleared and locked', () => {
    const e = whole(person({ [H('ParentsSeniorCitizenFlag')]: 'Y', [`${PI}Status`]: 'H' }));
    expect(read(e, H('ParentsSeniorCitizenFlag')) ?? '').toBe('');
    expect([editable(e, H('ParentsSeniorCitizenFlag')), mandatory(e, H('ParentsSeniorCitizenFlag'))]).toEqual([false, false]);
  });

  it('N to Y empties block 1a and brings block 1b in', () => {
    const start = person({ [H('SeniorCitizenFlag')]: 'N', [rows('Sec80DSelfFamHIDtls')]: insurer(20000), [H('PrevHlthChckUpSlfFam')]: 3000 });
    const e = typed(start);
    expect(read(e, H('SelfAndFamily'))).toBe(23000);
    expect(available(e, H('Sec80DSelfFamSrCtznHIDtls'))).toBe(false);
    typeInputs(e, { [H('SeniorCitizenFlag')]: 'Y' });
    expect([read(e, H('HealthInsPremSlfFam')), read(e, H('PrevHlthChckUpSlfFam')), read(e, H('SelfAndFamily'))]).toEqual([0, 0, 0]);
    expect([available(e, H('Sec80DSelfFamHIDtls')), available(e, H('Sec80DSelfFamSrCtznHIDtls'))]).toEqual([false, true]);
    expect(editable(e, H('PrevHlthChckUpSlfFam'))).toBe(false);
    const again = whole({ ...start, [H('SeniorCitizenFlag')]: 'Y' });
    expect(Object.fromEntries(IDS.map((id) => [id, read(e, id) ?? 0]))).toEqual(Object.fromEntries(IDS.map((id) => [id, read(again, id) ?? 0])));
  }, FIGURES_MS);

  it.each<[string, Inputs, string, unknown, string]>([
    ['check-ups of 3,000 and 2,500', { [H('PrevHlthChckUpSlfFam')]: 3000 }, H('PrevHlthChckUpParents'), 2500, T.checkUps],
    ['check-ups of 3,000 and 2,000 pass', { [H('PrevHlthChckUpSlfFam')]: 3000 }, H('PrevHlthChckUpParents'), 2000, ''],
    ['self Y with parents N', { [H('SeniorCitizenFlag')]: 'Y' }, H('ParentsSeniorCitizenFlag'), 'N', T.parentsNotSenior],
    ['self Y with parents Y', { [H('SeniorCitizenFlag')]: 'Y' }, H('ParentsSeniorCitizenFlag'), 'Y', ''],
    ['self Y with parents P', { [H('SeniorCitizenFlag')]: 'Y' }, H('ParentsSeniorCitizenFlag'), 'P', ''],
    ['an insurance amount of 0 in block 1b', {}, `${rows('Sec80DSelfFamSrCtznHIDtls')}.0.HealthInsAmt`, 0, T.premiumNotPositive('1b')],
    ['a premium below 0 in block 2a', {}, `${rows('Sec80DParentsHIDtls')}.0.HealthInsAmt`, -5, T.premiumMissing('2a')],
  ])('refuses %s', (_name, inputs, id, value, text) => {
    expect(onChange(whole(person(inputs)), id, value)).toBe(text);
  });
});

describe('ITR-3 Schedules 80C, 80DD and 80U', () => {
  it.each<[string, Inputs, Record<string, unknown>]>([
    ['80C rows of 1,00,000 and 80,000', person({ 'Schedule80C.Schedule80CDtls': [{ Amount: 100000, IdentificationNo: 'LIC-1' }, { Amount: 80000, IdentificationNo: 'PPF-2' }] }),
      { 'Schedule80C.TotalAmt': 180000, [ALLOWED('80C')]: 150000 }],
    ['80DD nature 2 on GTI 1,00,000', person({ 'Schedule80DD.NatureOfDisability': '2', [GTI]: 100000 }), { 'Schedule80DD.DeductionAmount': 100000, [ALLOWED('80DD')]: 100000 }],
    ['80DD nature 2 on GTI -5,000', person({ 'Schedule80DD.NatureOfDisability': '2', [GTI]: -5000 }), { 'Schedule80DD.DeductionAmount': 0 }],
    ['80DD nature 1 and 80U nature 2', person({ 'Schedule80DD.NatureOfDisability': '1', 'Schedule80U.NatureOfDisability': '2' }),
      { 'Schedule80DD.DeductionAmount': 75000, 'Schedule80U.DeductionAmount': 125000, [ALLOWED('80U')]: 125000 }],
    ['a non-resident: both amounts 0', person({ 'Schedule80DD.NatureOfDisability': '1', 'Schedule80U.NatureOfDisability': '1', [`${FS}ResidentialStatus`]: 'NRI' }),
      { 'Schedule80DD.DeductionAmount': 0, 'Schedule80U.DeductionAmount': 0, [ALLOWED('80DD')]: 0 }],
  ])('%s', (_name, inputs, want) => {
    expect(figures(inputs)).toMatchObject(want);
  }, FIGURES_MS);

  it('a non-resident has neither schedule', () => {
    const e = whole(person({ [`${FS}ResidentialStatus`]: 'NRI' }));
    expect([available(e, 'Schedule80DD'), available(e, 'Schedule80U'), editable(e, 'Schedule80DD')]).toEqual([false, false, false]);
  });

  it('80U type 1 to 2 clears the Form 10IA number and asks for the rule-11A one', () => {
    const e = typed(person({ 'Schedule80U.NatureOfDisability': '1', 'Schedule80U.TypeOfDisability': '1', 'Schedule80U.Form10IAAckNum': 'ABC123456789012' }));
    expect([mandatory(e, 'Schedule80U.Form10IAAckNum'), mandatory(e, 'Schedule80U.FormAckNum11A')]).toEqual([true, false]);
    typeInputs(e, { 'Schedule80U.TypeOfDisability': '2' });
    expect(read(e, 'Schedule80U.Form10IAAckNum') ?? '').toBe('');
    expect([editable(e, 'Schedule80U.Form10IAAckNum'), mandatory(e, 'Schedule80U.FormAckNum11A')]).toEqual([false, true]);
  });

  it('only the dependant\'s PAN filled makes nature, type and dependant type mandatory', () => {
    const e = whole(person({ 'Schedule80DD.DependentPan': 'ABCPS1234K' }));
    expect(['NatureOfDisability', 'TypeOfDisability', 'DependentType'].map((f) => mandatory(e, `Schedule80DD.${f}`))).toEqual([true, true, true]);
    expect(mandatory(whole(person()), 'Schedule80DD.NatureOfDisability')).toBe(false);
  });

  it.each<[string, Inputs, [boolean, boolean]]>([
    ['the dependant type alone', { 'Schedule80DD.DependentType': '1' }, [true, false]],
    ['the UDID number of 80U alone', { 'Schedule80U.UDIDNum': 'AB1234567890123456' }, [false, false]],
    ['nothing', {}, [false, false]],
  ])('a filled 80DD block asks for its amount, a filled 80U block not: %s', (_name, inputs, want) => {
    const e = whole(person(inputs));
    expect([mandatory(e, 'Schedule80DD.DeductionAmount'), mandatory(e, 'Schedule80U.DeductionAmount')]).toEqual(want);
  });

  it.each<[string, Inputs, string, unknown, 'change' | 'save', string]>([
    ['one Form 10IA number in 80DD and 80U (80DD)', { 'Schedule80U.Form10IAAckNum': '123456789012345' }, 'Schedule80DD.Form10IAAckNum', '123456789012345', 'change', T.sameForm10IA],
    ['one Form 10IA number in 80DD and 80U (80U)', { 'Schedule80DD.Form10IAAckNum': '123456789012345' }, 'Schedule80U.Form10IAAckNum', '123456789012345', 'change', T.sameForm10IA],
    ['a Form 10IA date of tomorrow (80DD)', {}, 'Schedule80DD.Form10IAFilingDate', '2026-07-16', 'change', T.ddDateAfterToday],
    ['a Form 10IA date of tomorrow (80U)', {}, 'Schedule80U.Form10IAFilingDate', '2026-07-16', 'change', T.uDateAfterToday],
    ['a Form 10IA date of today', {}, 'Schedule80U.Form10IAFilingDate', '2026-07-15', 'change', ''],
    ['a Form 10IA date with type 2', { 'Schedule80DD.TypeOfDisability': '2' }, 'Schedule80DD.Form10IAFilingDate', '2026-05-01', 'save', T.ddDateType2],
    ['the dependant\'s PAN is the taxpayer\'s', {}, 'Schedule80DD.DependentPan', 'ABCPR1234K', 'change', T.ddPanSame],
    ['a dependant\'s PAN whose fourth letter is not P', {}, 'Schedule80DD.DependentPan', 'ABCFR1234K', 'change', T.ddPanPattern],
  ])('refuses %s', (_name, inputs, id, value, when, text) => {
    const e = whole(person(inputs));
    expect(when === 'change' ? onChange(e, id, value) : onSave(e, id, value)).toBe(text);
  });
});

const HP = (loan: Record<string, unknown>, capital = 200000) => ({
  'ScheduleHP.PropertyDetails': [{ Rentdetails: { IntOnBorwCap: capital, Section24B: { TotalInterestUs24B: capital, Section24BDtls: [{ ...loan, InterestUs24B: capital }] } } }],
});
const LOAN = { LoanTknFrom: 'B', BankOrInstnName: 'State Bank', LoanAccNoOfBankOrInstnRefNo: 'HL-1001', DateofLoan: '2016-08-01', TotalLoanAmt: 3000000, LoanOutstndngAmt: 900000 };
const EE = 'Schedule80EE.Schedule80EEDtls';
const EEA = 'Schedule80EEA.Schedule80EEADtls';

describe('ITR-3 loan schedules 80E, 80EE, 80EEA and 80EEB', () => {
  it.each<[string, Inputs, Record<string, unknown>]>([
    ['80E and 80EEB totals', person({
      'Schedule80E.Schedule80EDtls': [{ ...LOAN, DateofLoan: '2020-01-01', Interest80E: 30000 }, { ...LOAN, DateofLoan: '2021-01-01', Interest80E: 12000 }],
      'Schedule80EEB.Schedule80EEBDtls': [{ ...LOAN, DateofLoan: '2021-06-01', VehicleRegNo: 'KA01AB1234', Interest80EEB: 180000 }],
    }), { 'Schedule80E.TotalInterest80E': 42000, [ALLOWED('80E')]: 42000, 'Schedule80EEB.TotalInterest80EEB': 180000, [ALLOWED('80EEB')]: 150000 }],
    ['80EE against its 24(b) loan', person({ ...HP(LOAN), [EE]: [{ ...LOAN, Interest80EE: 60000 }] }),
      { 'Schedule80EE.TotalInterest80EE': 60000, [ALLOWED('80EE')]: 50000 }],
    ['an HUF: Schedule VI-A allows none', person({ 'Schedule80E.Schedule80EDtls': [{ ...LOAN, DateofLoan: '2020-01-01', Interest80E: 30000 }], [`${PI}Status`]: 'H' }),
      { 'Schedule80E.TotalInterest80E': 30000, [ALLOWED('80E')]: 0 }],
  ])('%s', (_name, inputs, want) => {
    expect(figures(inputs)).toMatchObject(want);
  }, FIGURES_MS);

  it.each<[string, Inputs, string[]]>([
    ['an individual in the old regime has all four', person(), ['Schedule80E', 'Schedule80EE', 'Schedule80EEA', 'Schedule80EEB']],
    ['rows in 80EEA switch 80EE off', person({ [EEA]: [{ ...LOAN, DateofLoan: '2020-01-01', Interest80EEA: 1000 }] }), ['Schedule80E', 'Schedule80EEA', 'Schedule80EEB']],
    ['interest in 80EE switches 80EEA off', person({ [EE]: [{ ...LOAN, Interest80EE: 1000 }] }), ['Schedule80E', 'Schedule80EE', 'Schedule80EEB']],
    ['an HUF has none', person({ [`${PI}Status`]: 'H' }), []],
    ['the new regime has none', person(NEW), []],
  ])('%s', (_name, inputs, want) => {
    const e = whole(inputs);
    const open = ['Schedule80E', 'Schedule80EE', 'Schedule80EEA', 'Schedule80EEB'].filter((s) => available(e, s) && editable(e, s));
    expect(open).toEqual(want);
  });

  it.each<[string, Inputs, string, unknown, 'change' | 'save', string]>([
    ['an 80EE loan dated 2017-04-01', {}, `${EE}.0.DateofLoan`, '2017-04-01', 'change', LOAN_TEXTS['80EE'].date],
    ['an 80EE loan dated 2017-03-31 passes', {}, `${EE}.0.DateofLoan`, '2017-03-31', 'change', ''],
    ['an 80E loan after the year', {}, 'Schedule80E.Schedule80EDtls.0.DateofLoan', '2026-04-01', 'change', LOAN_TEXTS['80E'].date],
    ['an 80EE loan above 35 lakh', {}, `${EE}.0.TotalLoanAmt`, 3500001, 'change', T.eeLoanCap],
    ['an 80EEB interest of 0', {}, 'Schedule80EEB.Schedule80EEBDtls.0.Interest80EEB', 0, 'save', LOAN_TEXTS['80EEB'].interest],
    ['80EE without interest on borrowed capital', {}, 'Schedule80EE.TotalInterest80EE', 1000, 'change', T.ee24b],
    ['80EE with interest on borrowed capital', HP(LOAN), 'Schedule80EE.TotalInterest80EE', 1000, 'change', ''],
    ['80EE with a loan not in 24(b)', { ...HP(LOAN), [EE]: [{ ...LOAN, LoanAccNoOfBankOrInstnRefNo: 'HL-9', Interest80EE: 1000 }] },
      'Schedule80EE.TotalInterest80EE', undefined, 'save', T.ee24bLoans],
    ['80EE with the loan of 24(b)', { ...HP(LOAN), [EE]: [{ ...LOAN, Interest80EE: 1000 }] }, 'Schedule80EE.TotalInterest80EE', undefined, 'save', ''],
    ['80EEA with a loan not in 24(b)', { ...HP(LOAN), [EEA]: [{ ...LOAN, DateofLoan: '2020-02-01', Interest80EEA: 1000 }] },
      'Schedule80EEA.TotalInterest80EEA', undefined, 'save', T.eea24bLoans],
    ['80EE and 80EEA together (an imported return)', { [EE]: [{ ...LOAN, Interest80EE: 1000 }], [EEA]: [{ ...LOAN, DateofLoan: '2020-02-01', Interest80EEA: 1000 }] },
      'Schedule80EE', 'x', 'save', T.eeWithEea],
    ['80EE alone', { [EE]: [{ ...LOAN, Interest80EE: 1000 }] }, 'Schedule80EE', 'x', 'save', ''],
    ['a stamp value of 45,00,001', { [EEA]: [{ ...LOAN, DateofLoan: '2020-02-01', Interest80EEA: 1000 }] }, 'Schedule80EEA.PropStmpDtyVal', 4500001, 'change', T.stampCap],
    ['a stamp value without loans', {}, 'Schedule80EEA.PropStmpDtyVal', 100, 'change', T.stampWithoutLoans],
    ['a loan account number ending in a letter', {}, `${EE}.0.LoanAccNoOfBankOrInstnRefNo`, 'HL-100A', 'change', LOAN_TEXTS['80EE'].accountPattern],
    ['a vehicle number of 12 characters', {}, 'Schedule80EEB.Schedule80EEBDtls.0.VehicleRegNo', 'KA01AB123456', 'change', T.vehicleTooLong],
  ])('refuses %s', (_name, inputs, id, value, when, text) => {
    const e = whole(person(inputs));
    expect(when === 'change' ? onChange(e, id, value) : onSave(e, id, value)).toBe(text);
  });

  it('the stamp value and the 80EEA total are asked for with 80EEA\'s rows', () => {
    const e = whole(person({ ...HP(LOAN), [EEA]: [{ ...LOAN, DateofLoan: '2020-02-01', Interest80EEA: 1000 }] }));
    expect([mandatory(e, 'Schedule80EEA.PropStmpDtyVal'), mandatory(e, 'Schedule80EEA.TotalInterest80EEA')]).toEqual([true, true]);
    expect(mandatory(whole(person()), 'Schedule80EEA.PropStmpDtyVal')).toBe(false);
  });
});
