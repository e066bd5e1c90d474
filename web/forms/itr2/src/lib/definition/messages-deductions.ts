// Message texts of the deduction schedules 80C to 80EEB, by field id (see messages.ts).
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';
import { loanAccountPatternText } from 'orvane-shared/lib/schedules/deductions/loan-rules';

const H = 'Schedule80D.Sec80DSelfFamSrCtznHealth';

export const DEDUCTION_TEXTS = {
  c80Number: 'Policy number or Document Identification number is mandatory in schedule 80C',
  c80Amount: 'Amount eligible for deduction u/s 80C is mandatory in schedule 80C',
  parentsNotSenior: 'If Self and Family is a senior citizen then Parents cannot be Non Senior Citizen.',
  checkUps: 'Amount of preventive health check up claimed for self and family and/or parents cannot exceed Rs. 5000',
  checkUpsCombined: 'The amount of preventive health check up of all the fields combined together should not exceed 5000',
  insurance: (table: string) => `Health Insurance Amount claimed in table at sl.no. ${table} should be more than 0 in schedule 80D`,
  dependentPan: 'PAN of the dependent cannot be same as assessee PAN in Part-A General Information',
  dependentAadhaar: 'Aadhar of the dependent cannot be same as assessee Aadhar in Part-A General Information',
  ack11A: 'Ack. No. should be 15 Characters.',
  sameForm10IA: "Acknowledgement number of Form 10IA filed for self and Dependent can't be same. Please provide proper acknowledgement number",
  afterToday: 'Date cannot be after system date',
  form10IADate: "Type of disability shall be selected as '(i) autism, cerebral palsy, or multiple disabilities' when Date of filing of Form 10IA is provided",
  form10IANumber: "Type of disability shall be selected as '(i) autism, cerebral palsy, or multiple disabilities' when acknowledgement no. of form 10IA is provided",
  eDate: 'Date cant be after end of previous year',
  loanPositive: 'Total amount of loan should be more than 0',
  eInterest: 'Interest u/s 80E should be more than 0',
  eeDate: 'Date of sanction of Loan shall be between 01/04/2016 to 31/03/2017',
  eeLoan: "'Total amount of Loan' should be more than 0 in schedule 80EE",
  eeLoanCap: 'Total amount of Loan shall not be more than Rs. 35 Lakhs',
  eeInterest: 'Interest u/s 80EE should be more than 0',
  eeaDate: "''Date of sanction of Loan'' shall be between 01/04/2019 to 31/03/2022 in schedule 80EEA",
  eeaNoLoans: 'Please provide details in respect of interest on loan taken for house property',
  eeaStampCap: 'Stamp value of residential house property shall not be more than Rs. 45 Lakhs',
  eeaLoan: 'Total amount of Loan should be more than 0',
  eeaInterest: 'Interest u/s 80EEA should be more than 0',
  eebDate: 'Date of sanction of Loan shall be between 01/04/2019 to 31/03/2023.',
  eebLoan: 'Total loan taken should be more than 0 in schedule 80EEB',
  eebInterest: 'Interest u/s 80EEB should be more than 0 in schedule 80EEB',
  ee24b: 'Deduction u/s 80EE can be claimed only if the limit u/s 24(b) is exhausted',
  eea24b: 'Deduction u/s 80EEA can be claimed only if the limit u/s 24(b) is exhausted.',
  ee24bLoans: (s: string) =>
    `Deduction u/s ${s} can be claimed only if the limit u/s 24(b) is exhausted. So please note that the loan details of respective property under which ${s} is being claimed should be the same as in table 24(b)`,
};

const T = DEDUCTION_TEXTS;
const disability = (s: string, dependant: boolean): Record<string, FieldMessagesSpec> => ({
  [`${s}.Form10IAAckNum`]: { v: [T.sameForm10IA, T.form10IANumber] },
  [`${s}.Form10IAFilingDate`]: { v: [T.afterToday, T.form10IADate] },
  ...(dependant ? {
    [`${s}.DependentPan`]: { v: [T.dependentPan] },
    [`${s}.DependentAadhaar`]: { v: [T.dependentAadhaar] },
    [`${s}.FormAckNum11A`]: { v: [T.ack11A] },
  } : {}),
});
const loans = (s: string, rows: string, interest: string, texts: { date: string; loan: string[]; interest: string }): Record<string, FieldMessagesSpec> => ({
  [`${s}.${rows}.LoanAccNoOfBankOrInstnRefNo`]: { b: { 3: loanAccountPatternText(s.replace('Schedule', '')) } },
  [`${s}.${rows}.DateofLoan`]: { v: [texts.date] },
  [`${s}.${rows}.TotalLoanAmt`]: { v: texts.loan },
  [`${s}.${rows}.${interest}`]: { v: [texts.interest] },
});

export const DEDUCTION_SCHEDULE_MESSAGES: Record<string, FieldMessagesSpec> = {
  'Schedule80C.Schedule80CDtls.IdentificationNo': { v: [T.c80Number] },
  'Schedule80C.Schedule80CDtls.Amount': { v: [T.c80Amount] },
  [`${H}.ParentsSeniorCitizenFlag`]: { v: [T.parentsNotSenior] },
  [`${H}.PrevHlthChckUpSlfFam`]: { v: [T.checkUps] },
  [`${H}.PrevHlthChckUpParentsSrCtzn`]: { v: [T.checkUps] },
  [`${H}.PrevHlthChckUpSlfFamSrCtzn`]: { v: [T.checkUpsCombined] },
  [`${H}.PrevHlthChckUpParents`]: { v: [T.checkUpsCombined] },
  [`${H}.Sec80DSelfFamHIDtls.Sch80DInsDtls.HealthInsAmt`]: { v: [T.insurance('1a')] },
  [`${H}.Sec80DSelfFamSrCtznHIDtls.Sch80DInsDtls.HealthInsAmt`]: { v: [T.insurance('1b')] },
  [`${H}.Sec80DParentsHIDtls.Sch80DInsDtls.HealthInsAmt`]: { v: [T.insurance('2a')] },
  [`${H}.Sec80DParentsSrCtznHIDtls.Sch80DInsDtls.HealthInsAmt`]: { v: [T.insurance('2b')] },
  ...disability('Schedule80DD', true),
  ...disability('Schedule80U', false),
  ...loans('Schedule80E', 'Schedule80EDtls', 'Interest80E', { date: T.eDate, loan: [T.loanPositive], interest: T.eInterest }),
  ...loans('Schedule80EE', 'Schedule80EEDtls', 'Interest80EE', { date: T.eeDate, loan: [T.eeLoan, T.eeLoanCap], interest: T.eeInterest }),
  ...loans('Schedule80EEA', 'Schedule80EEADtls', 'Interest80EEA', { date: T.eeaDate, loan: [T.eeaLoan], interest: T.eeaInterest }),
  ...loans('Schedule80EEB', 'Schedule80EEBDtls', 'Interest80EEB', { date: T.eebDate, loan: [T.eebLoan], interest: T.eebInterest }),
  'Schedule80EEA.PropStmpDtyVal': { v: [T.eeaNoLoans, T.eeaStampCap] },
  'Schedule80EE.TotalInterest80EE': { v: [T.ee24b, T.ee24bLoans('80EE')] },
  'Schedule80EEA.TotalInterest80EEA': { v: [T.eea24b, T.ee24bLoans('80EEA')] },
};
