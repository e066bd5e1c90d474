// Schedule80EEA: interest on house loans (80EEA).
export const TABLE_Schedule80EEA = `
Schedule80EEA |  | o |  |  |  |  | schedule80eea | Schedule 80EEA
  PropStmpDtyVal |  | i | amt |  |  |  |  | Stamp value of residential house property
  TotalInterest80EEA |  | i | amt |  |  |  |  | Total interest u/s 80EEA
  Schedule80EEADtls |  | a |  |  |  |  | schedule80eea-schedule80eeadtls | Schedule 80EEA Details
    Interest80EEA |  | i | amt |  |  |  |  | vii. Interest u/s 80EEA
    LoanOutstndngAmt |  | i | amt |  |  |  |  | Loan outstanding as on last date of financial year
    TotalLoanAmt |  | i | amt |  |  |  |  | Total amount of loan
    BankOrInstnName |  | s |  | @TEXT |  |  |  | Name of the Bank/Institution
    DateofLoan |  | s |  | @DATE |  |  |  | Date of sanction of loan
    LoanAccNoOfBankOrInstnRefNo |  | s |  | @TEXT |  |  |  | Loan Account Number
    LoanTknFrom |  | s |  |  | @LOAN_TKN_FROM |  |  | Loan taken from
`;
