// Schedule80U: own disability, in the form's order.
export const TABLE_Schedule80U = `
Schedule80U |  | o |  |  |  |  | schedule80u | Schedule 80U
  NatureOfDisability |  | s |  |  | @SCHEDULE80_U_NATURE_OF_DISABILITY_X |  |  | 1. Nature of disability
  TypeOfDisability |  | s |  |  | @TYPE_OF_DISABILITY |  |  | 2. Type of disability
  DeductionAmount |  | i | amt |  |  |  |  | 3. Amount of deduction
  Form10IAFilingDate |  | s |  | @DATE |  |  |  | 4. Date of filing of Form 10-IA
  Form10IAAckNum |  | s |  | @ACK15 |  |  |  | 5a. Acknowledgement number of Form 10-IA
  FormAckNum11A |  | s |  | @ACK15 |  |  |  | 5b. Ack No of Form as per Rule 11A(2)(ii) (if available)
  UDIDNum |  | s |  | @UDID |  |  |  | 6. UDID number (if available)
`;
