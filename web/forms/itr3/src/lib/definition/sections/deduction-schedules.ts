// The deduction schedules behind Schedule VI-A's claims: 80C, 80D, 80DD, 80U and the
// loan schedules 80E, 80EE, 80EEA and 80EEB. The four loan tables share one row layout.
import { LOAN_ACCOUNT_PATTERNS } from 'orvane-shared/lib/form-kit/shared-code-lists';
import { LENDER_NAME_PLAIN as NAME_PLAIN } from 'orvane-shared/lib/schedules/deductions/loan-rules';
import { CHAPTER_VIA_2026_27, DEDUCTION_CHECKS_2026_27, HEALTH_80D_2026_27 } from 'orvane-shared/lib/schedules/year-2026-27';

// The shared free-text and date patterns hold a "|", so the tables name them.
const TEXT = '@TEXT';
const DATE = '@DATE';
// Letters, digits and blanks.
const ALNUM = (n: string) => `[a-zA-Z0-9]{${n}}`;
// The fields' maximums are the year's statutory figures.
const CHECK_UP = `0..${DEDUCTION_CHECKS_2026_27.checkUpCap}`;
const SIDE = `0..${HEALTH_80D_2026_27.side}`;
const SENIOR_SIDE = `0..${HEALTH_80D_2026_27.seniorSide}`;
const DISABILITY_MAX = `0..${Math.max(...Object.values(CHAPTER_VIA_2026_27.disability))}`;
const DISABILITY_TYPES = '1=autism, cerebral palsy, or multiple disabilities;2=others';

const TABLE_Schedule80C = `
Schedule80C |  | o |  |  |  |  | schedule80c | Schedule 80C
  Schedule80CDtls |  | a |  |  |  |  |  | Deduction in respect of life insurance premia, deferred annuity, contributions to provident fund etc. under section 80C
    Amount |  | i | amt |  |  |  |  | i. Amount eligible for deduction u/s 80C
    IdentificationNo |  | s! | 1..50 | ${TEXT} |  |  |  | ii. Policy number or Document Identification number
  TotalAmt |  | i | amt |  |  |  |  | Total Deduction u/s 80C
`;

/** One insurer table of 80D: its block, the table's page and the block's label. */
const insurers = (block: string, label: string) => `
    ${block} |  | o |  |  |  |  |  | ${label}
      Sch80DInsDtls |  | a |  |  |  |  | sec80dselffamsrctznhealth-${block.toLowerCase()}-sch80dinsdtls | Details of insurance
        InsurerName |  | s! | 1..125 | ${TEXT} |  |  |  | Name of the Insurer (Insurance company)
        PolicyNo |  | s! | 1..75 | ${TEXT} |  |  |  | Policy Number
        HealthInsAmt |  | i! | amt |  |  |  |  | Health Insurance amount
      TotalPayments |  | i | amt |  |  |  |  | Total of health insurance`.slice(1);

const TABLE_Schedule80D = `
Schedule80D |  | o |  |  |  |  | schedule80d | Schedule 80D
  Sec80DSelfFamSrCtznHealth |  | o |  |  |  |  |  | Deduction in respect of health insurance premia
    SeniorCitizenFlag |  | s! |  |  | Y=Yes;N=No;S=Not claiming for Self/ Family |  |  | 1. If you are individual, whether you or any of your family member(excluding parents) is a senior citizen? If you are HUF, whether any member of HUF is a senior citizen?
${insurers('Sec80DSelfFamHIDtls', 'a. Self and Family')}
    HealthInsPremSlfFam |  | i | amt |  |  |  |  | i. Health Insurance
    PrevHlthChckUpSlfFam |  | i | ${CHECK_UP} |  |  |  |  | ii. Preventive Health check up
    SelfAndFamily |  | i | ${SIDE} |  |  |  |  | Total of a. Self and Family (i + ii)
${insurers('Sec80DSelfFamSrCtznHIDtls', 'b. Self and Family including senior citizen')}
    HlthInsPremSlfFamSrCtzn |  | i | amt |  |  |  |  | i. Health Insurance
    PrevHlthChckUpSlfFamSrCtzn |  | i | ${CHECK_UP} |  |  |  |  | ii. Preventive Health check up
    MedicalExpSlfFamSrCtzn |  | i | amt |  |  |  |  | iii. Medical Expenditure (This deduction can be claimed on which health insurance is not claimed at (i) above)
    SelfAndFamilySeniorCitizen |  | i | ${SENIOR_SIDE} |  |  |  |  | Total of b. Self and Family including senior citizen (i + ii + iii)
    ParentsSeniorCitizenFlag |  | s |  |  | Y=Yes;N=No;P=Not claiming for Parents |  |  | 2. Whether any one of your parents is a senior citizen?
${insurers('Sec80DParentsHIDtls', 'a. Parents')}
    HlthInsPremParents |  | i | amt |  |  |  |  | i. Health Insurance
    PrevHlthChckUpParents |  | i | ${CHECK_UP} |  |  |  |  | ii. Preventive Health check up
    Parents |  | i | ${SIDE} |  |  |  |  | Total of a. Parents (i + ii)
${insurers('Sec80DParentsSrCtznHIDtls', 'b. Senior Citizen Parents')}
    HlthInsPremParentsSrCtzn |  | i | amt |  |  |  |  | i. Health Insurance
    PrevHlthChckUpParentsSrCtzn |  | i | ${CHECK_UP} |  |  |  |  | ii. Preventive Health check up
    MedicalExpParentsSrCtzn |  | i | amt |  |  |  |  | iii. Medical Expenditure (This deduction can be claimed on which health insurance is not claimed at (i) above)
    ParentsSeniorCitizen |  | i | ${SENIOR_SIDE} |  |  |  |  | Total of b. Senior Citizen Parents (i + ii + iii)
    EligibleAmountOfDedn |  | i | 0..${HEALTH_80D_2026_27.total} |  |  |  |  | 3. Eligible amount of deduction
`;

const TABLE_Schedule80DD = `
Schedule80DD |  | o |  |  |  |  | schedule80dd | Schedule 80DD
  NatureOfDisability |  | s |  |  | 1=Dependent person with disability;2=Dependent person with severe disability |  |  | 1. Nature of disability
  TypeOfDisability |  | s |  |  | ${DISABILITY_TYPES} |  |  | 2. Type of disability
  DeductionAmount |  | i | ${DISABILITY_MAX} |  |  |  |  | 3. Amount of deduction
  DependentType |  | s |  |  | 1=Spouse;2=Son;3=Daughter;4=Father;5=Mother;6=Brother;7=Sister;8=Member of the HUF (in case of HUF) |  |  | 4. Type of dependent
  DependentPan |  | s | 0..10 | [A-Z]{3}[P][A-Z][0-9]{4}[A-Z] |  |  |  | 5. PAN of the dependent
  DependentAadhaar |  | s | 0..12 | [0-9]{12} |  |  |  | 6. Aadhaar of the dependent
  Form10IAFilingDate |  | s | 0..10 | ${DATE} |  |  |  | 7. Date of filing of Form 10IA
  Form10IAAckNum |  | s | 0..15 | ${ALNUM('15')} |  |  |  | viia. Acknowledgement number of Form 10IA
  FormAckNum11A |  | s | 0..15 | ${ALNUM('15')} |  |  |  | viib. Ack No of Form as per Rule 11A(2)(ii) (if available)
  UDIDNum |  | s | 0..18 | ${ALNUM('18')} |  |  |  | 8. UDID number (if available)
`;

const TABLE_Schedule80U = `
Schedule80U |  | o |  |  |  |  | schedule80u | Schedule 80U
  NatureOfDisability |  | s |  |  | 1=Self with disability;2=Self with severe disability |  |  | 1. Nature of disability
  TypeOfDisability |  | s |  |  | ${DISABILITY_TYPES} |  |  | 2. Type of disability
  DeductionAmount |  | i | ${DISABILITY_MAX} |  |  |  |  | 3. Amount of deduction
  Form10IAFilingDate |  | s | 0..10 | ${DATE} |  |  |  | 4. Date of filing of Form 10IA
  Form10IAAckNum |  | s | 0..15 | ${ALNUM('0,15')} |  |  |  | 5a. Acknowledgement number of Form 10IA
  FormAckNum11A |  | s | 0..15 | ${ALNUM('0,15')} |  |  |  | 5b. Ack No of Form as per Rule 11A(2)(ii) (if available)
  UDIDNum |  | s | 0..18 | ${ALNUM('18')} |  |  |  | 6. UDID number (if available)
`;

interface LoanTable {
  key: string;
  section: string;
  /** The lender's name: free text for 80E, letters, digits and blanks for the others. */
  name: { range: string; pattern: string };
  account: string;
  /** The vehicle registration number before the interest (80EEB). */
  vehicle?: boolean;
  /** Lines after the total (80EEA's stamp value). */
  extra?: string;
  interestNo: string;
}

const loanTable = (t: LoanTable) => `
${t.key} |  | o |  |  |  |  | ${t.key.toLowerCase()} | Schedule ${t.section}
  ${t.key}Dtls |  | a |  |  |  |  | ${t.key.toLowerCase()}-${t.key.toLowerCase()}dtls | Details of loan
    LoanTknFrom |  | s! |  |  | B=Bank;I=Institution |  |  | i. Loan taken from
    BankOrInstnName |  | s! | ${t.name.range} | ${t.name.pattern} |  |  |  | ii. Name of the bank/ Institution from which the loan is taken
    LoanAccNoOfBankOrInstnRefNo |  | s! | 1..20 | ${t.account} |  |  |  | iii. Loan Account number of the Bank/ Institution
    DateofLoan |  | s! | 0..10 | ${DATE} |  |  |  | iv. Date of sanction of loan
    TotalLoanAmt |  | i! | amt |  |  |  |  | v. Total amount of loan
    LoanOutstndngAmt |  | i! | amt |  |  |  |  | vi. Loan outstanding as on last date of financial year
${t.vehicle ? '    VehicleRegNo |  | s! | 1..11 | [a-zA-Z0-9]* |  |  |  | vii. Vehicle registration number\n' : ''}    Interest${t.section} |  | i! | amt |  |  |  |  | ${t.interestNo}. Interest u/s ${t.section}
  TotalInterest${t.section} |  | i | amt |  |  |  |  | Total interest u/s ${t.section}
${t.extra ?? ''}`;

const PLAIN_NAME = { range: '0..125', pattern: NAME_PLAIN };

export const DEDUCTION_SCHEDULE_TABLES: Record<string, string> = {
  Schedule80C: TABLE_Schedule80C,
  Schedule80D: TABLE_Schedule80D,
  Schedule80DD: TABLE_Schedule80DD,
  Schedule80U: TABLE_Schedule80U,
  Schedule80E: loanTable({ key: 'Schedule80E', section: '80E', name: { range: '1..125', pattern: TEXT }, account: LOAN_ACCOUNT_PATTERNS.strict, interestNo: 'vii' }),
  Schedule80EE: loanTable({ key: 'Schedule80EE', section: '80EE', name: PLAIN_NAME, account: LOAN_ACCOUNT_PATTERNS.strict, interestNo: 'vii' }),
  Schedule80EEA: loanTable({
    key: 'Schedule80EEA', section: '80EEA', name: PLAIN_NAME, account: LOAN_ACCOUNT_PATTERNS.plain, interestNo: 'vii',
    extra: `  PropStmpDtyVal |  | i | 0..${DEDUCTION_CHECKS_2026_27.eeaStampCap} |  |  |  |  | Stamp value of residential house property\n`,
  }),
  Schedule80EEB: loanTable({
    key: 'Schedule80EEB', section: '80EEB', name: { range: '1..125', pattern: NAME_PLAIN }, account: LOAN_ACCOUNT_PATTERNS.plain, vehicle: true, interestNo: 'viii',
  }),
};
