// Rules of Schedule CG's lower tables (C to F): thin adapters from their field
// ids to the shared rate-class and set-off arithmetic.
import type { FieldElement } from 'orvane-shared/lib/engine/types';
import { mergeAll, readers } from 'orvane-shared/lib/form-kit/check-kit';
import type { FormRuleContext, RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { cgTableChecks } from './checks';
import { TABLE_COMPUTED, TABLE_E_TYPED } from './computations';
import { tableEEditing } from './view';

const never = () => false;

export function scheduleCGTableRules(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const r = readers(ctx);
  const computed: Record<string, RuleOverrides> = {};
  for (const c of TABLE_COMPUTED) computed[c.id] = { Formula: (e: FieldElement) => c.formula(r, e), isEditable: never };
  for (const id of TABLE_E_TYPED) computed[id].isEditable = () => tableEEditing(r);
  return mergeAll(computed, cgTableChecks(ctx, r));
}
