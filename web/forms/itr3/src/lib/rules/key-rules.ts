// Each schedule key's rule overrides. A key without an entry keeps the
// defaults for all its fields: constant flags, no formula, the basic check of
// its table entry, no save check and no code condition.
import type { FormRuleContext, RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import type { ScheduleKey } from '../definition/itr3-definition';
import { mergeAll, rulesOfKey } from 'orvane-shared/lib/form-kit/check-kit';
import { auditRules, partAGenRules } from './part-a-gen.rules';
import { capitalGainsRules, schedule112ARules, schedule115ADRules, scheduleVDARules } from './capital-gains';
import { scheduleItRules, taxPaidRules, tcsRules, tds1Rules, tds2Rules, tds3Rules, tpsaRules } from './taxes-paid.rules';
import { preparerRules, verificationRules } from './verification.rules';
import { housePropertyRules, salaryRules } from './salary-hp.rules';
import * as accounts from './accounts/accounts-rules';
import { otherSourcesRules } from './other-sources.rules';
import { exemptIncomeRules, passThroughRules } from './exempt-pass-through.rules';
import { partaPlRules } from './accounts';
import { BUSINESS_KEY_RULES } from './business';
import { FOREIGN_KEY_RULES } from './foreign.rules';
import { scheduleVIARules } from './chapter-via';
import { scheduleBFLARules, scheduleCFLRules, scheduleCYLARules } from './set-off';
import { DONATION_KEY_RULES } from './donations';
import { UNDERTAKING_KEY_RULES } from './undertakings';
import { surchargeAndInterestRules } from './tax-lines';
import { TAX_SCHEDULE_KEY_RULES } from './tax-schedules';
import { DEDUCTION_SCHEDULE_KEY_RULES } from './deduction-schedules';
import { partBTIRules } from './total-income';
import { partBTTIRules } from './tax-liability';

export type KeyRules = (ctx: FormRuleContext) => Record<string, RuleOverrides>;

export const KEY_RULES: Partial<Record<ScheduleKey, KeyRules>> = {
  PartA_GEN: (ctx) => rulesOfKey('PartA_GEN', partAGenRules(ctx)),
  PartA_GEN1: (ctx) => rulesOfKey('PartA_GEN1', partAGenRules(ctx)),
  PartA_GEN2: auditRules,
  TaxPaid: taxPaidRules,
  ScheduleTDS1: tds1Rules,
  ScheduleTDS2: tds2Rules,
  ScheduleTDS3: tds3Rules,
  ScheduleTCS: tcsRules,
  ScheduleIT: scheduleItRules,
  ScheduleTPSA: tpsaRules,
  Verification: verificationRules,
  TaxReturnPreparer: preparerRules,
  ScheduleCGFor23: capitalGainsRules,
  Schedule112A: schedule112ARules,
  Schedule115AD: schedule115ADRules,
  ScheduleVDA: scheduleVDARules,
  ScheduleS: salaryRules,
  ScheduleHP: housePropertyRules,
  PARTA_BS: accounts.balanceSheetRules,
  ManufacturingAccount: accounts.manufacturingRules,
  TradingAccount: accounts.tradingRules,
  PARTA_OI: accounts.otherInformationRules,
  PARTA_QD: accounts.quantitativeDetailRules,
  ScheduleICDS: accounts.icdsRules,
  ScheduleGST: accounts.scheduleGstRules,
  ScheduleOS: otherSourcesRules,
  ScheduleEI: exemptIncomeRules,
  SchedulePTI: passThroughRules,
  PARTA_PL: partaPlRules,
  ScheduleVIA: scheduleVIARules,
  ...DONATION_KEY_RULES, ...UNDERTAKING_KEY_RULES,
  ...BUSINESS_KEY_RULES,
  ...FOREIGN_KEY_RULES,
  ...DEDUCTION_SCHEDULE_KEY_RULES,
  ...{ PartB_TI: partBTIRules },
  ...{ ScheduleCYLA: scheduleCYLARules, ScheduleBFLA: scheduleBFLARules, ScheduleCFL: scheduleCFLRules },
  PartB_TTI: (ctx) => mergeAll(partBTTIRules(ctx), surchargeAndInterestRules(ctx)),
  ...TAX_SCHEDULE_KEY_RULES,
};

