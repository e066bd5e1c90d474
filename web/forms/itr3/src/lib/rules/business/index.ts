// The business schedules' rules by schedule key: depreciation (DPM, DOA, DEP,
// DCG), ESR, UD, 10AA, IF and Schedule BP. SPI has only its table's checks.
import type { FormRuleContext, RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { rulesOfKey } from 'orvane-shared/lib/form-kit/check-kit';
import { depreciationRules } from '../depreciation';
import { bpRules } from './bp-rules';
import { esrRules } from './esr';
import { firmRules, sezRules } from './sez-firms';
import { udRules } from './ud';

type KeyRules = (ctx: FormRuleContext) => Record<string, RuleOverrides>;
const ofKey = (key: string, all: KeyRules): KeyRules => (ctx) => rulesOfKey(key, all(ctx));

export const BUSINESS_KEY_RULES = {
  ScheduleDPM: ofKey('ScheduleDPM', depreciationRules),
  ScheduleDOA: ofKey('ScheduleDOA', depreciationRules),
  ScheduleDEP: ofKey('ScheduleDEP', depreciationRules),
  ScheduleDCG: ofKey('ScheduleDCG', depreciationRules),
  ScheduleESR: esrRules,
  ITR3ScheduleUD: udRules,
  Schedule10AA: sezRules,
  ScheduleIF: firmRules,
  ITR3ScheduleBP: bpRules,
} satisfies Record<string, KeyRules>;
