// The income, deduction and donation checks through the registered rules;
// each verdict is read back through the English translations, so a case
// also proves that its message exists and says what it should.
import { describe, expect, it } from 'vitest';
import type { LookupTables } from 'orvane-shared/lib/engine/lookups';
import { staticMapITR1 } from '../definition/itr1-definition';
import { T } from './check-texts';
import { DONATION_IDS } from './deduction-rules';
import { ID } from './ids';
import { english, wholePassITR1, type Inputs } from './engine-testing';

const shown = (text: string) => text.replace(/"/g, "'");

const SAL = 'Gross_Total_Income.ITR1_IncomeDeductions.Income_From_Salary.';
const HRA = SAL + 'ScheduleEA10_13A.';
const ALW = ID.allowances + '.0.SalOthAmount';
const HP = ID.properties + '.0.';
const LOAN = HP + 'Rentdetails.ScheduleUs24B.ScheduleUs24BDtls.0.';
const OS = ID.otherSources + '.0.';
const EI = ID.exemptRows + '.0.';
const V = ID.via;
const DD = V + 'Sec80DD.Schedule80DD.';
const U = V + 'Sec80U.Schedule80U.';
const G80 = DONATION_IDS.g80Rows;
const GGA = DONATION_IDS.ggaRows;
const GGC = DONATION_IDS.ggcRows;
const PAN = 'Personal_Information.Profile.PAN';
const VER_PAN = 'Verification.Declaration.AssesseeVerPAN';

const allowance = (code: string, o: Inputs = {}): Inputs => ({
  [ID.regime]: 'Y', [ID.employerCategory]: 'OTH', [ID.salary]: 1000000, [ID.perquisites]: 50000,
  [ID.allowances]: [{ SalNatureDesc: code, SalOthAmount: 0 }], ...o,
});
const property = (row: Inputs, regime = 'Y'): Inputs => ({ [ID.regime]: regime, [ID.properties]: [row] });
const loanOf = (type: string, rent: number, interest: number) => ({
  IfLetOut: type, PropCoOwnedFlg: 'NO',
  Rentdetails: { AnnualLetableValue: rent, ScheduleUs24B: { ScheduleUs24BDtls: [{ InterestUs24B: interest }] } },
});
const exempt = (category: string, sub: string, o: Inputs = {}): Inputs => ({
  [ID.regime]: 'Y', [ID.exemptRows]: [{ Category: category, SubCategory: sub, OthAmount: 1 }], ...o,
});
const donee = (type: string, pan: string, o: Inputs = {}) => ({
  DonationType_Dummy1: type, DoneePAN: pan, GrpAmt: { DonationAmtCash: 0, DonationAmtOtherMode: 1000 }, ...o,
});
const g80 = (...rows: Inputs[]): Inputs => ({ [ID.regime]: 'Y', [PAN]: 'ABCDE1234F', [VER_PAN]: 'ABCDE1234F', [G80]: rows });
const hpLoan = { LoanTknFrom: 'B', BankOrInstnName: 'SBI', LoanAccNoOfBankOrInstnRefNo: 'HL1', DateofLoan: '2016-05-01', TotalLoanAmt: 3000000, InterestUs24B: 200000 };
const eeLoan = { LoanTknFrom: 'B', BankOrInstnName: 'SBI', LoanAccNoOfBankOrInstnRefNo: 'HL1', DateofLoan: '2016-05-01', TotalLoanAmt: 3000000, InterestPaid: 40000 };
const with24b = (ee: Inputs[]): Inputs => ({
  [ID.regime]: 'Y',
  [ID.properties]: [{ IfLetOut: 'S', Rentdetails: { ScheduleUs24B: { ScheduleUs24BDtls: [hpLoan] } } }],
  [V + 'Sec80EE.Schedule80EE.Schedule80EEDtls']: ee,
});

type Mode = 'change' | 'save';
// label, inputs, field id, value, change or save, error text, warning text
const CASES: Array<[string, Inputs, string, unknown, Mode, string, string]> = [
  // Exempt allowances by code.
  ['10(10) at 20 lakh', allowance('10(10)'), ALW, 2000000, 'change', '', ''],
  ['10(10) above 20 lakh', allowance('10(10)'), ALW, 2000001, 'change', T.a1010, ''],
  ['10(10) government employee up to 25 lakh', allowance('10(10)', { [ID.employerCategory]: 'CGOV' }), ALW, 2500000, 'change', '', ''],
  ['10(10) government employee above 25 lakh', allowance('10(10)', { [ID.employerCategory]: 'SGOV' }), ALW, 2500001, 'change', T.a1010Gov, ''],
  ['10(10B)(i) above 5 lakh', allowance('10(10B)(i)'), ALW, 500001, 'change', T.a1010Bi, ''],
  ['10(10B)(ii) above 5 lakh', allowance('10(10B)(ii)'), ALW, 500001, 'change', T.a1010Bii, ''],
  ['10(10C) at 5 lakh', allowance('10(10C)'), ALW, 500000, 'change', '', ''],
  ['10(10C) above 5 lakh', allowance('10(10C)'), ALW, 500001, 'change', T.a1010C, ''],
  ['10(14)(ii) transport above 38400', allowance('10(14)(ii)(115BAC)', { [ID.regime]: 'N' }), ALW, 38401, 'change', T.a1014ii115, ''],
  ['10(13A) above a third of salary', allowance('10(13A)', { [HRA + 'Placeofwork']: '1' }), ALW, 333334, 'change', T.a1013A, ''],
  ['10(13A) at 0 without the schedule', allowance('10(13A)'), ALW, 0, 'change', T.hraFill, ''],
  ['10(10AA) above salary', allowance('10(10AA)'), ALW, 1000001, 'change', T.a1010AASalary, ''],
  ['10(10AA) above 25 lakh, private employer', allowance('10(10AA)', { [ID.salary]: 4000000 }), ALW, 2500001, 'change', T.a1010AACap, ''],
  ['10(10AA) above 25 lakh, public sector: warning', allowance('10(10AA)', { [ID.salary]: 4000000, [ID.employerCategory]: 'PSU' }), ALW, 2500001, 'change', '', T.a1010AACapWarn],
  ['10(10AA) above 25 lakh, government', allowance('10(10AA)', { [ID.salary]: 4000000, [ID.employerCategory]: 'CGOV' }), ALW, 2500001, 'change', '', ''],
  ['10(5) above salary', allowance('10(5)'), ALW, 1000001, 'change', T.a105, ''],
  ['10(10A) above salary', allowance('10(10A)'), ALW, 1000001, 'change', T.a1010A, ''],
  ['10(14)(i) above salary', allowance('10(14)(i)'), ALW, 1000001, 'change', T.a1014i, ''],
  ['10(14)(ii) above salary', allowance('10(14)(ii)'), ALW, 1000001, 'change', T.a1014ii, ''],
  ['10(17) above salary', allowance('10(17)'), ALW, 1000001, 'change', T.a1017, ''],
  ['10(17) at salary', allowance('10(17)'), ALW, 1000000, 'change', '', ''],
  ['10(10CC) above perquisites', allowance('10(10CC)'), ALW, 50001, 'change', T.a1010CC, ''],
  ['10(13A) beside an 80GG claim', allowance('10(13A)', { [V + 'Sec80GG.UsrSection80GG']: 1000 }), ID.allowances + '.0.SalNatureDesc', '10(13A)', 'save', T.hraAnd80GG, ''],
  ['allowances above gross salary', allowance('10(17)'), ID.totalAllowances, 1050001, 'save', T.allowancesTotal, ''],
  ['allowances at gross salary', allowance('10(17)'), ID.totalAllowances, 1050000, 'save', '', ''],
  ['professional tax above 5000', {}, ID.professionalTax, 5001, 'change', T.ptMax, ''],
  // 10(13A).
  ['actual HRA of 0', {}, HRA + 'ActlHRARecv', 0, 'change', T.hraReceived, ''],
  ['rent paid of 0', {}, HRA + 'ActlRentPaid', 0, 'change', T.hraRent, ''],
  ['basic salary of 0', {}, HRA + 'BasicSalary', 0, 'change', T.hraBasic, ''],
  ['basic and HRA above salary', { [ID.salary]: 500000, [HRA + 'BasicSalary']: 400000 }, HRA + 'ActlHRARecv', 100001, 'change', T.hraSalary, ''],
  ['basic and HRA at salary', { [ID.salary]: 500000, [HRA + 'BasicSalary']: 400000 }, HRA + 'ActlHRARecv', 100000, 'change', '', ''],
  // House property.
  ['self-occupied loan interest in the new regime', property(loanOf('S', 0, 0), 'N'), LOAN + 'InterestUs24B', 1, 'change', T.hpNewSelf, ''],
  ['self-occupied loan interest above 2 lakh', property(loanOf('S', 0, 0)), LOAN + 'InterestUs24B', 200001, 'change', T.hpSelfCap, ''],
  ['self-occupied interest total above 2 lakh', property(loanOf('S', 0, 0)), HP + 'Rentdetails.ScheduleUs24B.TotalInterestUs24B', 200001, 'change', T.hpSelfCap, ''],
  ['self-occupied loan interest at 2 lakh', property(loanOf('S', 0, 0)), LOAN + 'InterestUs24B', 200000, 'change', '', ''],
  ['let-out loan interest without rent', property(loanOf('L', 0, 0)), LOAN + 'InterestUs24B', 1, 'change', T.hpNoRent, ''],
  ['let-out loan interest with rent', property(loanOf('L', 100000, 0)), LOAN + 'InterestUs24B', 50000, 'change', '', ''],
  ['24(b) loan dated after the year', property(loanOf('S', 0, 0)), LOAN + 'DateofLoan', '2026-04-01', 'change', T.hpLoanDate, ''],
  ['co-owned shares below 100', property({ PropCoOwnedFlg: 'YES', CoOwners: [{ NameCoOwner: 'A', PercentShareProperty: 40 }] }), HP + 'AsseseeShareProperty', 59, 'save', T.hpShares, ''],
  ['co-owned shares at 100', property({ PropCoOwnedFlg: 'YES', CoOwners: [{ NameCoOwner: 'A', PercentShareProperty: 40 }] }), HP + 'AsseseeShareProperty', 60, 'save', '', ''],
  ['co-owned shares above 100', property({ PropCoOwnedFlg: 'YES', CoOwners: [{ NameCoOwner: 'A', PercentShareProperty: 80 }, { NameCoOwner: 'B', PercentShareProperty: 60 }] }), HP + 'AsseseeShareProperty', 0, 'save', T.hpShares, ''],
  ['co-owned without a named co-owner', property({ CoOwners: [{ NameCoOwner: '' }] }), HP + 'PropCoOwnedFlg', 'YES', 'save', T.hpCoOwner, ''],
  ['let out without a named tenant', property({}), HP + 'IfLetOut', 'L', 'save', T.hpTenant, ''],
  ['let out with a tenant', property({ IfLetOut: 'L', TenantDetails: [{ NameofTenant: 'B' }] }), HP + 'IfLetOut', 'L', 'save', '', ''],
  ['other owner without a name', property({}), HP + 'PropertyOwner', 'OT', 'save', T.hpOtherOwner, ''],
  ['India with a foreign state', property({ AddressDetailWithZipCode: { StateCode: '99' } }), HP + 'AddressDetailWithZipCode.CountryCode', '91', 'save', T.hpIndiaForeign, ''],
  ['abroad with an Indian state', property({ AddressDetailWithZipCode: { StateCode: '19' } }), HP + 'AddressDetailWithZipCode.CountryCode', '2', 'save', T.hpForeignIndian, ''],
  // Other sources.
  ['a nature used twice', { [ID.otherSources]: [{ OthSrcNatureDesc: 'SAV' }, { OthSrcNatureDesc: 'SAV' }] }, OS + 'OthSrcNatureDesc', 'SAV', 'change', T.osRepeated, ''],
  ['"any other" twice', { [ID.otherSources]: [{ OthSrcNatureDesc: 'OTH' }, { OthSrcNatureDesc: 'OTH' }] }, OS + 'OthSrcNatureDesc', 'OTH', 'change', '', ''],
  ['a dividend by 15 June', { [ID.otherSources]: [{ OthSrcNatureDesc: 'DIV' }] }, OS + 'DividendInc.DateRange.Upto15Of6', 1, 'change', '', T.osDividend],
  // Exempt income.
  ['agricultural income above 5000', exempt('AGRI', '10(1)'), EI + 'OthAmount', 5001, 'change', T.eiAgri, ''],
  ['agricultural income at 5000', exempt('AGRI', '10(1)'), EI + 'OthAmount', 5000, 'change', '', ''],
  ['exempt amount of 0', exempt('AGRI', '10(30)'), EI + 'OthAmount', 0, 'change', T.eiZero, ''],
  ['10(26) outside the north-east', exempt('SRST', '10(26)', { 'Personal_Information.Contact.AddressDetails.Address.StateCode': '19' }), EI + 'OthAmount', 10, 'change', T.ei1026, ''],
  ['10(26) in the north-east: warning', exempt('SRST', '10(26)', { 'Personal_Information.Contact.AddressDetails.Address.StateCode': '22' }), EI + 'OthAmount', 10, 'change', '', T.ei1026],
  ['10(26AAA): warning', exempt('SRST', '10(26AAA)'), EI + 'OthAmount', 10, 'change', '', T.ei1026AAA],
  ['choosing 10(32)', exempt('SRSC', ''), EI + 'SubCategory', '10(32)', 'change', '', T.eiPick1032],
  ['choosing 10(12BA)', exempt('SRPC', ''), EI + 'SubCategory', '10(12BA)', 'change', '', T.eiPick1012B],
  ['10(32) in the new regime', exempt('SRSC', '10(32)', { [ID.regime]: 'N' }), EI + 'SubCategory', '10(32)', 'save', T.ei1032New, ''],
  ['10(32) in the old regime', exempt('SRSC', '10(32)'), EI + 'SubCategory', '10(32)', 'save', '', ''],
  ['circular without a description', exempt('OTH', 'Incmexmptcircular'), EI + 'SubCategory', 'Incmexmptcircular', 'save', T.eiCircular, ''],
  ['receipt without a description', exempt('OTH', 'Receiptnotincme'), EI + 'SubCategory', 'Receiptnotincme', 'save', T.eiReceipt, ''],
  ['notification without a description', exempt('OTH', 'Incmexmptnotification'), EI + 'SubCategory', 'Incmexmptnotification', 'save', T.eiNotification, ''],
  // 112A and the totals.
  ['112A gain of 125000', { [ID.sale112A]: 225000, [ID.cost112A]: 100000 }, ID.gain112A, 125000, 'change', '', ''],
  ['112A gain of 125001', { [ID.sale112A]: 225001, [ID.cost112A]: 100000 }, ID.gain112A, 125000, 'change', T.cap112A, ''],
  ['112A cost leaving a gain above the cap', { [ID.sale112A]: 225001 }, ID.cost112A, 100000, 'save', T.cap112A, ''],
  ['112A cost above the sale: warning', { [ID.sale112A]: 100000 }, ID.cost112A, 100001, 'change', '', T.loss112A],
  ['updated return with no income', { [ID.returnSection]: 21 }, ID.gti, 0, 'change', T.gtiUpdated, ''],
  ['original return with no income', { [ID.returnSection]: 11 }, ID.gti, 0, 'change', '', ''],
  // Deductions.
  ['80D premium of 0 (1b)', {}, V + 'Sec80D.Schedule80D.Sec80DSelfFamSrCtznHealth.Sec80DSelfFamSrCtznHIDtls.Sch80DInsDtls.0.HealthInsAmt', 0, 'change', T.premium('1b'), ''],
  ['80D premium of 0 (2a)', {}, V + 'Sec80D.Schedule80D.Sec80DSelfFamSrCtznHealth.Sec80DParentsHIDtls.Sch80DInsDtls.0.HealthInsAmt', 0, 'change', T.premium('2a'), ''],
  ['80DD dependant with the taxpayer PAN', { [PAN]: 'ABCDE1234F' }, DD + 'DependentPan', 'ABCDE1234F', 'change', T.dependentPan, ''],
  ['80DD dependant with the taxpayer Aadhaar', { 'Personal_Information.Profile.AadhaarCardNo': '234567890123' }, DD + 'DependentAadhaar', '234567890123', 'change', T.dependentAadhaar, ''],
  ['80DD and 80U with one Form 10IA', { [U + 'Form10IAAckNum']: '123456789012345' }, DD + 'Form10IAAckNum', '123456789012345', 'change', T.ack10IASame, ''],
  ['80U Form 10IA with the other type', { [U + 'TypeOfDisability']: '2' }, U + 'Form10IAAckNum', '123456789012345', 'save', T.ack10IAType, ''],
  ['80DDB disease without a user type', {}, V + 'Sec80DDB.NameOfSpecDisease80DDB', 'a', 'save', T.ddbDetails, ''],
  ['80GG beside a house rent allowance: warning', allowance('10(13A)'), V + 'Sec80GG.UsrSection80GG', 1000, 'change', '', T.ggHra],
  ['Form 10BA without an 80GG claim', {}, V + 'Sec80GG.Form10BAAckNum', '123456789012345', 'save', T.gg10BA, ''],
  ['80E loan after the year', {}, V + 'Sec80E.Schedule80E.Schedule80EDtls.0.DateofLoan', '2026-04-01', 'change', T.eLoanDate, ''],
  ['80EE loan before its window', {}, V + 'Sec80EE.Schedule80EE.Schedule80EEDtls.0.DateofLoan', '2016-03-31', 'change', T.eeLoanDate, ''],
  ['80EE loan in its window', {}, V + 'Sec80EE.Schedule80EE.Schedule80EEDtls.0.DateofLoan', '2017-03-31', 'change', '', ''],
  ['80EEA loan after its window', {}, V + 'Sec80EEA.Schedule80EEA.Schedule80EEADtls.0.DateofLoan', '2022-04-01', 'change', T.eeaLoanDate, ''],
  ['80EEB loan in its window', {}, V + 'Sec80EEB.Schedule80EEB.Schedule80EEBDtls.0.DateofLoan', '2023-03-31', 'change', '', ''],
  ['80EEB loan after its window', {}, V + 'Sec80EEB.Schedule80EEB.Schedule80EEBDtls.0.DateofLoan', '2023-04-01', 'change', T.eebLoanDate, ''],
  ['80E loan of 0', {}, V + 'Sec80E.Schedule80E.Schedule80EDtls.0.TotalLoanAmt', 0, 'change', T.eLoan, ''],
  ['80EEA loan of 0', {}, V + 'Sec80EEA.Schedule80EEA.Schedule80EEADtls.0.TotalLoanAmt', 0, 'change', T.eeaLoan, ''],
  ['80EE loan above 35 lakh', {}, V + 'Sec80EE.Schedule80EE.Schedule80EEDtls.0.TotalLoanAmt', 3500001, 'change', T.eeLoanCap, ''],
  ['80EEB interest of 0', {}, V + 'Sec80EEB.Schedule80EEB.Schedule80EEBDtls.0.InterestPaid', 0, 'change', T.eebInterest, ''],
  ['80EE interest of 0', {}, V + 'Sec80EE.Schedule80EE.Schedule80EEDtls.0.InterestPaid', 0, 'change', T.eeInterest, ''],
  ['stamp value above 45 lakh', { [V + 'Sec80EEA.Schedule80EEA.Schedule80EEADtls']: [{}] }, V + 'Sec80EEA.Schedule80EEA.PropStmpDtyVal', 4500001, 'change', T.stampCap, ''],
  ['stamp value without loans', {}, V + 'Sec80EEA.Schedule80EEA.PropStmpDtyVal', 100, 'change', T.stampNoLoan, ''],
  ['80EE interest without a 24(b) interest', {}, V + 'Sec80EE.Schedule80EE.TotalInterestPaid', 40000, 'change', T.ee24b, ''],
  ['80EE loans as in 24(b)', with24b([eeLoan]), V + 'Sec80EE.Schedule80EE.TotalInterestPaid', 40000, 'save', '', ''],
  ['80EE loan not among the 24(b) loans', with24b([{ ...eeLoan, LoanAccNoOfBankOrInstnRefNo: 'HL2' }]), V + 'Sec80EE.Schedule80EE.TotalInterestPaid', 40000, 'save', T.ee24bSame, ''],
  ['80EE rows without any 24(b) interest', { [V + 'Sec80EE.Schedule80EE.Schedule80EEDtls']: [eeLoan] }, V + 'Sec80EE.Schedule80EE.TotalInterestPaid', 40000, 'save', T.ee24b, ''],
  // Donations.
  ['80G donee with the taxpayer PAN', g80(donee('100N', '')), G80 + '.0.DoneePAN', 'ABCDE1234F', 'change', T.doneeSelf, ''],
  ['80G same donee and ARN twice (50Y)', g80(donee('50Y', '', { ArnNbr: 'A1' }), donee('50Y', 'AAATA1234B', { ArnNbr: 'A1' })), G80 + '.0.DoneePAN', 'AAATA1234B', 'change', T.doneeArn, ''],
  ['80G same donee, other ARN (50Y)', g80(donee('50Y', '', { ArnNbr: 'A1' }), donee('50Y', 'AAATA1234B', { ArnNbr: 'A2' })), G80 + '.0.DoneePAN', 'AAATA1234B', 'change', '', ''],
  ['80G same donee under two types', g80(donee('100N', ''), donee('50N', 'AAATA1234B')), G80 + '.0.DoneePAN', 'AAATA1234B', 'change', T.doneeType, ''],
  ['80G same donee, same type', g80(donee('100N', ''), donee('100N', 'AAATA1234B')), G80 + '.0.DoneePAN', 'AAATA1234B', 'change', '', ''],
  ['80G the shared fund under two types', g80(donee('100N', ''), donee('50N', 'AAAAR1077P')), G80 + '.0.DoneePAN', 'AAAAR1077P', 'change', '', ''],
  ['80G cash twice to one donee', g80(donee('100N', 'AAATA1234B'), donee('100N', 'AAATA1234B', { GrpAmt: { DonationAmtCash: 500 } })), G80 + '.0.GrpAmt.DonationAmtCash', 100, 'change', T.doneeCash, ''],
  ['80G cash twice to the shared fund', g80(donee('100N', 'AAAAR1077P'), donee('50N', 'AAAAR1077P', { GrpAmt: { DonationAmtCash: 500 } })), G80 + '.0.GrpAmt.DonationAmtCash', 100, 'change', '', ''],
  ['80G row without an amount', g80(donee('100N', 'AAATA1234B', { GrpAmt: { DonationAmtCash: 0, DonationAmtOtherMode: 0 } })), G80 + '.0.GrpAmt.DonationAmt', 0, 'save', T.donationNone, ''],
  ['80G IFSC of an unknown bank', g80(donee('100N', 'AAATA1234B')), G80 + '.0.GrpAmt.IFSCCode', 'ZZZZ0123456', 'change', T.ifscBank, ''],
  ['80G IFSC of a known bank', g80(donee('100N', 'AAATA1234B')), G80 + '.0.GrpAmt.IFSCCode', 'SBIN0123456', 'change', '', ''],
  ['80GGA donee with the verifier PAN', { [VER_PAN]: 'ABCDE1234F', [GGA]: [{}] }, GGA + '.0.DoneePAN', 'ABCDE1234F', 'change', T.doneeSelf, ''],
  ['80GGA donee twice', { [GGA]: [{}, { DoneePAN: 'AAATA1234B' }] }, GGA + '.0.DoneePAN', 'AAATA1234B', 'change', T.ggaDoneeTwice, ''],
  ['80GGA row without an amount', { [GGA]: [{ Grp2: { DonationAmtOtherMode: 0 } }] }, GGA + '.0.Grp2.DonationAmtCash', 0, 'change', T.donationNone, ''],
  ['80GGC party with the taxpayer PAN', { [PAN]: 'ABCDE1234F', [GGC]: [{}] }, GGC + '.0.PoliticalPartyPAN', 'ABCDE1234F', 'change', T.partySelf, ''],
  // Relief.
  ['relief under section 89: warning', {}, ID.relief89, 100, 'change', '', 'Please ensure to submit Form 10E.'],
];

const LOOKUPS = {
  getSpecialEnum: () => [],
  getSpecialEnumValue: (_k: string, v: unknown) => (String(v).startsWith('SBIN') ? 'State Bank of India' : ''),
} as unknown as LookupTables;

describe('ITR-1 income, deduction and donation checks', () => {
  it.each(CASES)('%s', (_label, inputs, id, value, mode, error, warning) => {
    const e = wholePassITR1(inputs, '2026-07-15', LOOKUPS);
    const rule = e.rules.get(id.replace(/\.\d+(?=\.|$)/g, ''))!;
    const el = { id, name: id, value: String(value) };
    if (mode === 'change') {
      const [er, w] = rule.changeValidation(el);
      expect([english(er), english(w)]).toEqual([shown(error), shown(warning)]);
    } else {
      expect(english(rule.saveValidation(el))).toBe(shown(error));
    }
  });

  it('re-checks a field when what it reads changes', () => {
    expect(staticMapITR1.get(ID.salary)!.AffectedIDs).toContain(ID.allowances + '.SalOthAmount');
    expect(staticMapITR1.get('Personal_Information.Profile.PAN')!.AffectedIDs).toContain(G80 + '.DoneePAN');
    expect(staticMapITR1.get(ID.properties + '.Rentdetails.AnnualLetableValue')!.AffectedIDs).toContain(
      ID.properties + '.Rentdetails.ScheduleUs24B.ScheduleUs24BDtls.InterestUs24B',
    );
  });
});

describe('ITR-1 salary against the employer statement', () => {
  // field, its working value, entered amount, warning text
  it.each([
    [ID.salary, 'salary_warning1', 900000, T.salaryLess],
    [ID.perquisites, 'salary_warning2', 9000, T.perquisitesLess],
    [ID.profits, 'salary_warning3', 900, T.salaryLess],
    [ID.standardDeduction, 'salary_warning4', 50001, T.sdMore],
    [ID.entertainment, 'salary_warning5', 3001, T.entMore],
    [ID.professionalTax, 'salary_warning6', 2501, T.ptMore],
  ])('%s against %s', (id, key, entered, text) => {
    const e = wholePassITR1({ [ID.salary]: 1000000 }, '2026-07-15');
    const rule = e.rules.get(id)!;
    const check = (v: number) => english(rule.changeValidation({ id, name: id, value: String(v) })[1]);
    // Nothing to compare with until the pre-fill gave a figure.
    expect(check(entered)).toBe('');
    const given = { salary_warning1: 1000000, salary_warning2: 10000, salary_warning3: 1000, salary_warning4: 50000, salary_warning5: 3000, salary_warning6: 2500 }[key]!;
    e.globalVariables.set(key, given);
    expect(check(entered)).toBe(shown(text));
    expect(check(given)).toBe('');
  });
});

describe('ITR-1 donation rows and PRAN: what is asked for', () => {
  const PRAN = V + 'PRANNum.PRANNumDtls';
  type Rule = 'isAvailable' | 'isEditable' | 'isMandatory';
  // label, inputs, field id, rule, expected
  it.each([
    ['PRAN rows without a pension claim', {}, PRAN, 'isAvailable', false],
    ['PRAN rows with an 80CCD(1B) claim', { [V + 'Sec80CCD1B.UsrSection80CCD1B']: 1000 }, PRAN, 'isAvailable', true],
    ['a PRAN number with an 80CCD(1) claim', { [V + 'Sec80CCD1.UsrSection80CCDEmployeeOrSE']: 1000, [PRAN]: [{}] }, PRAN + '.0.PRANNum', 'isMandatory', true],
    ['ARN of a 50Y row', g80(donee('50Y', 'AAATA1234B')), G80 + '.0.ArnNbr', 'isMandatory', true],
    ['ARN of a 100N row', g80(donee('100N', 'AAATA1234B')), G80 + '.0.ArnNbr', 'isAvailable', false],
    ['80G cash beside an other-mode amount', g80(donee('100N', 'AAATA1234B')), G80 + '.0.GrpAmt.DonationAmtCash', 'isEditable', false],
    ['80G bank reference with an other-mode amount', g80(donee('100N', 'AAATA1234B')), G80 + '.0.GrpAmt.TransactionRefNum', 'isMandatory', true],
    ['80G bank IFSC with cash only', g80(donee('100N', 'AAATA1234B', { GrpAmt: { DonationAmtCash: 500, DonationAmtOtherMode: 0 } })), G80 + '.0.GrpAmt.IFSCCode', 'isEditable', false],
    ['80G cash of a second row when one has cash', g80(donee('100N', 'AAATA1234B', { GrpAmt: { DonationAmtCash: 500 } }), donee('100N', 'AAATB1234C', { GrpAmt: {} })), G80 + '.1.GrpAmt.DonationAmtCash', 'isMandatory', false],
    ['80GGC party once an amount is given', { [GGC]: [{ ContributionAmountGrp: { DonationAmtCash: 100 } }] }, GGC + '.0.PoliticalPartyPAN', 'isMandatory', true],
    ['80GGC party without an amount', { [GGC]: [{}] }, GGC + '.0.PoliticalPartyName', 'isEditable', false],
    ['80GGC reference with a cash amount', { [GGC]: [{ ContributionAmountGrp: { DonationAmtCash: 100 } }] }, GGC + '.0.TransactionRefNum', 'isEditable', false],
  ] as Array<[string, Inputs, string, Rule, boolean]>)('%s', (_label, inputs, id, which, expected) => {
    const e = wholePassITR1(inputs, '2026-07-15');
    const rule = e.rules.get(id.replace(/\.\d+(?=\.|$)/g, ''))!;
    expect(rule[which]({ id, name: id, value: '' })).toBe(expected);
  });
});

describe('ITR-1 deduction sections by regime, age and employment', () => {
  type Rule = 'isAvailable' | 'isEditable';
  const C = (s: string) => `${V}Sec${s}.Usr`;
  it.each([
    ['80C in the new regime', { [ID.regime]: 'N' }, V + 'Sec80C.Schedule80C.Schedule80CDtls.0.Amount', 'isAvailable', false],
    ['80C in the old regime', { [ID.regime]: 'Y' }, V + 'Sec80C.Schedule80C.Schedule80CDtls.0.Amount', 'isAvailable', true],
    ['80CCD(2) in the new regime', { [ID.regime]: 'N' }, V + 'Sec80CCD2.UsrSection80CCDEmployer', 'isAvailable', true],
    ['80G rows in the new regime', { [ID.regime]: 'N' }, G80 + '.0.DoneePAN', 'isAvailable', false],
    ['80TTA born on 2 April 1966', { [ID.regime]: 'Y', [ID.dob]: '1966-04-02' }, C('80TTA') + 'Section80TTA', 'isAvailable', true],
    ['80TTA born on 1 April 1966', { [ID.regime]: 'Y', [ID.dob]: '1966-04-01' }, C('80TTA') + 'Section80TTA', 'isAvailable', false],
    ['80TTB born on 1 April 1966', { [ID.regime]: 'Y', [ID.dob]: '1966-04-01' }, C('80TTB') + 'Section80TTB', 'isAvailable', true],
    ['80TTB without a date of birth', { [ID.regime]: 'Y' }, C('80TTB') + 'Section80TTB', 'isAvailable', true],
    ['80EEA beside an allowed 80EE', { [ID.regime]: 'Y', ...{ [V + 'Sec80EE.Schedule80EE.Schedule80EEDtls']: [{ InterestPaid: 1000 }] }, [ID.otherSources]: [{ OthSrcNatureDesc: 'OTH', OthSrcOthAmount: 500000 }] },
      V + 'Sec80EEA.Schedule80EEA.PropStmpDtyVal', 'isAvailable', false],
    ['80EE rows beside an 80EEA claim', { [ID.regime]: 'Y', [V + 'Sec80EEA.Schedule80EEA.Schedule80EEADtls']: [{ InterestPaid: 1000 }] },
      V + 'Sec80EE.Schedule80EE.Schedule80EEDtls.0.InterestPaid', 'isEditable', false],
    ['80CCD(2) of a private-sector pensioner', { [ID.regime]: 'Y', [ID.employerCategory]: 'PEPS' }, V + 'Sec80CCD2.UsrSection80CCDEmployer', 'isEditable', false],
    ['80CCH of a young central government employee', { [ID.regime]: 'N', [ID.employerCategory]: 'CGOV', [ID.dob]: '2000-01-01' }, C('80CCH') + 'Section80CCH', 'isEditable', true],
    ['80CCH of a state government employee', { [ID.regime]: 'N', [ID.employerCategory]: 'SGOV', [ID.dob]: '2000-01-01' }, C('80CCH') + 'Section80CCH', 'isEditable', false],
  ] as Array<[string, Inputs, string, Rule, boolean]>)('%s', (_label, inputs, id, which, expected) => {
    const e = wholePassITR1(inputs, '2026-07-15');
    const rule = e.rules.get(id.replace(/\.\d+(?=\.|$)/g, ''))!;
    expect(rule[which]({ id, name: id, value: '' })).toBe(expected);
  });
});

describe('ITR-1 income fields by employment, regime and row choices', () => {
  type Rule = 'isAvailable' | 'isEditable' | 'isMandatory';
  it.each([
    ['salary without an employer', { [ID.employerCategory]: 'NA' }, ID.salary, 'isEditable', false],
    ['salary of a private employee', { [ID.employerCategory]: 'OTH' }, ID.salary, 'isEditable', true],
    ['entertainment allowance of a government employee, old regime', { [ID.regime]: 'Y', [ID.employerCategory]: 'CGOV' }, ID.entertainment, 'isEditable', true],
    ['entertainment allowance in the new regime', { [ID.regime]: 'N', [ID.employerCategory]: 'CGOV' }, ID.entertainment, 'isEditable', false],
    ['professional tax in the new regime', { [ID.regime]: 'N', [ID.employerCategory]: 'OTH' }, ID.professionalTax, 'isEditable', false],
    ['the name of another owner', property({ PropertyOwner: 'OT' }), HP + 'PropertyOwnerOther', 'isMandatory', true],
    ['co-owners of a property not co-owned', property({ PropCoOwnedFlg: 'NO' }), HP + 'CoOwners.0.NameCoOwner', 'isAvailable', false],
    ['a co-owner share once named', property({ PropCoOwnedFlg: 'YES', CoOwners: [{ NameCoOwner: 'A' }] }), HP + 'CoOwners.0.PercentShareProperty', 'isMandatory', true],
    ['tenants of a self-occupied home', property({ IfLetOut: 'S' }), HP + 'TenantDetails.0.NameofTenant', 'isAvailable', false],
    ['rent of a self-occupied home', property({ IfLetOut: 'S' }), HP + 'Rentdetails.AnnualLetableValue', 'isAvailable', false],
    ['a home loan of a self-occupied home, new regime', property({ IfLetOut: 'S' }, 'N'), LOAN + 'InterestUs24B', 'isAvailable', false],
    ['a home loan of a let-out home, new regime', property({ IfLetOut: 'L' }, 'N'), LOAN + 'InterestUs24B', 'isMandatory', true],
    ['dividend windows of a savings row', { [ID.otherSources]: [{ OthSrcNatureDesc: 'SAV' }] }, OS + 'DividendInc.DateRange.Upto15Of9', 'isAvailable', false],
    ['family-pension deduction of a pension row', { [ID.otherSources]: [{ OthSrcNatureDesc: 'FAP' }] }, OS + 'DeductionUs57iia_Dummy1', 'isMandatory', true],
    ['description of "any other" income', { [ID.otherSources]: [{ OthSrcNatureDesc: 'OTH' }] }, OS + 'OthSrcOthNatOfInc', 'isMandatory', true],
    ['description of a circular exemption', exempt('OTH', 'Incmexmptcircular'), EI + 'Description', 'isMandatory', true],
    ['description of agricultural income', exempt('AGRI', '10(1)'), EI + 'Description', 'isAvailable', false],
    ['112A sale once a cost is given', { [ID.cost112A]: 1000 }, ID.sale112A, 'isMandatory', true],
  ] as Array<[string, Inputs, string, Rule, boolean]>)('%s', (_label, inputs, id, which, expected) => {
    const e = wholePassITR1(inputs, '2026-07-15');
    const rule = e.rules.get(id.replace(/\.\d+(?=\.|$)/g, ''))!;
    expect(rule[which]({ id, name: id, value: '' })).toBe(expected);
  });
});

describe('ITR-1 typed claims come back after their section was hidden', () => {
  it('an 80TTA claim saved in the old regime returns when the regime comes back', () => {
    const id = V + 'Sec80TTA.UsrSection80TTA';
    const e = wholePassITR1({ [ID.regime]: 'Y', [ID.dob]: '1990-01-01', [ID.otherSources]: [{ OthSrcNatureDesc: 'SAV', OthSrcOthAmount: 8000 }] }, '2026-07-15');
    e.change(id, 8000);
    expect(e.rules.get(id)!.saveValidation({ id, name: id, value: '8000' })).toBe('');
    e.change(ID.regime, 'N');
    expect(e.record.getRawDataByKey(id)).toBeNull();
    e.change(ID.regime, 'Y');
    expect([e.record.getRawDataByKey(id), e.record.getRawDataByKey(V + 'Sec80TTA.SysSection80TTA')]).toEqual([8000, 8000]);
  });
});
