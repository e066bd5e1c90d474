// CreationInfo: the creation block the engine writes first in every return text.
export const TABLE_CreationInfo = `
CreationInfo |  | o! |  |  |  |  |  | Creation Information
  SWVersionNo |  | s! | 1..10 | @TEXT |  |  |  | Software Version Number
  SWCreatedBy |  | s! |  | @SWID |  |  |  | Software Created By
  JSONCreatedBy |  | s! |  | @SWID |  |  |  | JSON Created By
  JSONCreationDate |  | s! |  | @DATE |  |  |  | JSON Creation Date
  IntermediaryCity |  | s! | 1..25 | @TEXT |  |  |  | Intermediary City
  Digest |  | s! |  | @DIGEST |  |  |  | Digest
`;
