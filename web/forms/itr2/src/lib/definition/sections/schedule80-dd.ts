// Schedule80DD: maintenance of a dependent with disability.
export const TABLE_Schedule80DD = `
Schedule80DD |  | o |  |  |  |  | schedule80dd | Schedule 80DD
  DeductionAmount |  | i | amt |  |  |  |  | Deduction Amount
  DependentAadhaar |  | s |  | @AADHAAR |  |  |  | Dependent Aadhaar
  DependentPan |  | s |  | @PAN |  |  |  | Dependent Pan
  DependentType |  | s |  |  | @DEPENDENT_TYPE |  |  | Dependent Type
  Form10IAAckNum |  | s |  | @ACK15 |  |  |  | Form 10IA Ack Number
  Form10IAFilingDate |  | s |  | @DATE |  |  |  | Form 10IA Filing Date
  FormAckNum11A |  | s |  | @ACK15 |  |  |  | Form Ack Number 11A
  NatureOfDisability |  | s |  |  | @NATURE_OF_DISABILITY |  |  | Nature Of Disability
  TypeOfDisability |  | s |  |  | @TYPE_OF_DISABILITY |  |  | Type Of Disability
  UDIDNum |  | s |  | @UDID |  |  |  | UDID Number
`;
