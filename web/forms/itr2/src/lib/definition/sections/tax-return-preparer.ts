// TaxReturnPreparer: tax return preparer's identification and name.
export const TABLE_TaxReturnPreparer = `
TaxReturnPreparer |  | o |  |  |  |  |  | Tax Return Preparer
  ReImbFrmGov |  | i | amt |  |  |  |  | Re Imb Frm Gov
  IdentificationNoOfTRP |  | s |  | @TRP |  |  |  | Identification No. Of TRP
  NameOfTRP |  | s |  | @TEXT |  |  |  | Name Of TRP
`;
