// Form_ITR1: the form block the engine fills when a return is prepared.
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';

export const TABLE_Form_ITR1 = `
Form_ITR1 | | o | | | | | | Form ITR-1
  FormName | | s | | ITR-1 | | | | Form Name
  Description | | s | 1..75 | | | | | Description
  AssessmentYear | | s | 4..4 | 2026 | | | | Assessment Year
  SchemaVer | | s | | Ver1.0 | | | | Version of the schema
  FormVer | | s | | Ver1.0 | | | | Version of the form
`;

export const MESSAGES_Form_ITR1: Record<string, FieldMessagesSpec> = {};
