// Message texts of ITR-3's deduction schedules 80C to 80EEB, by field id (registered in
// definition/messages.ts); each list is in the order of the message numbers the checks raise.
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';
import { DD_LIMITS_NOTE } from 'orvane-shared/lib/schedules/deductions/notes';
import { loanAccountPatternText } from 'orvane-shared/lib/schedules/deductions/loan-rules';
import { BLOCKS, C80, CHECK_UPS, DISABILITY, insurerRows, LOAN_KEYS, LOANS, PARENTS_FLAG, SELF_FLAG, STAMP_VALUE, type LoanKey } from './ids';

const SAME_10IA = "Acknowledgement number of Form 10IA filed for self and Dependent can't be same. Please provide proper acknowledgement number";
const TYPE_1 = "Type of disability shall be selected as '(i) autism, cerebral palsy, or multiple disabilities'";

export const DEDUCTION_TEXTS = {
  c80Number: 'Policy number or Document Identification number is mandatory in schedule 80C',
  c80Amount: 'Amount eligible for deduction u/s 80C is mandatory in schedule 80C',
  chooseOption: 'Please select an option from the dropdown',
  parentsNotSenior: 'If Self and Family is a senior citizen then Parents cannot be Non Senior Citizen.',
  checkUps: 'Amount of preventive health check up claimed for self and family and/or parents cannot exceed Rs. 5000',
  premiumMissing: (block: string) => `Amount of premium is mandatory in schedule 80D at sl.no.${block}`,
  premiumNotPositive: (block: string) => `Health Insurance Amount claimed in table at sl.no. ${block} should be more than 0 in schedule 80D`,
  // The spacing of the serial differs between the two texts, block by block.
  insurerMissing: (block: string) => `Name of insurer is mandatory in schedule 80D at sl.no.${block === '1b' ? '' : ' '}${block}`,
  policyMissing: (block: string) => `Policy Number is mandatory in schedule 80D at sl.no.${block === '1b' ? ' ' : ''}${block}`,
  ddNature: "Please select one of the dropdown in 'Nature of disability' in schedule 80DD",
  ddType: "Selection of 'Type of disability' in schedule 80DD is mandatory.",
  ddDependent: "Please select one of the dropdown in 'Type of dependent' in schedule 80DD",
  ddPanPattern: 'Invalid PAN in Schedule 80DD',
  ddPanSame: 'PAN of the dependent cannot be same as assessee PAN in Part-A General Information',
  ddAadhaarPattern: 'Invalid Aadhaar in schedule 80DD',
  ddAadhaarSame: 'Aadhar of the dependent cannot be same as assessee Aaadhar  in Part-A General Information.',
  dateMissing: 'Please enter the date of filing of Form 10IA',
  ddDateAfterToday: 'Date cannot be after system date',
  ddDateType2: `${TYPE_1} when Date of filing of Form 10IA is provided`,
  ackMissing: 'Please enter the Acknowledgement number of Form 10IA',
  ackType2: `${TYPE_1} when acknowledgement no. of form 10IA is provided`,
  sameForm10IA: SAME_10IA,
  ack11AMissing: 'Please enter the Acknowledgement Number of Form as per Rule 11A(2)(ii)',
  uNature: "Please select one of the dropdown in 'Nature of disability' in schedule 80U",
  uType: "Selection of 'Type of disability' in schedule 80U is mandatory.",
  uDateAfterToday: 'Date can not be after the system date.',
  uDateType2: 'Type of disability shall be selected as “(i) autism, cerebral palsy, or multiple disabilities” when date of form 10IA is provided',
  eeWithEea: "Deduction u/s 80EE and 80EEA can't be claimed together",
  ee24b: 'Deduction u/s 80EE can be claimed only if the limit u/s 24(b) is exhausted.',
  ee24bLoans:
    'Deduction u/s 80EE can be claimed only if the limit u/s 24(b) is exhausted. So please note that the loan details of respective property under which 80EE is being claimed should be the same as in Table 24(b) of Schedule HP',
  eea24b: 'Deduction u/s 80EEA can be claimed only if the limit u/s 24(b) is exhausted.',
  eea24bLoans:
    'Deduction u/s 80EEA can be claimed only if the limit u/s 24(b) is exhausted. So please note that the loan details of respective property under which 80EEA is being claimed should be the same as in table 24(b)',
  stampMissing: 'Stamp value of residential house property is mandatory in schedule 80EEA',
  stampCap: 'Stamp value of residential house property shall not be more than Rs. 45 Lakhs',
  stampWithoutLoans: 'Please provide details in respect of interest on loan taken for house property',
  eeLoanCap: "'Total amount of loan' shall not be more than Rs. 35 Lakhs in schedule 80EE",
  vehicleMissing: 'Please enter vehicle Registration number in schedule 80EEB.',
  vehicleTooLong: 'Vehicle Registration number  cannot exceed 11 characters  in schedule 80EEB',
  datePattern: 'Please enter date in valid format',
};

/** The texts of each loan schedule's row cells. */
export const LOAN_TEXTS: Record<LoanKey, { date: string; loan: string; interest: string; interestMissing: string; from: string; name: string; account: string; accountPattern: string; dateMissing: string; loanMissing: string; outstanding: string }> = {
  '80E': {
    date: 'Date cant be after end of previous year (i.e, for PY 2025-26, cant be more than 31.03.2026)',
    loan: 'Total amount of loan should be more than 0',
    interest: 'Interest u/s 80E should be more than 0',
    ...missing('80E', '', 'Please provide Interest u/s 80E'),
  },
  '80EE': {
    date: 'Date of sanction of Loan shall be between 01/04/2016 to 31/03/2017',
    loan: 'Total amount of loan should be more than 0 in schedule 80EE',
    interest: "'Interest u/s 80EE' should be more than 0 in schedule 80EE",
    ...missing('80EE', ' in schedule 80EE', "'Please provide Interest u/s 80EE'"),
  },
  '80EEA': {
    date: 'Date of sanction of Loan shall be between 01/04/2019 to 31/03/2022 in schedule 80EEA',
    loan: 'Total amount of Loan should be more than 0',
    interest: 'Interest u/s 80EEA should be more than 0',
    ...missing('80EEA', ' in schedule 80EEA', 'Please provide Interest u/s 80EEA'),
  },
  '80EEB': {
    date: 'Date of sanction of Loan shall be between 01/04/2019 to 31/03/2023',
    loan: 'Total loan taken should be more than 0 in schedule 80EEB',
    interest: 'Interest u/s 80EEB should be more than 0 in schedule 80EEB',
    ...missing('80EEB', ' in schedule 80EEB', 'Please provide Interest u/s 80EEB'),
  },
};

function missing(section: string, where: string, interestMissing: string) {
  return {
    interestMissing,
    from: `Please select dropdown from 'Loan taken from' in ${section} schedule.`,
    name: `Please provide Name of the Bank/ Institution from which the loan is taken${where}`,
    account: `Please provide Loan Account number of the Bank/ Institution${where}`,
    accountPattern: loanAccountPatternText(section),
    dateMissing: `Please provide Date of sanction of loan${where}`,
    loanMissing: `Please provide Total amount of loan${where}`,
    outstanding: `Loan outstanding as on last date of finacial year is mandatory in schedule ${section}. Please enter 0 in case the entire loan is repaid during the year`,
  };
}

const T = DEDUCTION_TEXTS;
const dd = DISABILITY.dd;
const u = DISABILITY.u;

export const DEDUCTION_SCHEDULE_MESSAGES: Record<string, FieldMessagesSpec> = {
  [`${C80.rows}.IdentificationNo`]: { b: { 0: T.c80Number } },
  [`${C80.rows}.Amount`]: { b: { 0: T.c80Amount } },
  [SELF_FLAG]: { b: { 0: T.chooseOption } },
  [PARENTS_FLAG]: { b: { 0: T.chooseOption }, v: [T.parentsNotSenior] },
  ...Object.fromEntries(CHECK_UPS.map((id) => [id, { v: [T.checkUps] }])),
  ...Object.fromEntries(BLOCKS.flatMap((b) => {
    const rows = insurerRows(b);
    // A premium below 0 in block 2a gives its mandatory text.
    const below = b.label === '2a' ? { 1: T.premiumMissing(b.label) } : {};
    return [
      [`${rows}.HealthInsAmt`, { b: { 0: T.premiumMissing(b.label), ...below }, v: [T.premiumNotPositive(b.label)] }],
      [`${rows}.InsurerName`, { b: { 0: T.insurerMissing(b.label) } }],
      [`${rows}.PolicyNo`, { b: { 0: T.policyMissing(b.label) } }],
    ];
  })),
  [`${dd}.NatureOfDisability`]: { b: { 0: T.ddNature } },
  [`${dd}.TypeOfDisability`]: { b: { 0: T.ddType } },
  [`${dd}.DependentType`]: { b: { 0: T.ddDependent } },
  [`${dd}.DependentPan`]: { b: { 3: T.ddPanPattern }, v: [T.ddPanSame] },
  [`${dd}.DependentAadhaar`]: { b: { 3: T.ddAadhaarPattern }, v: [T.ddAadhaarSame] },
  [`${dd}.Form10IAFilingDate`]: { b: { 0: T.dateMissing }, v: [T.ddDateAfterToday, T.ddDateType2] },
  [`${dd}.Form10IAAckNum`]: { b: { 0: T.ackMissing }, v: [T.ackType2, T.sameForm10IA] },
  [`${dd}.FormAckNum11A`]: { b: { 0: T.ack11AMissing } },
  [`${u}.NatureOfDisability`]: { b: { 0: T.uNature } },
  [`${u}.TypeOfDisability`]: { b: { 0: T.uType } },
  [`${u}.Form10IAFilingDate`]: { b: { 0: T.dateMissing }, v: [T.uDateAfterToday, T.uDateType2] },
  [`${u}.Form10IAAckNum`]: { b: { 0: T.ackMissing }, v: [T.sameForm10IA, T.ackType2] },
  [`${u}.FormAckNum11A`]: { b: { 0: T.ack11AMissing } },
  ...Object.fromEntries(LOAN_KEYS.flatMap((k) => {
    const { rows, interest } = LOANS[k];
    const t = LOAN_TEXTS[k];
    return [
      [`${rows}.LoanTknFrom`, { b: { 0: t.from } }],
      [`${rows}.BankOrInstnName`, { b: { 0: t.name } }],
      [`${rows}.LoanAccNoOfBankOrInstnRefNo`, { b: { 0: t.account, 3: t.accountPattern } }],
      [`${rows}.DateofLoan`, { b: { 0: t.dateMissing, 3: T.datePattern }, v: [t.date] }],
      [`${rows}.TotalLoanAmt`, { b: { 0: t.loanMissing }, v: k === '80EE' ? [t.loan, T.eeLoanCap] : [t.loan] }],
      [`${rows}.LoanOutstndngAmt`, { b: { 0: t.outstanding } }],
      [`${rows}.${interest}`, { b: { 0: t.interestMissing }, v: [t.interest] }],
    ];
  })),
  [`${LOANS['80EEB'].rows}.VehicleRegNo`]: { b: { 0: T.vehicleMissing, 2: T.vehicleTooLong } },
  [LOANS['80EE'].schedule]: { v: [T.eeWithEea] },
  [LOANS['80EE'].total]: { v: [T.ee24b, T.ee24bLoans] },
  [LOANS['80EEA'].total]: { v: [T.eea24b, T.eea24bLoans] },
  [STAMP_VALUE]: { b: { 0: T.stampMissing, 2: T.stampCap }, v: [T.stampWithoutLoans] },
};

/** 80U's two limits, as this form words them. */
export const U_LIMITS_NOTE = '1. Self with Disability = Maximum limit Rs. 75,000\n2. Self with Severe disability = Maximum limit Rs. 1,25,000';

/** The notes shown beside fields, by label key. */
export const DEDUCTION_SCHEDULE_NOTES: Record<string, string> = {
  schedule80c: 'Deduction in respect of life insurance premia, deferred annuity, contributions to provident fund etc. under section 80C',
  schedule80dd_deductionamount: DD_LIMITS_NOTE,
  schedule80u_deductionamount: U_LIMITS_NOTE,
  schedule80eea_schedule80eeadtls_dateofloan: 'The assessee should not own any residential house property on the date of sanction of loan.',
  ...Object.fromEntries(LOAN_KEYS.map((k) => [
    `${LOANS[k].rows.toLowerCase().replace('.', '_')}_loanoutstndngamt`,
    `Loan outstanding as on last date of financial year can't be less than 0 in schedule ${k}. You may please enter as 0 if it become negative as result of excess payment.`,
  ])),
};
