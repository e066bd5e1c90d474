// The rule map of Gross_Total_Income: section B1 and, as they come, the other
// heads; every other field keeps its basic check.
import type { RuleMap } from '../engine-api';
import { fieldIdsOf } from '../definition/itr4-definition';
import { buildRules, type FormRuleContext } from 'orvane-shared/lib/form-kit/rule-kit';
import { businessIncomeDefaults, businessIncomeOverrides, refreshGrossReceipts } from './business-income.rules';
import { grossTotalOverrides } from './gross-total.rules';
import { otherSourcesDefaults, otherSourcesOverrides } from './other-sources.rules';
import { housePropertyDefaults, housePropertyOverrides } from './house-property.rules';
import { salaryOverrides } from './salary.rules';
import { housePropertySerialOverrides, numberProperties } from './house-property-serials.rules';
import { prefillNoticeOverrides } from './prefill-notices.rules';

export function buildGrossTotalIncomeRules(ctx: FormRuleContext): RuleMap {
  const overrides = { ...businessIncomeOverrides(ctx), ...housePropertyOverrides(ctx), ...otherSourcesOverrides(ctx), ...salaryOverrides(ctx), ...housePropertySerialOverrides(ctx), ...grossTotalOverrides(ctx), ...prefillNoticeOverrides(ctx) };
  const defaults = [businessIncomeDefaults(ctx), housePropertyDefaults(ctx), otherSourcesDefaults(ctx)];
  return buildRules(ctx, fieldIdsOf('Gross_Total_Income'), overrides, (id) => Object.assign({}, ...defaults.map((d) => d(id))));
}

/** The section's start hooks: the prepared return takes E3 from its parts and numbers the properties. */
export function grossTotalIncomeStartHooks(ctx: FormRuleContext): Record<string, () => void> {
  return {
    Gross_Total_Income: () => {
      refreshGrossReceipts(ctx);
      numberProperties(ctx);
    },
  };
}
