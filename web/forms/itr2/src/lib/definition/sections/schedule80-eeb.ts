// Schedule80EEB: interest on electric-vehicle loans.
import { LOAN_ACCOUNT_PATTERNS } from 'orvane-shared/lib/form-kit/shared-code-lists';
import { LENDER_NAME_PLAIN } from 'orvane-shared/lib/schedules/deductions/loan-rules';
export const TABLE_Schedule80EEB = `
Schedule80EEB |  | o |  |  |  |  | schedule80eeb | Schedule 80EEB
  Schedule80EEBDtls |  | a |  |  |  |  | schedule80eeb-schedule80eebdtls | Details of loans for an electric vehicle
    LoanTknFrom |  | s |  |  | @LOAN_TKN_FROM |  |  | i. Loan taken from
    BankOrInstnName |  | s | 1..125 | ${LENDER_NAME_PLAIN} |  |  |  | ii. Name of the Bank/Institution
    LoanAccNoOfBankOrInstnRefNo |  | s | 1..20 | ${LOAN_ACCOUNT_PATTERNS.plain} |  |  |  | iii. Loan Account Number
    DateofLoan |  | s |  | @DATE |  |  |  | iv. Date of sanction of loan
    TotalLoanAmt |  | i | amt |  |  |  |  | v. Total amount of loan
    LoanOutstndngAmt |  | i | amt |  |  |  |  | vi. Loan outstanding as on last date of financial year
    VehicleRegNo |  | s |  | @TEXT |  |  |  | vii. Vehicle registration number
    Interest80EEB |  | i | amt |  |  |  |  | viii. Interest u/s 80EEB
  TotalInterest80EEB |  | i | amt |  |  |  |  | Total interest u/s 80EEB
`;
