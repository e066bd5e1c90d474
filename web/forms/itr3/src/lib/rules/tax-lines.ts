// The surcharge, interest and fee lines of Part B-TTI.
import { mergeAll } from '../../../../../shared/src/lib/form-kit/check-kit';
import type { FormRuleContext, RuleOverrides } from '../../../../../shared/src/lib/form-kit/rule-kit';
import { interestRules } from './interest';
import { surchargeRules } from './surcharge';

export const surchargeAndInterestRules = (ctx: FormRuleContext): Record<string, RuleOverrides> => mergeAll(surchargeRules(ctx), interestRules(ctx));
