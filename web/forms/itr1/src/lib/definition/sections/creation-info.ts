// CreationInfo: the creation block the engine fills when a return is prepared.
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';

export const TABLE_CreationInfo = `
CreationInfo | | o | | | | | | Details of the software that made the return
  SWVersionNo | | s | 1..10 | | | | | Version of the software
  SWCreatedBy | | s | | @SWID | | | | Software id of its maker
  JSONCreatedBy | | s | | @SWID | | | | Software id of the return's maker
  JSONCreationDate | | s | | @DATE | | | | Date the return was made
  IntermediaryCity | | s | 1..25 | | | | | City of the intermediary
  Digest | | s | | @DIGEST | | | | Digest
`;

export const MESSAGES_CreationInfo: Record<string, FieldMessagesSpec> = {};
