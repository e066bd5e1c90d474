// Schedule80EE: interest on house loans (80EE).
import { LOAN_ACCOUNT_PATTERNS } from 'orvane-shared/lib/form-kit/shared-code-lists';
import { LENDER_NAME_PLAIN } from 'orvane-shared/lib/schedules/deductions/loan-rules';
export const TABLE_Schedule80EE = `
Schedule80EE |  | o |  |  |  |  | schedule80ee | Schedule 80EE
  Schedule80EEDtls |  | a |  |  |  |  | schedule80ee-schedule80eedtls | Details of house loans (80EE)
    LoanTknFrom |  | s |  |  | @LOAN_TKN_FROM |  |  | i. Loan taken from
    BankOrInstnName |  | s | 1..125 | ${LENDER_NAME_PLAIN} |  |  |  | ii. Name of the Bank/Institution
    LoanAccNoOfBankOrInstnRefNo |  | s | 1..20 | ${LOAN_ACCOUNT_PATTERNS.plain} |  |  |  | iii. Loan Account Number
    DateofLoan |  | s |  | @DATE |  |  |  | iv. Date of sanction of loan
    TotalLoanAmt |  | i | amt |  |  |  |  | v. Total amount of loan
    LoanOutstndngAmt |  | i | amt |  |  |  |  | vi. Loan outstanding as on last date of financial year
    Interest80EE |  | i | amt |  |  |  |  | vii. Interest u/s 80EE
  TotalInterest80EE |  | i | amt |  |  |  |  | Total interest u/s 80EE
`;
