// Schedule80DD: maintenance of a dependent with disability, in the printed order.
import { ALNUM, DATE, DISABILITY_MAX, DISABILITY_TYPES } from '../disability-columns';

export const SCHEDULE_80DD_ROWS = `
Schedule80DD |  | o |  |  |  |  | schedule80dd | Schedule 80DD
  NatureOfDisability |  | s |  |  | 1=Dependent person with disability;2=Dependent person with severe disability |  |  | 1. Nature of disability
  TypeOfDisability |  | s |  |  | ${DISABILITY_TYPES} |  |  | 2. Type of disability
  DeductionAmount |  | i | ${DISABILITY_MAX} |  |  |  |  | 3. Amount of deduction
  DependentType |  | s |  |  | 1=Spouse;2=Son;3=Daughter;4=Father;5=Mother;6=Brother;7=Sister;8=Member of the HUF (in case of HUF) |  |  | 4. Type of dependent
  DependentPan |  | s | 0..10 | [A-Z]{3}[P][A-Z][0-9]{4}[A-Z] |  |  |  | 5. PAN of the dependent
  DependentAadhaar |  | s | 0..12 | [0-9]{12} |  |  |  | 6. Aadhaar of the dependent
  Form10IAFilingDate |  | s | 0..10 | ${DATE} |  |  |  | 7. Date of filing of Form 10IA
  Form10IAAckNum |  | s | 0..15 | ${ALNUM('15')} |  |  |  | viia. Acknowledgement number of Form 10IA
  FormAckNum11A |  | s | 0..15 | ${ALNUM('15')} |  |  |  | viib. Ack No of Form as per Rule 11A(2)(ii) (if available)
  UDIDNum |  | s | 0..18 | ${ALNUM('18')} |  |  |  | 8. UDID number (if available)
`;
