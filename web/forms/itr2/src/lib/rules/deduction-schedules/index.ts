// Rules of the deduction schedules 80C, 80D, 80DD, 80U, 80E, 80EE, 80EEA and 80EEB: thin
// adapters from their ids to the shared Chapter VI-A schedules.
import { mergeAll, readers, rulesOfKey } from 'orvane-shared/lib/form-kit/check-kit';
import type { FormRuleContext, RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { disabilityBlockRules } from 'orvane-shared/lib/schedules/deductions/disability-block';
import { factsOf } from '../schedule-via/ids';
import { SCHEDULE_OPEN, scheduleOpen } from './availability';
import { deductionScheduleChecks } from './checks';
import { COMPUTED, NOT_TYPED, sideClosed, tableOpen } from './computations';
import { h80, INSURANCE_TABLES, insurerRows, SIDES } from './ids';

const never = () => false;

export function deductionScheduleRules(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const r = readers(ctx);
  const out: Record<string, RuleOverrides> = {};
  for (const s of Object.keys(SCHEDULE_OPEN)) out[s] = { isAvailable: () => scheduleOpen(r, s), isEditable: () => scheduleOpen(r, s) };
  for (const c of COMPUTED) out[c.id] = { Formula: () => c.formula(r), ...(NOT_TYPED.has(c.id) ? { isEditable: never } : {}) };
  for (const t of INSURANCE_TABLES) {
    const open = () => tableOpen(r, t);
    out[h80(t.key)] = { isAvailable: open };
    out[insurerRows(t.key)] = { isEditable: open };
  }
  const other: Record<string, RuleOverrides> = {};
  for (const s of SIDES) for (const f of s.typed) other[h80(f)] = { isEditable: () => !sideClosed(r, s.flag, s.senior) };
  other[h80('ParentsSeniorCitizenFlag')] = { isEditable: () => !factsOf(r).huf, isMandatory: () => !factsOf(r).huf };
  // Form 10IA may be typed unless the type of disability is "2".
  const disability = disabilityBlockRules(r, { has: (id) => ctx.fields.has(id), form10IAEditable: (_s, type) => type !== '2' });
  return mergeAll(out, other, disability, deductionScheduleChecks(ctx, r));
}

/** The rules above split by schedule, for the part table. */
export const DEDUCTION_SCHEDULE_RULES = Object.fromEntries(
  Object.keys(SCHEDULE_OPEN).map((s) => [s, (ctx: FormRuleContext) => rulesOfKey(s, deductionScheduleRules(ctx))]),
) as Record<'Schedule80C' | 'Schedule80D' | 'Schedule80DD' | 'Schedule80U' | 'Schedule80E' | 'Schedule80EE' | 'Schedule80EEA' | 'Schedule80EEB', (ctx: FormRuleContext) => Record<string, RuleOverrides>>;
