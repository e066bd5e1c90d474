// Schedule80EEA: interest on house loans (80EEA).
import { LOAN_ACCOUNT_PATTERNS } from 'orvane-shared/lib/form-kit/shared-code-lists';
import { LENDER_NAME_PLAIN } from 'orvane-shared/lib/schedules/deductions/loan-rules';
export const TABLE_Schedule80EEA = `
Schedule80EEA |  | o |  |  |  |  | schedule80eea | Schedule 80EEA
  PropStmpDtyVal |  | i | amt |  |  |  |  | Stamp value of residential house property
  TotalInterest80EEA |  | i | amt |  |  |  |  | Total interest u/s 80EEA
  Schedule80EEADtls |  | a |  |  |  |  | schedule80eea-schedule80eeadtls | Details of house loans (80EEA)
    Interest80EEA |  | i | amt |  |  |  |  | vii. Interest u/s 80EEA
    LoanOutstndngAmt |  | i | amt |  |  |  |  | Loan outstanding as on last date of financial year
    TotalLoanAmt |  | i | amt |  |  |  |  | Total amount of loan
    BankOrInstnName |  | s | 1..125 | ${LENDER_NAME_PLAIN} |  |  |  | Name of the Bank/Institution
    DateofLoan |  | s |  | @DATE |  |  |  | Date of sanction of loan
    LoanAccNoOfBankOrInstnRefNo |  | s | 1..20 | ${LOAN_ACCOUNT_PATTERNS.plain} |  |  |  | Loan Account Number
    LoanTknFrom |  | s |  |  | @LOAN_TKN_FROM |  |  | Loan taken from
`;
