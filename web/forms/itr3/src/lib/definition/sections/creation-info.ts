// CreationInfo: the creation block the engine writes first in every return text.
export const TABLE_CreationInfo = `
CreationInfo |  | o! |  |  |  |  |  | Details of the software that made the return
  SWVersionNo |  | s! | 1..10 | @TEXT |  |  |  | Version of the software
  SWCreatedBy |  | s! |  | @SWID |  |  |  | Software id of its maker
  JSONCreatedBy |  | s! |  | @SWID |  |  |  | Software id of the return's maker
  JSONCreationDate |  | s! |  | @DATE |  |  |  | Date the return was made
  IntermediaryCity |  | s! | 1..25 | @TEXT |  |  |  | City of the intermediary
  Digest |  | s! |  | @DIGEST |  |  |  | Digest
`;
