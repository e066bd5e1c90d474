// Schedule80EEA: interest on house loans (80EEA).
export const TABLE_Schedule80EEA = `
Schedule80EEA |  | o |  |  |  |  | schedule80eea | Schedule 80EEA
  PropStmpDtyVal |  | i | amt |  |  |  |  | Property Stmp Dty Value
  TotalInterest80EEA |  | i | amt |  |  |  |  | Total Interest 80EEA
  Schedule80EEADtls |  | a |  |  |  |  | schedule80eea-schedule80eeadtls | Schedule 80EEA Details
    Interest80EEA |  | i | amt |  |  |  |  | Interest 80EEA
    LoanOutstndngAmt |  | i | amt |  |  |  |  | Loan Outstanding Amount
    TotalLoanAmt |  | i | amt |  |  |  |  | Total Loan Amount
    BankOrInstnName |  | s |  | @TEXT |  |  |  | Bank Or Institution Name
    DateofLoan |  | s |  | @DATE |  |  |  | Dateof Loan
    LoanAccNoOfBankOrInstnRefNo |  | s |  | @TEXT |  |  |  | Loan Account No. Of Bank Or Institution Ref No.
    LoanTknFrom |  | s |  |  | @LOAN_TKN_FROM |  |  | Loan Taken From
`;
