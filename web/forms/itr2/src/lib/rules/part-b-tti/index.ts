// Rules of Part B-TTI's tax lines, bank accounts and foreign-assets question:
// every line computed; the rebate, the cess and relief 89 may be typed where
// the checks allow.
import { mergeAll, readers } from 'orvane-shared/lib/form-kit/check-kit';
import type { FormRuleContext, RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { answerRules } from './answers';
import { taxLineChecks, typedLines } from './checks';
import { COMPUTED } from './computations';
import { LIABILITY_COMPUTED } from './liability';
import { DEEMED_COMPUTED } from './deemed';
import { INTEREST_COMPUTED } from './interest';
import { interestRules } from './interest-rules';
import { SURCHARGE_COMPUTED } from './surcharge';

const never = () => false;

export function partBTTITaxRules(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const r = readers(ctx);
  const computed: Record<string, RuleOverrides> = Object.fromEntries(
    [...DEEMED_COMPUTED, ...COMPUTED, ...SURCHARGE_COMPUTED, ...INTEREST_COMPUTED, ...LIABILITY_COMPUTED].map((c) => [c.id, { Formula: () => c.formula(r, ctx.globals), isEditable: never }]),
  );
  for (const [id, editable] of Object.entries(typedLines(r))) computed[id].isEditable = editable;
  const interest = interestRules(ctx, r);
  for (const [id, o] of Object.entries(interest)) if (o.isEditable) computed[id].isEditable = o.isEditable;
  return mergeAll(computed, interest, taxLineChecks(ctx, r), answerRules(ctx, r));
}
