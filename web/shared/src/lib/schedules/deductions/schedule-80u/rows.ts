// Schedule80U: own disability, in the printed order.
import { ALNUM, DATE, DISABILITY_MAX, DISABILITY_TYPES } from '../disability-columns';

export const SCHEDULE_80U_ROWS = `
Schedule80U |  | o |  |  |  |  | schedule80u | Schedule 80U
  NatureOfDisability |  | s |  |  | 1=Self with disability;2=Self with severe disability |  |  | 1. Nature of disability
  TypeOfDisability |  | s |  |  | ${DISABILITY_TYPES} |  |  | 2. Type of disability
  DeductionAmount |  | i | ${DISABILITY_MAX} |  |  |  |  | 3. Amount of deduction
  Form10IAFilingDate |  | s | 0..10 | ${DATE} |  |  |  | 4. Date of filing of Form 10IA
  Form10IAAckNum |  | s | 0..15 | ${ALNUM('0,15')} |  |  |  | 5a. Acknowledgement number of Form 10IA
  FormAckNum11A |  | s | 0..15 | ${ALNUM('0,15')} |  |  |  | 5b. Ack No of Form as per Rule 11A(2)(ii) (if available)
  UDIDNum |  | s | 0..18 | ${ALNUM('18')} |  |  |  | 6. UDID number (if available)
`;
