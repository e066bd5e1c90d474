// The rule map of Disclosure_Exempt_Income: the exempt-income rows now, the
// financial particulars as they come; every other field keeps its basic check.
import type { RuleMap } from '../engine-api';
import { fieldIdsOf } from '../definition/itr4-definition';
import { buildRules, type FormRuleContext } from 'orvane-shared/lib/form-kit/rule-kit';
import { exemptIncomeOverrides } from './exempt-income.rules';
import { financialParticularsOverrides } from './financial-particulars.rules';

export function buildDisclosureExemptIncomeRules(ctx: FormRuleContext): RuleMap {
  return buildRules(ctx, fieldIdsOf('Disclosure_Exempt_Income'), { ...exemptIncomeOverrides(ctx), ...financialParticularsOverrides(ctx) });
}
