// Rules of Schedules AMT and AMTC: every AMT line computed; in the old regime
// the credit of earlier years is entered by year, each year in one row only.
import { mergeAll, readers } from 'orvane-shared/lib/form-kit/check-kit';
import { uniqueChoices } from 'orvane-shared/lib/form-kit/unique-choices';
import type { FormRuleContext, RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { AMTC_RULES, SCHEDULE_AMT } from './computations';
import { AMT } from './ids';
import { regimeOrDefault } from 'orvane-shared/lib/return-facts/regime';
import { REGIME } from '../regime';

export function scheduleAMTRules(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const r = readers(ctx);
  // ITR-2 has no tile to grey: the schedule itself is not available in the new regime.
  return mergeAll(SCHEDULE_AMT.rules(ctx), { [AMT.schedule]: { isAvailable: () => regimeOrDefault(REGIME, r) === 'old' } });
}

export function scheduleAMTCRules(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const year = AMTC_RULES.cell.year;
  const years = [...(ctx.fields.get(year)?.Enum.keys() ?? [])].map(String);
  // ITR-2's rows are chosen by year, each year once.
  return mergeAll(AMTC_RULES.rules(ctx), { [year]: { EnumCondition: (e) => uniqueChoices(ctx, e.name, years) } });
}
