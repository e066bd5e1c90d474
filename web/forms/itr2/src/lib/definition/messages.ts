// The fields' own message texts beyond the basic checks, by field id: rule
// messages numbered from 0 (`v`) and warnings (`w`). Each rule module adds the
// texts its checks give; a text stands here even when no rule raises it yet.
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';
import { GEN1_MESSAGES } from '../rules/part-a-gen1.texts';
import { TAXES_PAID_MESSAGES } from '../rules/taxes-paid.texts';
import { SCHEDULE_OS_MESSAGES } from './messages-os';
import { SCHEDULE_EI_MESSAGES } from './messages-ei';
import { SALARY_HP_MESSAGES } from './salary-hp-messages';
import { SCHEDULE_FOREIGN_MESSAGES } from './messages-foreign';
import { CAPITAL_GAINS_MESSAGES } from './messages-cg';
import { LOSS_MESSAGES } from './messages-losses';
import { CG_TABLE_MESSAGES } from './messages-cg-tables';
import { SCHEDULE_SI_MESSAGES } from './messages-si';
import { TTI_MESSAGES } from './messages-tti';
import { AMTC_MESSAGES } from './messages-amt';
import { SCHEDULE_VIA_MESSAGES } from './messages-via';
import { DEDUCTION_SCHEDULE_MESSAGES } from './messages-deductions';
import { DONATION_MESSAGES } from './messages-donations';

export const ITR2_MESSAGES: Record<string, FieldMessagesSpec> = {
  ...GEN1_MESSAGES,
  ...TAXES_PAID_MESSAGES,
  ...SCHEDULE_OS_MESSAGES,
  ...SCHEDULE_EI_MESSAGES,
  ...SALARY_HP_MESSAGES,
  ...SCHEDULE_FOREIGN_MESSAGES,
  ...CAPITAL_GAINS_MESSAGES,
  ...LOSS_MESSAGES,
  ...CG_TABLE_MESSAGES,
  ...SCHEDULE_SI_MESSAGES,
  ...TTI_MESSAGES,
  ...AMTC_MESSAGES,
  'ScheduleVIA.UsrDeductUndChapVIA.PRANDtls.PRANNum': {
    v: ['Please delete pran details since 80CCD1 and 80CCD1B is zero.'],
  },
  ...SCHEDULE_VIA_MESSAGES,
  ...DEDUCTION_SCHEDULE_MESSAGES,
  ...DONATION_MESSAGES,
};
