// Verification: declaration, capacity, place and date.
export const TABLE_Verification = `
Verification |  | o |  |  |  |  |  | Verification
  Capacity |  | s |  |  | @CAPACITY |  |  | Capacity
  Date |  | s |  | @DATE |  |  |  | Date
  Place |  | s |  | @TEXT |  |  |  | Place
  Declaration |  | o |  |  |  |  |  | Declaration
    AssesseeVerName |  | s |  | @TEXT |  |  |  | Name of the person verifying
    AssesseeVerPAN |  | s |  | @PAN |  |  |  | PAN of the person verifying
    FatherName |  | s |  | @TEXT |  |  |  | Father's Name
`;
