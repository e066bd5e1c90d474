// Message texts of ITR-3's Schedule VI-A, by field id (registered in definition/messages.ts).
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';
import { noteKey } from 'orvane-shared/lib/schedules/donations/notes';
import { DDB_LIMITS_NOTE, GG_SCHEDULE_VIA_NOTE } from 'orvane-shared/lib/schedules/deductions/notes';
import { ACK, allowedOf, claimedId, claimedOf, DDB, PENSION_80CCC, PRAN, PRAN_GROUP, PRAN_NUM } from './ids';
import { U_LIMITS_NOTE } from '../deduction-schedules/texts';

export const VIA_TEXTS = {
  ddbDetails: 'Please provide mandatory details under 80DDB deduction',
  ddbType: 'Please select an option from the drop down provided at Sec.80DDB under Chapter VIA',
  ddbDisease: 'Name of Specified disease is mandatory',
  ack10BAMissing: 'Please enter Acknowledgement number of Form 10BA filed for AY 2025-26 against Section 80GG in Schedule VI A',
  ack10BAWithout: '80GG amount shall be more than 0 when acknowledgement no. of form 10BA is provided',
  ack10CCDMissing: 'Please enter Acknowledgement number of Form 10CCD filed for AY 2025-26 against Section 80QQB in Schedule VI A',
  ack10CCDWithout: '80QQB amount shall be more than 0 when acknowledgement no. of form 10CCD is provided',
  ack10CCEMissing: 'Please enter Acknowledgement number of Form 10CCE filed for AY 2025-26 against Section 80RRB in Schedule VI A',
  ack10CCEWithout: '80RRB amount shall be more than 0 when acknowledgement no. of form 10CCE is provided',
  cch: 'Please enter amount of 80CCH',
  pranRequired: 'PRAN shall be mandatory if deduction u/s 80CCD(1) or 80CCD(1B) is claimed',
  pranPattern: 'Please enter a valid 12 digit PRAN',
  typeMissing: 'Type of Identifier is mandatory in schedule 80CCC',
  identifierMissing: 'Identifier No. is mandatory in schedule 80CCC',
  amountMissing: 'Amount is mandatory in schedule 80CCC',
  ggWithHra: 'Deduction u/s 10(13A) & 80GG cannot be claimed for the same period',
};

const T = VIA_TEXTS;
export const VIA_MESSAGES: Record<string, FieldMessagesSpec> = {
  [claimedOf('80DDB')]: { b: { 0: T.ddbDetails } },
  [DDB.type]: { v: [T.ddbType, T.ddbDetails] },
  [DDB.disease]: { b: { 0: T.ddbDisease } },
  [ACK.gg]: { b: { 0: T.ack10BAMissing }, v: [T.ack10BAWithout] },
  [ACK.qqb]: { b: { 0: T.ack10CCDMissing }, v: [T.ack10CCDWithout] },
  [ACK.rrb]: { b: { 0: T.ack10CCEMissing }, v: [T.ack10CCEWithout] },
  [claimedId('AnyOthSec80CCH')]: { v: [T.cch] },
  [PRAN]: { b: { 0: T.pranRequired } },
  [PRAN_GROUP]: { b: { 0: T.pranRequired } },
  [PRAN_NUM]: { b: { 0: T.pranRequired, 3: T.pranPattern }, v: [T.pranRequired] },
  [`${PENSION_80CCC}.TypeofIdentifier`]: { b: { 0: T.typeMissing } },
  [`${PENSION_80CCC}.NameofIdentifier`]: { b: { 0: T.identifierMissing } },
  [`${PENSION_80CCC}.Amount`]: { b: { 0: T.amountMissing } },
  [claimedOf('80GG')]: { w: [T.ggWithHra] },
};

/** The notes beside the schedule's fields that explain a limit or a condition, by note key. */
export const VIA_NOTES: Record<string, string> = Object.fromEntries(
  Object.entries({
    [allowedOf('80GG')]: GG_SCHEDULE_VIA_NOTE,
    [claimedOf('80TTA')]: 'Deduction u/s 80TTA shall be allowed from Interest from Saving Bank under Income from Other Sources',
    [claimedOf('80TTB')]:
      'Deduction u/s 80TTB shall be allowed from Interest from Saving Bank and from Deposits (Bank/ Post Office/ Co-operative)  under Income from Other Sources',
    [claimedOf('80QQB')]: 'Deduction u/s 80QQB shall be allowed from Income from Other Sources or Profit & Loss',
    [claimedOf('80RRB')]: 'Deduction u/s 80RRB shall be allowed from Income from Other Sources or Profit & Loss',
    [claimedOf('80JJAA')]:
      'If section is selected as 139(4), then please claim 80JJAA related to AY\'s where the return of income is filed within due date u/s 139(1)',
    [claimedOf('80CCH')]: 'Deduction under section 80CCH can only be selected, if user has enrolled into the Agnipath Scheme',
    [DDB.type]: DDB_LIMITS_NOTE,
    [claimedOf('80U')]: U_LIMITS_NOTE,
  }).map(([id, text]) => [noteKey(id), text]),
);
