// Schedule80DD: maintenance of a dependent with disability, in the form's order.
export const TABLE_Schedule80DD = `
Schedule80DD |  | o |  |  |  |  | schedule80dd | Schedule 80DD
  NatureOfDisability |  | s |  |  | @NATURE_OF_DISABILITY |  |  | 1. Nature of disability
  TypeOfDisability |  | s |  |  | @TYPE_OF_DISABILITY |  |  | 2. Type of disability
  DeductionAmount |  | i | amt |  |  |  |  | 3. Amount of deduction
  DependentType |  | s |  |  | @DEPENDENT_TYPE |  |  | 4. Type of dependent
  DependentPan |  | s |  | @PAN |  |  |  | 5. PAN of the dependent
  DependentAadhaar |  | s |  | @AADHAAR |  |  |  | 6. Aadhaar of the dependent
  Form10IAFilingDate |  | s |  | @DATE |  |  |  | 7a. Date of filing of Form 10-IA
  Form10IAAckNum |  | s |  | @ACK15 |  |  |  | 7b. Acknowledgement number of Form 10-IA
  FormAckNum11A |  | s |  | @ACK15 |  |  |  | viib. Ack No of Form as per Rule 11A(2)(ii) (if available)
  UDIDNum |  | s |  | @UDID |  |  |  | 8. UDID number (if available)
`;
