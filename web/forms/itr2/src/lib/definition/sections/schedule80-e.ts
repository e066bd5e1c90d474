// Schedule80E: interest on education loans.
import { LOAN_ACCOUNT_PATTERNS } from 'orvane-shared/lib/form-kit/shared-code-lists';
export const TABLE_Schedule80E = `
Schedule80E |  | o |  |  |  |  | schedule80e | Schedule 80E
  TotalInterest80E |  | i | amt |  |  |  |  | Total interest u/s 80E
  Schedule80EDtls |  | a |  |  |  |  | schedule80e-schedule80edtls | Details of education loans
    Interest80E |  | i | amt |  |  |  |  | vii. Interest u/s 80E
    LoanOutstndngAmt |  | i | amt |  |  |  |  | Loan outstanding as on last date of financial year
    TotalLoanAmt |  | i | amt |  |  |  |  | Total amount of loan
    BankOrInstnName |  | s |  | @TEXT |  |  |  | Name of the Bank/Institution
    DateofLoan |  | s |  | @DATE |  |  |  | Date of sanction of loan
    LoanAccNoOfBankOrInstnRefNo |  | s | 1..20 | ${LOAN_ACCOUNT_PATTERNS.plain} |  |  |  | Loan Account Number
    LoanTknFrom |  | s |  |  | @LOAN_TKN_FROM |  |  | Loan taken from
`;
