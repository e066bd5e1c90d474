// The Chapter VI-A item checks on the form, case by case: each row sets the
// record and reads the text one field's check gives for its stored value.
import { describe, expect, it } from 'vitest';
import type { FormEngine } from 'orvane-shared/lib/engine/engine';
import { DEDUCTION_MESSAGES as M } from '../definition/deduction-messages';
import { at, el, incomePass, NEW, OLD, tableText, type Inputs } from './income-testing';
import { ID } from './personal-information.ids';
import { B4 } from './other-sources.ids';
import { B3 } from './house-property.ids';
import { itemOf, VIA, VIA_IDS } from './deductions.ids';
import { SALARY_BASE_IDS } from './deductions.reads';
import { DD, DDB, H80D, INSURER_TABLES, loanRows, PRAN_ROWS, U } from './deduction-checks.ids';

const income = { [B4.rows]: [{ Grp3: { OthSrcNatureDesc: 'OTH', OthSrcOthAmount: 500000, OthSrcOthNatOfInc: 'x' } }] };
const pass = (inputs: Inputs, status = 'I') => incomePass({ [ID.dob]: '1990-01-01', [ID.employerCategory]: 'OTH', [ID.pan]: 'ABCPE1234F', ...OLD, ...income, ...inputs }, status);
const key = (id: string) => id.replace(/\.\d+\./g, '.');
/** The text of a field's change check (error, else warning), else of its save check. */
function message(e: FormEngine, id: string): string {
  const rule = e.rules.get(key(id))!;
  const [error, warning] = rule.changeValidation(el(id, at(e, id)));
  if (warning) return M[key(id)]!.w![Number(/\.(\d+)$/.exec(warning)![1])]!;
  return tableText(error || rule.saveValidation(el(id, at(e, id))));
}
const loan = (date: string, amount = 100000, more: object = {}) => ({
  LoanTknFrom: 'B', BankOrInstnName: 'Bank', LoanAccNoOfBankOrInstnRefNo: 'ACC1', DateofLoan: date, TotalLoanAmt: amount, LoanOutstndngAmt: 1, ...more,
});
const v = (id: string, k: number) => M[key(id)]!.v![k]!;
const w = (id: string, k: number) => M[key(id)]!.w![k]!;
const CCD2 = itemOf('80CCD2').claimed;
const salary = { [SALARY_BASE_IDS.salary]: 1000000 };
const checkUps = (a: number, b: number) => ({ [H80D + 'PrevHlthChckUpSlfFam']: a, [H80D + 'PrevHlthChckUpParents']: b });
const hp = (loans: object[]) => ({
  IfLetOut: 'S',
  Rentdetails: { IntOnBorwCap: 10000, ScheduleUs24B: { ScheduleUs24BDtls: loans.map((l) => ({ InterestUs24B: 10000, ...l })), TotalInterestUs24B: 10000 } },
});
const EE_ROWS = loanRows('80EE');
const EE_TOTAL = VIA + 'Sec80EE.Schedule80EE.TotalInterest80EE';

describe('Chapter VI-A item checks', () => {
  it.each([
    ['80CCD(2) "PSU" above 10 % in the old regime', { ...salary, [ID.employerCategory]: 'PSU', [CCD2]: 200000 }, CCD2, w(CCD2, 0)],
    ['80CCD(2) "PSU" above 14 % in the new regime', { ...NEW, ...salary, [ID.employerCategory]: 'PSU', [CCD2]: 200000 }, CCD2, w(CCD2, 1)],
    ['80CCD(2) "CGOV" in the old regime', { ...salary, [ID.employerCategory]: 'CGOV', [CCD2]: 200000 }, CCD2, ''],
    ['80TTA above 10,000', { [itemOf('80TTA').claimed]: 14000 }, itemOf('80TTA').claimed, w(itemOf('80TTA').claimed, 0)],
    ['a pension claim without a PRAN', { [itemOf('80CCD1B').claimed]: 10 }, VIA_IDS.pran, v(VIA_IDS.pran, 0)],
    ['a pension claim with a PRAN', { [itemOf('80CCD1B').claimed]: 10, [PRAN_ROWS]: [{ PRANNum: '123456789012' }] }, VIA_IDS.pran, ''],
    ['an 11-digit PRAN', { [itemOf('80CCD1B').claimed]: 10, [PRAN_ROWS]: [{ PRANNum: '12345678901' }] }, PRAN_ROWS + '.0.PRANNum', M[PRAN_ROWS + '.PRANNum']!.b![3]!],
    ['check-ups of 3,000 and 2,500', checkUps(3000, 2500), H80D + 'PrevHlthChckUpParents', v(H80D + 'PrevHlthChckUpParents', 0)],
    ['check-ups of 3,000 and 2,000', checkUps(3000, 2000), H80D + 'PrevHlthChckUpParents', ''],
    ['self flag "Y" born 1990', { [H80D + 'SeniorCitizenFlag']: 'Y' }, H80D + 'SeniorCitizenFlag', w(H80D + 'SeniorCitizenFlag', 0)],
    ['parents "N" beside self "Y"', { [H80D + 'SeniorCitizenFlag']: 'Y', [H80D + 'ParentsSeniorCitizenFlag']: 'N' }, H80D + 'ParentsSeniorCitizenFlag', v(H80D + 'ParentsSeniorCitizenFlag', 0)],
    ['an insurer row of 0', { [H80D + 'SeniorCitizenFlag']: 'N', [INSURER_TABLES[0]!]: [{ InsurerName: 'I', PolicyNo: 'P', HealthInsAmt: 0 }] }, INSURER_TABLES[0] + '.0.HealthInsAmt',
      'Health Insurance Amount claimed in table at sl.no. 1a should be more than 0 in schedule 80D'],
    ['one acknowledgement in 80DD and 80U', { [DD + 'TypeOfDisability']: '1', [U + 'TypeOfDisability']: '1', [DD + 'Form10IAAckNum']: '123456789012345', [U + 'Form10IAAckNum']: '123456789012345' },
      U + 'Form10IAAckNum', v(U + 'Form10IAAckNum', 0)],
    ['the dependent\'s PAN is the filer\'s', { [DD + 'DependentPan']: 'ABCPE1234F' }, DD + 'DependentPan', v(DD + 'DependentPan', 0)],
    ['an imported 80DD nature outside its list', { [DD + 'NatureOfDisability']: '9' }, DD + 'NatureOfDisability', 'Nature of Disability in schedule 80DD is mandatory'],
    ['an imported 80DDB type outside its list', { [DDB + 'Section80DDBUsrType']: '9' }, DDB + 'Section80DDBUsrType', 'Please select an option from the drop down under 80DDB deduction.'],
    ['an 80EE loan of 3,500,000', { [EE_ROWS]: [loan('2016-06-01', 3500000)] }, EE_ROWS + '.0.TotalLoanAmt', ''],
    ['an 80EE loan of 3,500,001', { [EE_ROWS]: [loan('2016-06-01', 3500001)] }, EE_ROWS + '.0.TotalLoanAmt', v(EE_ROWS + '.TotalLoanAmt', 1)],
    ['an 80EE loan of 0', { [EE_ROWS]: [loan('2016-06-01', 0)] }, EE_ROWS + '.0.TotalLoanAmt', v(EE_ROWS + '.TotalLoanAmt', 0)],
    ['a stamp value of 4,500,001', { [loanRows('80EEA')]: [loan('2020-01-01')], [VIA + 'Sec80EEA.Schedule80EEA.PropStmpDtyVal']: 4500001 }, VIA + 'Sec80EEA.Schedule80EEA.PropStmpDtyVal',
      v(VIA + 'Sec80EEA.Schedule80EEA.PropStmpDtyVal', 0)],
    ['a stamp value without 80EEA loans', { [VIA + 'Sec80EEA.Schedule80EEA.PropStmpDtyVal']: 100 }, VIA + 'Sec80EEA.Schedule80EEA.PropStmpDtyVal', v(VIA + 'Sec80EEA.Schedule80EEA.PropStmpDtyVal', 1)],
  ])('%s', (_, inputs, id, want) => {
    const e = pass(inputs as Inputs);
    expect(message(e, id)).toBe(want);
    // The stored value is kept.
    if (!id.includes('.0.')) expect(at(e, id)).toEqual((inputs as Inputs)[id] ?? at(e, id));
  });

  it.each([
    ['80E', '2026-03-31', '2026-04-01', '1990-01-01'],
    ['80EE', '2016-04-01', '2016-03-31', '2017-03-31'],
    ['80EE', '2017-03-31', '2017-04-01', '2016-04-01'],
    ['80EEA', '2019-04-01', '2019-03-31', '2022-03-31'],
    ['80EEA', '2022-03-31', '2022-04-01', '2019-04-01'],
    ['80EEB', '2019-04-01', '2019-03-31', '2023-03-31'],
    ['80EEB', '2023-03-31', '2023-04-01', '2019-04-01'],
  ])('%s sanctioned on %s passes, on %s fails', (s, inside, outside, alsoInside) => {
    const at = (date: string) => message(pass({ [loanRows(s as '80E')]: [loan(date)] }), `${loanRows(s as '80E')}.0.DateofLoan`);
    expect([at(inside), at(outside), at(alsoInside)]).toEqual(['', v(loanRows(s as '80E') + '.DateofLoan', 0), '']);
  });

  it.each([
    ['ACC1', true], ['AB/12-3', true], ['0000', false], ['/123', false], ['12//3', false], ['ABC', false], ['A0B1', false], ['123456789012345678901', false],
  ])('loan account %s passes: %s', (account, ok) => {
    const id = `${loanRows('80E')}.0.LoanAccNoOfBankOrInstnRefNo`;
    expect(message(pass({ [loanRows('80E')]: [loan('2020-01-01', 100000, { LoanAccNoOfBankOrInstnRefNo: account, Interest80E: 10 })] }), id) === '').toBe(ok);
  });

  it('80EE loans tie to the 24(b) loans attribute by attribute, across two properties', () => {
    const mine = loan('2016-06-01', 2000000, { Interest80EE: 20000 });
    const split = [hp([{ LoanAccNoOfBankOrInstnRefNo: 'ACC1', BankOrInstnName: 'Bank' }]), hp([{ DateofLoan: '2016-06-01', TotalLoanAmt: 2000000 }])];
    expect(message(pass({ [B3.rows]: split, [EE_ROWS]: [mine] }), EE_TOTAL)).toBe('');
    const otherAmount = [split[0], hp([{ DateofLoan: '2016-06-01', TotalLoanAmt: 1999999 }])];
    expect(message(pass({ [B3.rows]: otherAmount, [EE_ROWS]: [mine] }), EE_TOTAL)).toBe(v(EE_TOTAL, 0));
    expect(message(pass({ [EE_ROWS]: [mine] }), EE_TOTAL)).toBe(v(EE_TOTAL, 1));
  });

  it('80DDB: a disease without a type of user fails on save', () => {
    const e = pass({ [DDB + 'NameOfSpecDisease80DDB']: 'a' });
    expect(tableText(e.rules.get(DDB + 'Section80DDBUsrType')!.saveValidation(el(DDB + 'Section80DDBUsrType', '')))).toBe(v(DDB + 'Section80DDBUsrType', 0));
  });

  it('type "2" clears the acknowledgement; a family is offered the HUF member as dependent', () => {
    const e = pass({ [DD + 'TypeOfDisability']: '1', [DD + 'Form10IAAckNum']: '123456789012345' });
    expect(at(e, DD + 'Form10IAAckNum')).toBe('123456789012345');
    e.change(DD + 'TypeOfDisability', '2');
    expect(at(e, DD + 'Form10IAAckNum')).toBe('');
    const offered = (status: string) => pass({}, status).rules.get(DD + 'DependentType')!.EnumCondition(el(DD + 'DependentType', ''));
    expect([offered('H'), offered('I')].map((l) => (l as string[]).includes('8'))).toEqual([true, false]);
  });
});
