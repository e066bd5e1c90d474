// Registers the salary, stock-option and house-property rules by part.
import type { PartRules } from './part-rules';
import { scheduleEsopRules } from './schedule-esop.rules';
import { scheduleHpRules } from './schedule-hp.rules';
import { scheduleSRules } from './schedule-s.rules';

export const SALARY_HP_PART_RULES = {
  ScheduleS: scheduleSRules,
  ScheduleESOP: scheduleEsopRules,
  ScheduleHP: scheduleHpRules,
} satisfies Record<string, PartRules>;
