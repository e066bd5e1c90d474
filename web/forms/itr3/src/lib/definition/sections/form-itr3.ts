// Form_ITR3: the form header the engine writes when it prepares the return.
export const TABLE_Form_ITR3 = `
Form_ITR3 |  | o! |  |  |  |  |  | Form ITR3
  FormName |  | s! |  |  | @FORM_NAME |  |  | Form Name
  Description |  | s! | 1..75 | @TEXT |  |  |  | Description
  AssessmentYear |  | s! | 4..4 | @AY |  |  |  | Assessment Year
  SchemaVer |  | s! | 1..10 | @VER |  |  |  | Version of the schema
  FormVer |  | s! | 1..10 | @VER |  |  |  | Version of the form
`;
