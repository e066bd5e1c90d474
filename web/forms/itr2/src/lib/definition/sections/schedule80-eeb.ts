// Schedule80EEB: interest on electric-vehicle loans.
import { LOAN_ACCOUNT_PATTERNS } from 'orvane-shared/lib/form-kit/shared-code-lists';
import { LENDER_NAME_PLAIN } from 'orvane-shared/lib/schedules/deductions/loan-rules';
export const TABLE_Schedule80EEB = `
Schedule80EEB |  | o |  |  |  |  | schedule80eeb | Schedule 80EEB
  TotalInterest80EEB |  | i | amt |  |  |  |  | Total interest u/s 80EEB
  Schedule80EEBDtls |  | a |  |  |  |  | schedule80eeb-schedule80eebdtls | Details of loans for an electric vehicle
    Interest80EEB |  | i | amt |  |  |  |  | viii. Interest u/s 80EEB
    LoanOutstndngAmt |  | i | amt |  |  |  |  | Loan outstanding as on last date of financial year
    TotalLoanAmt |  | i | amt |  |  |  |  | Total amount of loan
    BankOrInstnName |  | s | 1..125 | ${LENDER_NAME_PLAIN} |  |  |  | Name of the Bank/Institution
    DateofLoan |  | s |  | @DATE |  |  |  | Date of sanction of loan
    LoanAccNoOfBankOrInstnRefNo |  | s | 1..20 | ${LOAN_ACCOUNT_PATTERNS.plain} |  |  |  | Loan Account Number
    LoanTknFrom |  | s |  |  | @LOAN_TKN_FROM |  |  | Loan taken from
    VehicleRegNo |  | s |  | @TEXT |  |  |  | vii. Vehicle registration number
`;
