// Rules of Schedule SI: the shared rules over ITR-2's adapter, and when the
// schedule is mandatory.
import { readers, type Readers } from 'orvane-shared/lib/form-kit/check-kit';
import type { FormRuleContext, RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { rowNum } from 'orvane-shared/lib/form-kit/values';
import { SI_RULES } from './adapter';
import { FIRST_PROPERTY, MANDATORY_WHEN_POSITIVE, SI } from './ids';

/** Whether the return has income the schedule must show. */
export function siRequired(r: Readers): boolean {
  const firstProperty = rowNum(r.rows(FIRST_PROPERTY.table)[0] ?? {}, FIRST_PROPERTY.cell);
  return firstProperty > 0 || MANDATORY_WHEN_POSITIVE.some((id) => r.n(id) > 0);
}

export function scheduleSIRules(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const r = readers(ctx);
  return { ...SI_RULES.rules(ctx), [SI]: { isMandatory: () => siRequired(r) } };
}
