// Rules of Part B-TI: every line computed, none typed.
import { readers } from '../../../../../../shared/src/lib/form-kit/check-kit';
import type { FormRuleContext, RuleOverrides } from '../../../../../../shared/src/lib/form-kit/rule-kit';
import { COMPUTED } from './computations';

const never = () => false;

export function partBTIRules(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const r = readers(ctx);
  return Object.fromEntries(COMPUTED.map((c) => [c.id, { Formula: () => c.formula(r), isEditable: never }]));
}
