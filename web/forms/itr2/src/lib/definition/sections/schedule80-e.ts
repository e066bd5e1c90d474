// Schedule80E: interest on education loans.
import { LOAN_ACCOUNT_PATTERNS } from 'orvane-shared/lib/form-kit/shared-code-lists';
export const TABLE_Schedule80E = `
Schedule80E |  | o |  |  |  |  | schedule80e | Schedule 80E
  Schedule80EDtls |  | a |  |  |  |  | schedule80e-schedule80edtls | Details of education loans
    LoanTknFrom |  | s |  |  | @LOAN_TKN_FROM |  |  | i. Loan taken from
    BankOrInstnName |  | s |  | @TEXT |  |  |  | ii. Name of the Bank/Institution
    LoanAccNoOfBankOrInstnRefNo |  | s | 1..20 | ${LOAN_ACCOUNT_PATTERNS.plain} |  |  |  | iii. Loan Account Number
    DateofLoan |  | s |  | @DATE |  |  |  | iv. Date of sanction of loan
    TotalLoanAmt |  | i | amt |  |  |  |  | v. Total amount of loan
    LoanOutstndngAmt |  | i | amt |  |  |  |  | vi. Loan outstanding as on last date of financial year
    Interest80E |  | i | amt |  |  |  |  | vii. Interest u/s 80E
  TotalInterest80E |  | i | amt |  |  |  |  | Total interest u/s 80E
`;
