// Schedule80EE: interest on house loans (80EE).
export const TABLE_Schedule80EE = `
Schedule80EE |  | o |  |  |  |  | schedule80ee | Schedule 80EE
  TotalInterest80EE |  | i | amt |  |  |  |  | Total interest u/s 80EE
  Schedule80EEDtls |  | a |  |  |  |  | schedule80ee-schedule80eedtls | Schedule 80EE Details
    Interest80EE |  | i | amt |  |  |  |  | vii. Interest u/s 80EE
    LoanOutstndngAmt |  | i | amt |  |  |  |  | Loan outstanding as on last date of financial year
    TotalLoanAmt |  | i | amt |  |  |  |  | Total amount of loan
    BankOrInstnName |  | s |  | @TEXT |  |  |  | Name of the Bank/Institution
    DateofLoan |  | s |  | @DATE |  |  |  | Date of sanction of loan
    LoanAccNoOfBankOrInstnRefNo |  | s |  | @TEXT |  |  |  | Loan Account Number
    LoanTknFrom |  | s |  |  | @LOAN_TKN_FROM |  |  | Loan taken from
`;
