// TaxReturnPreparer: the return preparer's identification, name and reimbursement claim.
export const TABLE_TaxReturnPreparer = `
TaxReturnPreparer |  | o |  |  |  |  |  | Tax Return Preparer
  IdentificationNoOfTRP |  | s | 0..50 | @TRP |  |  |  | Identification No. of TRP
  NameOfTRP |  | s | 0..125 | @TEXT |  |  |  | Name of TRP
  ReImbFrmGov |  | i | amt |  |  |  |  | If TRP is entitled for any reimbursement from the Government, amount thereof
`;
