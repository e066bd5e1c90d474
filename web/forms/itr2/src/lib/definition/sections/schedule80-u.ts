// Schedule80U: own disability, in the form's order.
// ITR-2's own columns of each row; the order and the labels are the shared rows'.
import { inSharedWording } from 'orvane-shared/lib/form-kit/shared-rows';
import { SCHEDULE_80U_ROWS } from 'orvane-shared/lib/schedules/deductions/schedule-80u/rows';

const OWN_COLUMNS = `
Schedule80U |  | o |  |  |  |  | schedule80u |
  NatureOfDisability |  | s |  |  | @SCHEDULE80_U_NATURE_OF_DISABILITY_X |  |  |
  TypeOfDisability |  | s |  |  | @TYPE_OF_DISABILITY |  |  |
  DeductionAmount |  | i | amt |  |  |  |  |
  Form10IAFilingDate |  | s |  | @DATE |  |  |  |
  Form10IAAckNum |  | s |  | @ACK15 |  |  |  |
  FormAckNum11A |  | s |  | @ACK15 |  |  |  |
  UDIDNum |  | s |  | @UDID |  |  |  |
`;

// ITR-2 numbers the Form 10-IA lines as its screen and PDF do, and spells the form "10-IA".
export const TABLE_Schedule80U = inSharedWording(SCHEDULE_80U_ROWS, OWN_COLUMNS, {
  labels: {
    Form10IAFilingDate: '4. Date of filing of Form 10-IA',
    Form10IAAckNum: '5a. Acknowledgement number of Form 10-IA',
  },
});
