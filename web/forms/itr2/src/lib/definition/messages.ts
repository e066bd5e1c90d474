// The fields' own message texts beyond the basic checks, by field id: rule
// messages numbered from 0 (`v`) and warnings (`w`). Each rule module adds the
// texts its checks give; a text stands here even when no rule raises it yet.
import type { FieldMessagesSpec } from '../../../../../shared/src/lib/form-kit/table-format';

export const ITR2_MESSAGES: Record<string, FieldMessagesSpec> = {
  'ScheduleVIA.UsrDeductUndChapVIA.PRANDtls.PRANNum': {
    v: ['Please delete pran details since 80CCD1 and 80CCD1B is zero.'],
  },
};
