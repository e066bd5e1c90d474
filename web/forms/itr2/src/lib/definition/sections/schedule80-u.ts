// Schedule80U: own disability.
export const TABLE_Schedule80U = `
Schedule80U |  | o |  |  |  |  | schedule80u | Schedule 80U
  DeductionAmount |  | i | amt |  |  |  |  | Deduction Amount
  Form10IAAckNum |  | s |  | @ACK15 |  |  |  | Form 10IA Ack Number
  Form10IAFilingDate |  | s |  | @DATE |  |  |  | Form 10IA Filing Date
  FormAckNum11A |  | s |  | @ACK15 |  |  |  | Form Ack Number 11A
  NatureOfDisability |  | s |  |  | @SCHEDULE80_U_NATURE_OF_DISABILITY_X |  |  | Nature Of Disability
  TypeOfDisability |  | s |  |  | @TYPE_OF_DISABILITY |  |  | Type Of Disability
  UDIDNum |  | s |  | @UDID |  |  |  | UDID Number
`;
