// ITR-3's business accounts: the rules of each schedule key.
import { mergeAll } from '../../../../../../shared/src/lib/form-kit/check-kit';
import type { FormRuleContext, RuleOverrides } from '../../../../../../shared/src/lib/form-kit/rule-kit';
import { plAccountRules } from './pl.rules';
import { presumptiveRules } from './presumptive.rules';

/** Part A - P & L: the account (items 13 to 60, 65, 66) and items 61 to 64. */
export const partaPlRules = (ctx: FormRuleContext): Record<string, RuleOverrides> => mergeAll(plAccountRules(ctx), presumptiveRules(ctx));
