// Verification: the declaration, capacity, place and date, edited on the preview-and-submit page.
export const TABLE_Verification = `
Verification |  | o! |  |  |  |  |  | Verification
  Declaration |  | o! |  |  |  |  |  | Declaration
    AssesseeVerName |  | s! | 1..125 | @TEXT |  |  |  | I, (full name in block letters),
    FatherName |  | s! | 1..125 | @TEXT |  |  |  | son/ daughter of
    AssesseeVerPAN |  | s! | 0..10 | @PAN |  |  |  | I am holding permanent account number
  Capacity |  | s! |  |  | @CAPACITY |  |  | I further declare that I am making return in my capacity as
  Place |  | s! | 1..50 | @TEXT |  |  |  | Place
  Date |  | s | 0..10 | @DATE |  |  |  | Date
`;
