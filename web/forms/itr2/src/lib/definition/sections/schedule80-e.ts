// Schedule80E: interest on education loans.
export const TABLE_Schedule80E = `
Schedule80E |  | o |  |  |  |  | schedule80e | Schedule 80E
  TotalInterest80E |  | i | amt |  |  |  |  | Total Interest 80E
  Schedule80EDtls |  | a |  |  |  |  | schedule80e-schedule80edtls | Schedule 80E Details
    Interest80E |  | i | amt |  |  |  |  | Interest 80E
    LoanOutstndngAmt |  | i | amt |  |  |  |  | Loan Outstanding Amount
    TotalLoanAmt |  | i | amt |  |  |  |  | Total Loan Amount
    BankOrInstnName |  | s |  | @TEXT |  |  |  | Bank Or Institution Name
    DateofLoan |  | s |  | @DATE |  |  |  | Dateof Loan
    LoanAccNoOfBankOrInstnRefNo |  | s |  | @TEXT |  |  |  | Loan Account No. Of Bank Or Institution Ref No.
    LoanTknFrom |  | s |  |  | @LOAN_TKN_FROM |  |  | Loan Taken From
`;
