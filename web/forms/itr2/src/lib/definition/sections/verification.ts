// Verification: declaration, capacity, place and date.
export const TABLE_Verification = `
Verification |  | o |  |  |  |  |  | Verification
  Capacity |  | s |  |  | @CAPACITY |  |  | Capacity
  Date |  | s |  | @DATE |  |  |  | Date
  Place |  | s |  | @TEXT |  |  |  | Place
  Declaration |  | o |  |  |  |  |  | Declaration
    AssesseeVerName |  | s |  | @TEXT |  |  |  | Assessee Ver Name
    AssesseeVerPAN |  | s |  | @PAN |  |  |  | Assessee Ver PAN
    FatherName |  | s |  | @TEXT |  |  |  | Father Name
`;
