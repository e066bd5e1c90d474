// The loan columns i to vi of Schedules 80EE, 80EEA and 80EEB, in the printed order.
import { LOAN_ACCOUNT_PATTERNS } from 'orvane-shared/lib/form-kit/shared-code-lists';
import { LENDER_NAME_PLAIN } from 'orvane-shared/lib/schedules/deductions/loan-rules';

export const HOUSE_LOAN_COLUMNS = `    LoanTknFrom |  | s |  |  | @LOAN_TKN_FROM |  |  | i. Loan taken from
    BankOrInstnName |  | s | 1..125 | ${LENDER_NAME_PLAIN} |  |  |  | ii. Name of the Bank/Institution
    LoanAccNoOfBankOrInstnRefNo |  | s | 1..20 | ${LOAN_ACCOUNT_PATTERNS.plain} |  |  |  | iii. Loan Account Number
    DateofLoan |  | s |  | @DATE |  |  |  | iv. Date of sanction of loan
    TotalLoanAmt |  | i | amt |  |  |  |  | v. Total amount of loan
    LoanOutstndngAmt |  | i | amt |  |  |  |  | vi. Loan outstanding as on last date of financial year`;
