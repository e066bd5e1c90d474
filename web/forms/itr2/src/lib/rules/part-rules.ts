// Each part's rule overrides, by part. A part without an entry keeps the
// defaults for all its fields: constant flags, no formula, the basic check
// of its table entry, no save check and no code condition.
import type { FormRuleContext, RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import type { PartName } from '../definition/itr2-definition';
import { partAGen1Rules } from './part-a-gen1.rules';
import { scheduleItRules, taxPaidRules, tcsRules, tds1Rules, tdsOtherRules } from './taxes-paid.rules';
import { TT, TDS2, TDS3 } from './taxes-paid.texts';
import { preparerRules, verificationRules } from './verification.rules';
import { scheduleOSRules } from './schedule-os';
import { scheduleEIRules } from './schedule-ei';
import { SALARY_HP_PART_RULES } from './salary-hp.rules';
import { FOREIGN_PART_RULES, partBTTIWithForeignAssets } from './foreign.rules';
import { scheduleCGRules } from './schedule-cg';
import { schedule112ARules, schedule115ADRules, scheduleVDARules } from './scrip-schedules';
import { scheduleBFLARules, scheduleCFLRules, scheduleCYLARules } from './schedule-losses';
import { scheduleCGTableRules } from './schedule-cg-tables';
import { partBTIRules } from './part-b-ti';
import { partBTTITaxRules } from './part-b-tti';
import { scheduleSIRules } from './schedule-si';
import { scheduleAMTCRules, scheduleAMTRules } from './schedule-amt';
import { scheduleVIARules } from './schedule-via';
import { DEDUCTION_SCHEDULE_RULES } from './deduction-schedules';
import { DONATION_SCHEDULE_RULES } from './donation-schedules';
import { mergeAll } from 'orvane-shared/lib/form-kit/check-kit';

export type PartRules = (ctx: FormRuleContext) => Record<string, RuleOverrides>;

export const PART_RULES: Partial<Record<PartName, PartRules>> = {
  PartA_GEN1: partAGen1Rules,
  ScheduleTDS1: tds1Rules,
  ScheduleTDS2: (ctx) =>
    tdsOtherRules(ctx, { table: TDS2, total: 'ScheduleTDS2.TotalTDSonOthThanSals', floor: true, smart: true, buyer: false,
      texts: { bfTds: TT.bfTds2, bfIncome: TT.bfIncome2, col9: TT.col9Tds2 } }),
  ScheduleTDS3: (ctx) =>
    tdsOtherRules(ctx, { table: TDS3, total: 'ScheduleTDS3.TotalTDS3OnOthThanSal', floor: false, smart: false, buyer: true,
      texts: { bfTds: TT.bfTds3, bfIncome: TT.bfIncome3, col9: TT.col9Tds3 } }),
  ScheduleTCS: tcsRules,
  ScheduleIT: scheduleItRules,
  // Only the advance and self-assessment split so far; the part's other rules come with its own module.
  PartB_TTI: (ctx) => mergeAll(partBTTIWithForeignAssets(ctx), partBTTITaxRules(ctx)),
  TaxPaid: taxPaidRules,
  Verification: verificationRules,
  TaxReturnPreparer: preparerRules,
  ScheduleOS: scheduleOSRules,
  ScheduleEI: scheduleEIRules,
  ...SALARY_HP_PART_RULES,
  ...FOREIGN_PART_RULES,
  ScheduleCGFor23: (ctx) => mergeAll(scheduleCGRules(ctx), scheduleCGTableRules(ctx)),
  Schedule112A: schedule112ARules,
  Schedule115AD: schedule115ADRules,
  ScheduleVDA: scheduleVDARules,
  ScheduleCYLA: scheduleCYLARules,
  ScheduleBFLA: scheduleBFLARules,
  ScheduleCFL: scheduleCFLRules,
  PartB_TI: partBTIRules,
  ScheduleSI: scheduleSIRules,
  ScheduleAMT: scheduleAMTRules,
  ScheduleAMTC: scheduleAMTCRules,
  ScheduleVIA: scheduleVIARules,
  ...DEDUCTION_SCHEDULE_RULES,
  ...DONATION_SCHEDULE_RULES,
};
