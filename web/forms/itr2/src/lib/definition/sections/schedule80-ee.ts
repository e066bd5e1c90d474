// Schedule80EE: interest on house loans (80EE).
export const TABLE_Schedule80EE = `
Schedule80EE |  | o |  |  |  |  | schedule80ee | Schedule 80EE
  TotalInterest80EE |  | i | amt |  |  |  |  | Total Interest 80EE
  Schedule80EEDtls |  | a |  |  |  |  | schedule80ee-schedule80eedtls | Schedule 80EE Details
    Interest80EE |  | i | amt |  |  |  |  | Interest 80EE
    LoanOutstndngAmt |  | i | amt |  |  |  |  | Loan Outstanding Amount
    TotalLoanAmt |  | i | amt |  |  |  |  | Total Loan Amount
    BankOrInstnName |  | s |  | @TEXT |  |  |  | Bank Or Institution Name
    DateofLoan |  | s |  | @DATE |  |  |  | Dateof Loan
    LoanAccNoOfBankOrInstnRefNo |  | s |  | @TEXT |  |  |  | Loan Account No. Of Bank Or Institution Ref No.
    LoanTknFrom |  | s |  |  | @LOAN_TKN_FROM |  |  | Loan Taken From
`;
