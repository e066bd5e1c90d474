// ITR-2's verification and preparer: the shared rules with ITR-2's wording.
import type { FormRuleContext, RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import * as kit from 'orvane-shared/lib/form-kit/verification-rules';
import { TT } from './taxes-paid.texts';

export { verifierName } from 'orvane-shared/lib/form-kit/verification-rules';
export const verificationRules = (ctx: FormRuleContext): Record<string, RuleOverrides> => kit.verificationRules(ctx, TT);
export const preparerRules = kit.preparerRules;
