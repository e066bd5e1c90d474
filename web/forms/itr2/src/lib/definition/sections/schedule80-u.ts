// Schedule80U: own disability.
export const TABLE_Schedule80U = `
Schedule80U |  | o |  |  |  |  | schedule80u | Schedule 80U
  DeductionAmount |  | i | amt |  |  |  |  | 3. Amount of deduction
  Form10IAAckNum |  | s |  | @ACK15 |  |  |  | Form 10IA Ack Number
  Form10IAFilingDate |  | s |  | @DATE |  |  |  | Form 10IA Filing Date
  FormAckNum11A |  | s |  | @ACK15 |  |  |  | 5b. Ack No of Form as per Rule 11A(2)(ii) (if available)
  NatureOfDisability |  | s |  |  | @SCHEDULE80_U_NATURE_OF_DISABILITY_X |  |  | 1. Nature of disability
  TypeOfDisability |  | s |  |  | @TYPE_OF_DISABILITY |  |  | 2. Type of disability
  UDIDNum |  | s |  | @UDID |  |  |  | 6. UDID number (if available)
`;
