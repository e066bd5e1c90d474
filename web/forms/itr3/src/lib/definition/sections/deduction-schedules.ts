// The deduction schedules behind Schedule VI-A's claims: 80C, 80D, 80DD, 80U and the
// loan schedules 80E, 80EE, 80EEA and 80EEB (the shared rows of 80DD, 80U and the loans,
// with this form's own columns of the loans).
import { LOAN_ACCOUNT_PATTERNS } from 'orvane-shared/lib/form-kit/shared-code-lists';
import { LENDER_NAME_PLAIN as NAME_PLAIN } from 'orvane-shared/lib/schedules/deductions/loan-rules';
import { SCHEDULE_80C_ROWS } from 'orvane-shared/lib/schedules/deductions/schedule-80c/rows';
import { loanScheduleRows } from 'orvane-shared/lib/schedules/deductions/loan-schedules/rows';
import { SCHEDULE_80DD_ROWS } from 'orvane-shared/lib/schedules/deductions/schedule-80dd/rows';
import { SCHEDULE_80U_ROWS } from 'orvane-shared/lib/schedules/deductions/schedule-80u/rows';
import { DEDUCTION_CHECKS_2026_27, HEALTH_80D_2026_27 } from 'orvane-shared/lib/schedules/year-2026-27';

// The shared free-text pattern holds a "|", so the tables name it.
const TEXT = '@TEXT';
// The fields' maximums are the year's statutory figures.
const CHECK_UP = `0..${DEDUCTION_CHECKS_2026_27.checkUpCap}`;
const SIDE = `0..${HEALTH_80D_2026_27.side}`;
const SENIOR_SIDE = `0..${HEALTH_80D_2026_27.seniorSide}`;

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

const PLAIN_NAME = { range: '0..125', pattern: NAME_PLAIN };

export const DEDUCTION_SCHEDULE_TABLES: Record<string, string> = {
  Schedule80C: SCHEDULE_80C_ROWS,
  Schedule80D: TABLE_Schedule80D,
  Schedule80DD: SCHEDULE_80DD_ROWS,
  Schedule80U: SCHEDULE_80U_ROWS,
  Schedule80E: loanScheduleRows({ key: 'Schedule80E', section: '80E', name: { range: '1..125', pattern: TEXT }, account: LOAN_ACCOUNT_PATTERNS.strict, interestNo: 'vii' }),
  Schedule80EE: loanScheduleRows({ key: 'Schedule80EE', section: '80EE', name: PLAIN_NAME, account: LOAN_ACCOUNT_PATTERNS.strict, interestNo: 'vii' }),
  Schedule80EEA: loanScheduleRows({
    key: 'Schedule80EEA', section: '80EEA', name: PLAIN_NAME, account: LOAN_ACCOUNT_PATTERNS.plain, interestNo: 'vii',
    extra: `  PropStmpDtyVal |  | i | 0..${DEDUCTION_CHECKS_2026_27.eeaStampCap} |  |  |  |  | Stamp value of residential house property\n`,
  }),
  Schedule80EEB: loanScheduleRows({
    key: 'Schedule80EEB', section: '80EEB', name: { range: '1..125', pattern: NAME_PLAIN }, account: LOAN_ACCOUNT_PATTERNS.plain, vehicle: true, interestNo: 'viii',
  }),
};
