// Schedule80DD: maintenance of a dependent with disability, in the form's order.
// ITR-2's own columns of each row; the order and the labels are the shared rows'.
import { inSharedWording } from 'orvane-shared/lib/form-kit/shared-rows';
import { SCHEDULE_80DD_ROWS } from 'orvane-shared/lib/schedules/deductions/schedule-80dd/rows';

const OWN_COLUMNS = `
Schedule80DD |  | o |  |  |  |  | schedule80dd |
  NatureOfDisability |  | s |  |  | @NATURE_OF_DISABILITY |  |  |
  TypeOfDisability |  | s |  |  | @TYPE_OF_DISABILITY |  |  |
  DeductionAmount |  | i | amt |  |  |  |  |
  DependentType |  | s |  |  | @DEPENDENT_TYPE |  |  |
  DependentPan |  | s |  | @PAN |  |  |  |
  DependentAadhaar |  | s |  | @AADHAAR |  |  |  |
  Form10IAFilingDate |  | s |  | @DATE |  |  |  |
  Form10IAAckNum |  | s |  | @ACK15 |  |  |  |
  FormAckNum11A |  | s |  | @ACK15 |  |  |  |
  UDIDNum |  | s |  | @UDID |  |  |  |
`;

// ITR-2 numbers the Form 10-IA lines as its screen and PDF do, and spells the form "10-IA".
export const TABLE_Schedule80DD = inSharedWording(SCHEDULE_80DD_ROWS, OWN_COLUMNS, {
  labels: {
    Form10IAFilingDate: '7a. Date of filing of Form 10-IA',
    Form10IAAckNum: '7b. Acknowledgement number of Form 10-IA',
  },
});
