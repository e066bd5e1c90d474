// Message texts of Schedule VI-A, by field id (see messages.ts).
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';

const C = 'ScheduleVIA.UsrDeductUndChapVIA';

export const VIA_TEXTS = {
  cch: 'Please enter amount of 80CCH',
  ggWithHra: 'Deduction u/s 10(13A) & 80GG cannot be claimed for the same period',
  ack10BAWithout: '80GG amount shall be more than 0 when acknowledgement no. of form 10BA is provided',
  ack10BAMissing: 'Please enter Acknowledgement number of Form 10BA filed for AY 2025-26 against Section 80GG in Schedule VI A',
  ack10CCDWithout: '80QQB amount shall be more than 0 when acknowledgement no. of form 10CCD is provided',
  ack10CCDMissing: 'Please enter Acknowledgement number of Form 10CCD filed for AY 2025-26 against Section 80QQB in Schedule VI A',
  ack10CCEWithout: '80RRB amount shall be more than 0 when acknowledgement no. of form 10CCE is provided',
  ack10CCEMissing: 'Please enter Acknowledgement number of Form 10CCE filed for AY 2025-26 against Section 80RRB in Schedule VI A',
  ddbType: 'Please select an option from the drop down in 80DDB in Schedule VIA',
  ddbDetails: 'Please provide mandatory details under 80DDB deduction',
  ddbDisease: 'Name of Specified disease is mandatory',
  pranRequired: 'PRAN shall be mandatory if deduction u/s 80CCD(1) or 80CCD(1B) is claimed',
  pranPattern: 'Please enter a valid 12 digit PRAN',
  pranNotClaimed: 'Please delete pran details since 80CCD1 and 80CCD1B is zero.',
};

const T = VIA_TEXTS;
export const SCHEDULE_VIA_MESSAGES: Record<string, FieldMessagesSpec> = {
  [`${C}.AnyOthSec80CCH`]: { v: [T.cch] },
  [`${C}.Section80GG`]: { w: [T.ggWithHra] },
  [`${C}.Form10BAAckNum`]: { v: [T.ack10BAWithout, T.ack10BAMissing] },
  [`${C}.Form10CCDAckNum`]: { v: [T.ack10CCDWithout, T.ack10CCDMissing] },
  [`${C}.Form10CCEAckNum`]: { v: [T.ack10CCEWithout, T.ack10CCEMissing] },
  [`${C}.Section80DDBUsrType`]: { v: [T.ddbType, T.ddbDetails] },
  [`${C}.NameOfSpecDisease80DDB`]: { v: [T.ddbDisease] },
  [`${C}.Section80DDB`]: { v: [T.ddbDetails] },
  [`${C}.PRANDtls.PRANNum`]: { b: { 3: T.pranPattern }, v: [T.pranNotClaimed, T.pranRequired] },
};
