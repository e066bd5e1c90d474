// Schedule80EEA: interest on house loans (80EEA).
import { LOAN_ACCOUNT_PATTERNS } from 'orvane-shared/lib/form-kit/shared-code-lists';
import { LENDER_NAME_PLAIN } from 'orvane-shared/lib/schedules/deductions/loan-rules';
export const TABLE_Schedule80EEA = `
Schedule80EEA |  | o |  |  |  |  | schedule80eea | Schedule 80EEA
  PropStmpDtyVal |  | i | amt |  |  |  |  | Stamp value of residential house property
  Schedule80EEADtls |  | a |  |  |  |  | schedule80eea-schedule80eeadtls | Details of house loans (80EEA)
    LoanTknFrom |  | s |  |  | @LOAN_TKN_FROM |  |  | i. Loan taken from
    BankOrInstnName |  | s | 1..125 | ${LENDER_NAME_PLAIN} |  |  |  | ii. Name of the Bank/Institution
    LoanAccNoOfBankOrInstnRefNo |  | s | 1..20 | ${LOAN_ACCOUNT_PATTERNS.plain} |  |  |  | iii. Loan Account Number
    DateofLoan |  | s |  | @DATE |  |  |  | iv. Date of sanction of loan
    TotalLoanAmt |  | i | amt |  |  |  |  | v. Total amount of loan
    LoanOutstndngAmt |  | i | amt |  |  |  |  | vi. Loan outstanding as on last date of financial year
    Interest80EEA |  | i | amt |  |  |  |  | vii. Interest u/s 80EEA
  TotalInterest80EEA |  | i | amt |  |  |  |  | Total interest u/s 80EEA
`;
