// TaxReturnPreparer: tax return preparer's identification and name.
export const TABLE_TaxReturnPreparer = `
TaxReturnPreparer |  | o |  |  |  |  |  | Tax Return Preparer
  ReImbFrmGov |  | i | amt |  |  |  |  | Amount to be paid to TRP
  IdentificationNoOfTRP |  | s |  | @TRP |  |  |  | Identification No. of TRP
  NameOfTRP |  | s |  | @TEXT |  |  |  | Name of TRP
`;
