// The four blocks no ITR-4 screen edits: the form block and the creation
// block (written by the engine when it prepares the return), the declaration
// and the return preparer (edited on the engine's preview-and-submit page).
export const TABLE_Form_ITR4 = `
Form_ITR4 | =Form_ITR4 | o! | | | | | | Form_ITR4
  SchemaVer | =Form_ITR4.SchemaVer | s! | 1..10 | @VER | | | | SchemaVer
  FormVer | =Form_ITR4.FormVer | s! | 1..10 | @VER | | | | FormVer
  FormName | =Form_ITR4.FormName | s! | | @FORM_NAME | | | | FormName
  Description | =Form_ITR4.Description | s! | 1..75 | @TEXT | | | | Description
  AssessmentYear | =Form_ITR4.AssessmentYear | s! | 4..4 | @AY | | | | AssessmentYear
`;

export const TABLE_CreationInfo = `
CreationInfo | =CreationInfo | o! | | | | | | CreationInfo
  IntermediaryCity | =CreationInfo.IntermediaryCity | s! | 1..25 | @TEXT | | | | IntermediaryCity
  Digest | =CreationInfo.Digest | s! | | @DIGEST | | | | Digest
  SWVersionNo | =CreationInfo.SWVersionNo | s! | 1..10 | @TEXT | | | | SWVersionNo
  SWCreatedBy | =CreationInfo.SWCreatedBy | s! | | @SWID | | | | SWCreatedBy
  JSONCreatedBy | =CreationInfo.JSONCreatedBy | s! | | @SWID | | | | JSONCreatedBy
  JSONCreationDate | =CreationInfo.JSONCreationDate | s! | | @DATE | | | | JSONCreationDate
`;

export const TABLE_Verification = `
Verification | =Verification | o! | | | | | | Verification
  Declaration | =Verification.Declaration | o! | | | | | | Declaration
    AssesseeVerName | =Verification.Declaration.AssesseeVerName | s! | 1..125 | @TEXT | | | | AssesseeVerName
    FatherName | =Verification.Declaration.FatherName | s! | 1..125 | @TEXT | | | | FatherName
    AssesseeVerPAN | =Verification.Declaration.AssesseeVerPAN | s! | | @VER_PAN | | | | AssesseeVerPAN
  Capacity | =Verification.Capacity | s! | | | @CAPACITY | | | Capacity
  Place | =Verification.Place | s! | 1..50 | @TEXT | | | | Place
  Date_Dummy1 | NA | s | | @DATE | | | | Date_Dummy1
`;

export const TABLE_TaxReturnPreparer = `
TaxReturnPreparer | =TaxReturnPreparer | o | | | | | | TaxReturnPreparer
  IdentificationNoOfTRP | =TaxReturnPreparer.IdentificationNoOfTRP | s | | @TRP | | | | IdentificationNoOfTRP
  NameOfTRP | =TaxReturnPreparer.NameOfTRP | s | 1..125 | @TEXT | | | | NameOfTRP
  ReImbFrmGov | =TaxReturnPreparer.ReImbFrmGov | i | 0.. | | | | | ReImbFrmGov
`;
