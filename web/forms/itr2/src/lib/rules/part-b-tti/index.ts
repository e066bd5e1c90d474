// Rules of the tax lines of Part B-TTI: computed, none typed yet.
import { readers } from '../../../../../../shared/src/lib/form-kit/check-kit';
import type { FormRuleContext, RuleOverrides } from '../../../../../../shared/src/lib/form-kit/rule-kit';
import { COMPUTED } from './computations';

const never = () => false;

export function partBTTITaxRules(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const r = readers(ctx);
  return Object.fromEntries(COMPUTED.map((c) => [c.id, { Formula: () => c.formula(r), isEditable: never }]));
}
