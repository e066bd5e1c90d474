// CreationInfo: software version, software ids, creation date, intermediary city, digest.
export const TABLE_CreationInfo = `
CreationInfo |  | o |  |  |  |  |  | Details of the software that made the return
  Digest |  | s |  | @DIGEST |  |  |  | Digest
  IntermediaryCity |  | s |  | @TEXT |  |  |  | City of the intermediary
  JSONCreatedBy |  | s |  | @SWID |  |  |  | Software id of the return's maker
  JSONCreationDate |  | s |  | @DATE |  |  |  | Date the return was made
  SWCreatedBy |  | s |  | @SWID |  |  |  | Software id of its maker
  SWVersionNo |  | s |  |  |  |  |  | Version of the software
`;
