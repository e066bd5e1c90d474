// Registers the rules of the foreign income, relief, pass-through and
// disclosure schedules by part (Schedule EI registers on its own).
import { mergeAll } from 'orvane-shared/lib/form-kit/check-kit';
import type { PartRules } from './part-rules';
import { taxPaymentSplitRules } from './taxes-paid.rules';
import { assetOutIndiaFlagRules, scheduleALRules, scheduleFARules } from './schedule-fa-al/fa-al.rules';
import { scheduleFSIRules, scheduleTR1Rules } from './schedule-foreign/relief.rules';
import { schedule5A2014Rules } from './schedule-pass-through/schedule-5a.rules';
import { schedulePTIRules } from './schedule-pass-through/pti.rules';
import { scheduleSPIRules } from './schedule-pass-through/spi.rules';
import './schedule-pass-through/reads';

export const FOREIGN_PART_RULES = {
  ScheduleFSI: scheduleFSIRules,
  ScheduleTR1: scheduleTR1Rules,
  Schedule5A2014: schedule5A2014Rules,
  ScheduleSPI: scheduleSPIRules,
  SchedulePTI: schedulePTIRules,
  ScheduleFA: scheduleFARules,
  ScheduleAL: scheduleALRules,
} satisfies Record<string, PartRules>;

/** Part B-TTI's split of taxes paid, with the foreign-assets flag's check on Schedule FA. */
export const partBTTIWithForeignAssets: PartRules = (ctx) => mergeAll(taxPaymentSplitRules(ctx), assetOutIndiaFlagRules(ctx));
