// Rules of ITR-3's Part B-TTI: every amount computed and read-only but the
// typed lines of checks.ts; surcharge, interest and fees come from their own
// rule modules, merged in by the key's entry.
import { mergeAll, readers } from 'orvane-shared/lib/form-kit/check-kit';
import type { FormRuleContext, RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { answerRules } from './answers';
import { typedLineRules } from './checks';
import { LIABILITY_LINES } from './liability';
import { PAID_LINES } from './paid';
import { TAX_LINES } from './tax';
import './reads';

const never = () => false;
export const TTI_LINES = [...TAX_LINES, ...LIABILITY_LINES, ...PAID_LINES];

export function partBTTIRules(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const r = readers(ctx);
  const computed: Record<string, RuleOverrides> = Object.fromEntries(TTI_LINES.map((l) => [l.id, { Formula: () => l.value(r, ctx.globals), isEditable: never }]));
  const typed = typedLineRules(ctx, r);
  for (const [id, o] of Object.entries(typed)) if (o.isEditable) computed[id].isEditable = o.isEditable;
  return mergeAll(computed, typed, answerRules(ctx, r));
}
