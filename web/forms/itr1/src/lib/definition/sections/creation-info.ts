// CreationInfo: the creation block the engine fills when a return is prepared.
import type { FieldMessagesSpec } from '../../../../../../shared/src/lib/form-kit/table-format';

export const TABLE_CreationInfo = `
CreationInfo | | o | | | | | | Creation Info
  SWVersionNo | | s | 1..10 | | | | | Software Version No.
  SWCreatedBy | | s | | @SWID | | | | Software Created By
  JSONCreatedBy | | s | | @SWID | | | | JSON Created By
  JSONCreationDate | | s | | @DATE | | | | JSON Creation Date
  IntermediaryCity | | s | 1..25 | | | | | Intermediary City
  Digest | | s | | @DIGEST | | | | Digest
`;

export const MESSAGES_CreationInfo: Record<string, FieldMessagesSpec> = {};
