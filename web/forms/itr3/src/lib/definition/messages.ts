// The fields' own message texts beyond the basic checks, by field id: basic
// texts by slot (`b`), rule messages numbered from 0 (`v`) and warnings (`w`).
// Each rule module adds the texts its checks give.
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';
import { PART_A_GEN_MESSAGES } from '../rules/part-a-gen.texts';
import { TAXES_PAID_MESSAGES } from '../rules/taxes-paid.texts';
import { CG_MESSAGES } from '../rules/capital-gains/texts';
import { SALARY_HP_MESSAGES } from '../rules/salary-hp.texts';
import { ACCOUNTS_MESSAGES } from '../rules/accounts/texts';
import { OTHER_SOURCES_MESSAGES } from '../rules/other-sources.texts';
import { EXEMPT_PASS_THROUGH_MESSAGES } from '../rules/exempt-pass-through.texts';
import { PL_MESSAGES } from '../rules/accounts/pl-texts';
import { PRESUMPTIVE_MESSAGES } from '../rules/accounts/presumptive-texts';
import { BUSINESS_MESSAGES } from '../rules/business/texts';
import { FOREIGN_MESSAGES } from '../rules/foreign.texts';
import { VIA_MESSAGES } from '../rules/chapter-via/texts';
import { DONATION_MESSAGES } from '../rules/donations/texts';
import { UNDERTAKING_MESSAGES } from '../rules/undertakings/texts';
import { SET_OFF_MESSAGES } from '../rules/set-off/texts';
import { TAX_SCHEDULE_MESSAGES } from '../rules/tax-schedules';
import { DEDUCTION_SCHEDULE_MESSAGES } from '../rules/deduction-schedules/texts';
import { TAX_LIABILITY_MESSAGES } from '../rules/tax-liability/texts';

export const ITR3_MESSAGES: Record<string, FieldMessagesSpec> = {
  ...PART_A_GEN_MESSAGES,
  ...TAXES_PAID_MESSAGES,
  ...CG_MESSAGES,
  ...SALARY_HP_MESSAGES,
  ...ACCOUNTS_MESSAGES,
  ...OTHER_SOURCES_MESSAGES,
  ...EXEMPT_PASS_THROUGH_MESSAGES,
  ...PL_MESSAGES,
  ...PRESUMPTIVE_MESSAGES,
  ...BUSINESS_MESSAGES,
  ...FOREIGN_MESSAGES,
  ...VIA_MESSAGES,
  ...DONATION_MESSAGES, ...UNDERTAKING_MESSAGES,
  ...SET_OFF_MESSAGES,
  ...TAX_SCHEDULE_MESSAGES,
  ...DEDUCTION_SCHEDULE_MESSAGES,
  ...TAX_LIABILITY_MESSAGES,
};
