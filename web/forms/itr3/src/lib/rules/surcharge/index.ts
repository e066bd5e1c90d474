// Rules of the surcharge lines of Part B-TTI: computed, never typed.
import { readers } from 'orvane-shared/lib/form-kit/check-kit';
import { declareReads } from 'orvane-shared/lib/form-kit/reads';
import type { FormRuleContext, RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { SURCHARGE_LINES } from './surcharge';

const never = () => false;

export function surchargeRules(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const r = readers(ctx);
  return Object.fromEntries(SURCHARGE_LINES.map((c) => [c.id, { Formula: () => c.formula(r), isEditable: never }]));
}

declareReads('ITR3', { formula: Object.fromEntries(SURCHARGE_LINES.map((c) => [c.id, c.reads])), checks: {} });
