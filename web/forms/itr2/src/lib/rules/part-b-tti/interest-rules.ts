// Typing over line 13: the shared interest rules, with 13da not mandatory.
import type { FormRuleContext, RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import type { Reader } from './computations';
import { INTEREST as I, interestLineRules } from './interest';

export function interestRules(ctx: FormRuleContext, r: Reader): Record<string, RuleOverrides> {
  const out = interestLineRules(ctx, r);
  // The revised-return fee may be left empty in this form.
  out[I.f234I].isMandatory = () => false;
  return out;
}
