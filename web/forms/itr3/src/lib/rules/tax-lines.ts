// The surcharge, interest and fee lines of Part B-TTI.
import { mergeAll } from 'orvane-shared/lib/form-kit/check-kit';
import type { FormRuleContext, RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { interestRules } from './interest';
import { surchargeRules } from './surcharge';

export const surchargeAndInterestRules = (ctx: FormRuleContext): Record<string, RuleOverrides> => mergeAll(surchargeRules(ctx), interestRules(ctx));
