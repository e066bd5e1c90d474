// Form_ITR2: form name, description, assessment year, schema and form version.
export const TABLE_Form_ITR2 = `
Form_ITR2 |  | o |  |  |  |  |  | Form ITR-2
  AssessmentYear |  | s |  | 2026 |  |  |  | Assessment year
  Description |  | s |  | @TEXT |  |  |  | Description
  FormName |  | s |  | ITR-2 |  |  |  | Form Name
  FormVer |  | s |  | Ver1.0 |  |  |  | Version of the form
  SchemaVer |  | s |  | Ver1.0 |  |  |  | Version of the schema
`;
