// Schedules SI, AMT, AMTC, 5A and ESOP: their rules by key and their messages.
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';
import type { FormRuleContext, RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import type { ScheduleKey } from '../../definition/itr3-definition';
import { AMT_MESSAGES, scheduleAMTCRules, scheduleAMTRules } from './amt';
import { S5A_MESSAGES, schedule5ARules } from './schedule-5a';
import { scheduleSIRules, SI_MESSAGES } from './si';
import { ESOP_MESSAGES, esopRules } from './esop';

export const TAX_SCHEDULE_KEY_RULES: Partial<Record<ScheduleKey, (ctx: FormRuleContext) => Record<string, RuleOverrides>>> = {
  ScheduleAMT: scheduleAMTRules,
  ScheduleAMTC: scheduleAMTCRules,
  Schedule5A2014: schedule5ARules,
  ScheduleSI: scheduleSIRules,
  ScheduleESOP: esopRules,
};

export const TAX_SCHEDULE_MESSAGES: Record<string, FieldMessagesSpec> = {
  ...AMT_MESSAGES,
  ...S5A_MESSAGES,
  ...SI_MESSAGES,
  ...ESOP_MESSAGES,
};
