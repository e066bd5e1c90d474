// Schedule80EEB: interest on electric-vehicle loans.
export const TABLE_Schedule80EEB = `
Schedule80EEB |  | o |  |  |  |  | schedule80eeb | Schedule 80EEB
  TotalInterest80EEB |  | i | amt |  |  |  |  | Total Interest 80EEB
  Schedule80EEBDtls |  | a |  |  |  |  | schedule80eeb-schedule80eebdtls | Schedule 80EEB Details
    Interest80EEB |  | i | amt |  |  |  |  | Interest 80EEB
    LoanOutstndngAmt |  | i | amt |  |  |  |  | Loan Outstanding Amount
    TotalLoanAmt |  | i | amt |  |  |  |  | Total Loan Amount
    BankOrInstnName |  | s |  | @TEXT |  |  |  | Bank Or Institution Name
    DateofLoan |  | s |  | @DATE |  |  |  | Dateof Loan
    LoanAccNoOfBankOrInstnRefNo |  | s |  | @TEXT |  |  |  | Loan Account No. Of Bank Or Institution Ref No.
    LoanTknFrom |  | s |  |  | @LOAN_TKN_FROM |  |  | Loan Taken From
    VehicleRegNo |  | s |  | @TEXT |  |  |  | Vehicle Reg No.
`;
