// CreationInfo: software version, software ids, creation date, intermediary city, digest.
export const TABLE_CreationInfo = `
CreationInfo |  | o |  |  |  |  |  | Creation Information
  Digest |  | s |  | @DIGEST |  |  |  | Digest
  IntermediaryCity |  | s |  | @TEXT |  |  |  | Intermediary City
  JSONCreatedBy |  | s |  | @SWID |  |  |  | JSON Created By
  JSONCreationDate |  | s |  | @DATE |  |  |  | JSON Creation Date
  SWCreatedBy |  | s |  | @SWID |  |  |  | SW Created By
  SWVersionNo |  | s |  |  |  |  |  | SW Version No.
`;
