// The texts of the Chapter VI-A items C1 to C12 and C16 to C18: the 80C and
// 80CCC tables, the PRAN, 80CCD(2), schedule 80D, 80DD, 80DDB, 80U, 80TTA and
// the loan tables of 80E to 80EEB.
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';
import { itemOf, VIA, VIA_IDS } from '../rules/deductions.ids';
import { CHECK_UPS, DD, DDB, H80D, INSURER_TABLES, loanRows, PRAN_ROWS, U } from '../rules/deduction-checks.ids';

const CCC = VIA + 'Sec80CCC.Schedule80CCC.PensionContribution80CCC.';
const C80 = VIA + 'Sec80C.Schedule80C.Schedule80CDtls.';
const PRAN_NEEDED = 'PRAN no. shall be mandatory if deduction u/s 80CCD(1) or 80CCD(1B) is claimed';
const CHOOSE = 'Please select an option from the dropdown';
const CHECK_UP_CAP = 'Amount of preventive health check up claimed for self and family and/or parents cannot exceed Rs. 5000';
const ACK_SAME = "Acknowledgement number of Form 10IA filed for self and Dependent can't be same. Please provide proper acknowledgement number";
const ACK_TYPE = "Type of disability shall be selected as '(i) autism, cerebral palsy, or multiple disabilities' when acknowledgement no. of form 10IA is provided";
const ACK_VALID = 'Please enter a valid Acknowledgement number of Form 10IA';
const DDB_DETAILS = 'Please provide mandatory details under 80DDB deduction';
const DATE_FORMAT = 'Please enter date in valid format';

const SERIALS = ['1a', '1b', '2a', '2b'];
const insurerTexts = Object.fromEntries(
  INSURER_TABLES.flatMap((t, i) => [
    [t + '.InsurerName', { b: { 0: `Name of insurer is mandatory in schedule 80D at sl.no.${SERIALS[i]}` } }],
    [t + '.PolicyNo', { b: { 0: `Policy Number is mandatory in schedule 80D at sl.no.${SERIALS[i]}` } }],
    [t + '.HealthInsAmt', {
      b: { 0: `Amount of premium is mandatory in schedule 80D at sl.no.${SERIALS[i]}` },
      v: [`Health Insurance Amount claimed in table at sl.no. ${SERIALS[i]} should be more than 0 in schedule 80D`],
    }],
  ]),
) as Record<string, FieldMessagesSpec>;

/** A loan table's texts: the section's own wording of each mandatory field and of its checks. */
interface LoanTexts { from: string; name: string; account: string; date: [string, string]; loan: string[]; outstanding: string; interest: [string, string] }
const LOANS: Record<'80E' | '80EE' | '80EEA' | '80EEB', LoanTexts> = {
  '80E': {
    from: "Please select dropdown from 'Loan taken from' in 80E schedule",
    name: 'Please provide Name of the Bank/ Institution from which the loan is taken in schedule 80E',
    account: 'Please provide Loan Account number of the Bank/ Institution from which loan is taken in schedule 80E',
    date: ['Please provide Date of sanction of loan in schedule 80E', "Date can't be after end of previous year (i.e, for PY 2025-26, can't be more than 31.03.2026)"],
    loan: ['Please provide Total amount of loan in schedule 80E', 'Total amount of loan should be more than 0 in schedule 80E'],
    outstanding: 'Loan outstanding as on last date of financial year is mandatory in schedule 80E',
    interest: ['Please provide Interest u/s 80E', 'Interest u/s 80E should be more than 0 in schedule 80E'],
  },
  '80EE': {
    from: "Please select dropdown from ''Loan taken from'' in schedule 80EE",
    name: "Please provide 'Name of the Bank/ Institution from which the loan is taken' in schedule 80EE",
    account: "Please provide 'Loan Account number of the Bank/ Institution' from which loan is taken in schedule 80EE",
    date: ["Please provide 'Date of sanction of loan' in schedule 80EE", "Date of sanction of Loan' shall be between 01/04/2016 to 31/03/2017 in schedule 80EE"],
    loan: ["'Please provide 'Total amount of loan' in schedule 80EE'", 'Total amount of loan should be more than 0 in schedule 80EE', "'Total amount of loan' shall not be more than Rs. 35 Lakhs in schedule 80EE"],
    outstanding: 'Loan outstanding as on last date of financial year is mandatory in schedule 80EE',
    interest: ['Please provide Interest u/s 80EE', "'Interest u/s 80EE' should be more than 0 in schedule 80EE"],
  },
  '80EEA': {
    from: "Please select dropdown from ''Loan taken from'' in schedule 80EEA",
    name: "Please provide ''Name of the Bank/ Institution from which the loan is taken'' in schedule 80EEA",
    account: "Please provide ''Loan Account number of the Bank / Institution'' from which loan is taken in schedule 80EEA",
    date: ["Please provide ''Date of sanction of loan'' in schedule 80EEA", "Date of sanction of Loan' shall be between 01/04/2019 to 31/03/2022 in schedule 80EEA"],
    loan: ['Please provide Total amount of loan in schedule 80EEA', 'Total amount of loan should be more than 0 in schedule 80EEA'],
    outstanding: "''Loan outstanding as on last date of financial year'' is mandatory in schedule 80EEA",
    interest: ['Please provide Interest u/s 80EEA', "''Interest u/s 80EEA'' should be more than 0 in schedule 80EEA"],
  },
  '80EEB': {
    from: "Please select dropdown from ''Loan taken from'' in schedule 80EEB",
    name: 'Please provide Name of the Bank/ Institution from which the loan is taken in schedule 80EEB',
    account: 'Please provide Loan Account number of the Bank/ Institution from which loan is taken in schedule 80EEB',
    date: ['Please provide Date of sanction of loan in schedule 80EEB', 'Date of sanction of Loan shall be between 01/04/2019 to 31/03/2023.'],
    loan: ['Please provide Total Loan taken in schedule 80EEB', 'Total loan taken should be more than 0 in schedule 80EEB'],
    outstanding: 'Loan outstanding as on last date of financial year is mandatory in schedule 80EEB',
    interest: ['Please provide Interest u/s 80EEB', 'Interest u/s 80EEB should be more than 0 in schedule 80EEB'],
  },
};
const loanTexts = Object.fromEntries(
  (Object.keys(LOANS) as Array<keyof typeof LOANS>).flatMap((s) => {
    const t = LOANS[s];
    const r = loanRows(s) + '.';
    return [
      [r + 'LoanTknFrom', { b: { 0: t.from } }],
      [r + 'BankOrInstnName', { b: { 0: t.name } }],
      [r + 'LoanAccNoOfBankOrInstnRefNo', { b: { 0: t.account } }],
      [r + 'DateofLoan', { b: { 0: t.date[0], 3: DATE_FORMAT }, v: [t.date[1]] }],
      [r + 'TotalLoanAmt', { b: { 0: t.loan[0] }, v: t.loan.slice(1) }],
      [r + 'LoanOutstndngAmt', { b: { 0: t.outstanding } }],
      [r + `Interest${s}`, { b: { 0: t.interest[0] }, v: [t.interest[1]] }],
    ];
  }),
) as Record<string, FieldMessagesSpec>;

const houseLoan = (s: '80EE' | '80EEA'): FieldMessagesSpec => ({
  v: [
    `Deduction u/s ${s} can be claimed only if the limit u/s 24(b) is exhausted. So please note that the loan details of respective property under which ${s} is being claimed should be the same as in schedule 24(b)`,
    `Deduction u/s ${s} can be claimed only if the limit u/s 24(b) is exhausted.`,
  ],
});

export const DEDUCTION_MESSAGES: Record<string, FieldMessagesSpec> = {
  [C80 + 'Amount']: { b: { 0: 'Amount eligible for deduction u/s 80C is mandatory in schedule 80C' } },
  [C80 + 'IdentificationNo']: { b: { 0: 'Policy number or Document Identification number is mandatory in schedule 80C' } },
  [CCC + 'TypeofIdentifier']: { b: { 0: 'Type of Identifier is mandatory in schedule 80CCC' } },
  [CCC + 'NameofIdentifier']: { b: { 0: 'Identifier No. is mandatory in schedule 80CCC' } },
  [CCC + 'Amount']: { b: { 0: 'Amount is mandatory in schedule 80CCC' } },
  [PRAN_ROWS + '.PRANNum']: { b: { 0: PRAN_NEEDED, 3: 'Please enter a valid 12 digit PRAN' } },
  [VIA_IDS.pran]: { b: { 0: PRAN_NEEDED }, v: [PRAN_NEEDED] },
  [PRAN_ROWS]: { b: { 0: PRAN_NEEDED } },
  [itemOf('80CCD2').claimed]: {
    w: [
      "Maximum amount of deduction in case of old tax regime for  this field cannot exceed 10% of Salary if nature of employment is selected as 'PSU', '  or 'Others'",
      "Maximum amount of deduction in case of new tax regime cannot exceed 14% of Salary if nature of employment is selected as 'PSU', ' , 'Others', 'Central Govt.' or 'State Govt'.",
    ],
  },
  [itemOf('80TTA').claimed]: { w: ['Deduction u/s 80TTA shall be allowed from Income from Other Sources'] },
  [H80D + 'SeniorCitizenFlag']: {
    b: { 0: CHOOSE },
    w: ['You are not a senior citizen as per the date of birth. Please chose Yes option only if your spouse is a senior citizen'],
  },
  [H80D + 'ParentsSeniorCitizenFlag']: { b: { 0: CHOOSE }, v: ['If Self and Family is a senior citizen then Parents cannot be Non Senior Citizen.'] },
  ...Object.fromEntries(CHECK_UPS.map((c) => [c, { v: [CHECK_UP_CAP] }])),
  ...insurerTexts,
  [DD + 'NatureOfDisability']: { b: { 0: 'Nature of Disability in schedule 80DD is mandatory' } },
  [DD + 'TypeOfDisability']: { b: { 0: "Selection of ''Type of disability'' in schedule 80DD is mandatory." } },
  [DD + 'DeductionAmount']: { b: { 0: 'Amount of deduction in schedule 80DD is mandatory' } },
  [DD + 'DependentType']: { b: { 0: 'Type of dependent in schedule 80DD is mandatory' } },
  [DD + 'DependentPan']: {
    b: { 0: 'PAN is mandatory in schedule 80DD', 3: 'Invalid PAN in Schedule 80DD' },
    v: ["'PAN of the dependent cannot be same as assessee PAN in Part-A General Information.'"],
  },
  [DD + 'DependentAadhaar']: {
    b: { 0: 'Aadhaar is mandatory in schedule 80DD', 3: "'Invalid Aadhaar in Part-A General Information'" },
    v: ["'Aadhar of the dependent cannot be same as assessee Aaadhar  in Part-A General Information.'"],
  },
  [DD + 'Form10IAAckNum']: { b: { 0: 'Please provide Acknowledgement of Form 10IA in schedule 80DD', 3: ACK_VALID }, v: [ACK_SAME, ACK_TYPE] },
  [U + 'Form10IAAckNum']: { b: { 0: 'Please provide Acknowledgement of Form 10IA in schedule 80U', 3: ACK_VALID }, v: [ACK_SAME, ACK_TYPE] },
  [DD + 'UDIDNum']: { b: { 3: 'Please enter a valid UDID number' } },
  [U + 'UDIDNum']: { b: { 3: 'Please enter a valid UDID number' } },
  [U + 'NatureOfDisability']: { b: { 0: 'Nature of Disability in schedule 80U is mandatory' } },
  [U + 'TypeOfDisability']: { b: { 0: "Selection of 'Type of disability' in schedule 80U is mandatory." } },
  [U + 'DeductionAmount']: { b: { 0: 'Amount of deduction in schedule 80U is mandatory' } },
  [DDB + 'Section80DDBUsrType']: { b: { 0: 'Please select an option from the drop down under 80DDB deduction.' }, v: [DDB_DETAILS] },
  [DDB + 'NameOfSpecDisease80DDB']: { b: { 0: 'Name of Specified disease is mandatory' } },
  [itemOf('80DDB').claimed]: { b: { 0: DDB_DETAILS } },
  ...loanTexts,
  [loanRows('80EEB') + '.VehicleRegNo']: { b: { 0: 'Please enter vehicle Registration number in schedule 80EEB.', 2: 'Vehicle Registration number  cannot exceed 11 characters  in schedule 80EEB' } },
  [VIA + 'Sec80EEA.Schedule80EEA.PropStmpDtyVal']: {
    b: { 0: "''Stamp value of residential house property'' is mandatory in schedule 80EEA" },
    v: ["''Stamp value of residential house property'' shall not be more than Rs. 45 Lakhs in schedule 80EEA", 'Please provide details in respect of interest on loan taken for house property'],
  },
  [VIA + 'Sec80EE.Schedule80EE.TotalInterest80EE']: houseLoan('80EE'),
  [VIA + 'Sec80EEA.Schedule80EEA.TotalInterest80EEA']: houseLoan('80EEA'),
};
