// Rules of Schedule 5A: the shared rules over ITR-2's three heads, the
// schedule shown and mandatory only for a spouse under the Portuguese Civil Code.
import { mergeAll, readers } from 'orvane-shared/lib/form-kit/check-kit';
import type { FormRuleContext, RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { schedule5ARules } from 'orvane-shared/lib/tax-lines/schedule-5a';
import { PORTUGUESE_CC, S5A, SCHEDULE_5A_HEADS } from './ids';

export function schedule5A2014Rules(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const r = readers(ctx);
  const shown = () => r.s(PORTUGUESE_CC) === 'Y';
  // Checked before the basic range, so that a negative TDS gets this schedule's own text.
  return mergeAll(schedule5ARules(ctx, { heads: SCHEDULE_5A_HEADS, checkFirst: true }), { [S5A]: { isAvailable: shown, isMandatory: shown } });
}
