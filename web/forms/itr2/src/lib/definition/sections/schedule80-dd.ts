// Schedule80DD: maintenance of a dependent with disability.
export const TABLE_Schedule80DD = `
Schedule80DD |  | o |  |  |  |  | schedule80dd | Schedule 80DD
  DeductionAmount |  | i | amt |  |  |  |  | 3. Amount of deduction
  DependentAadhaar |  | s |  | @AADHAAR |  |  |  | 6. Aadhaar of the dependent
  DependentPan |  | s |  | @PAN |  |  |  | 5. PAN of the dependent
  DependentType |  | s |  |  | @DEPENDENT_TYPE |  |  | 4. Type of dependent
  Form10IAAckNum |  | s |  | @ACK15 |  |  |  | Form 10IA Ack Number
  Form10IAFilingDate |  | s |  | @DATE |  |  |  | Form 10IA Filing Date
  FormAckNum11A |  | s |  | @ACK15 |  |  |  | viib. Ack No of Form as per Rule 11A(2)(ii) (if available)
  NatureOfDisability |  | s |  |  | @NATURE_OF_DISABILITY |  |  | 1. Nature of disability
  TypeOfDisability |  | s |  |  | @TYPE_OF_DISABILITY |  |  | 2. Type of disability
  UDIDNum |  | s |  | @UDID |  |  |  | 8. UDID number (if available)
`;
