// Rules of Schedules CYLA, BFLA and CFL: thin adapters from their field ids
// to the shared set-off arithmetic.
import type { FieldElement } from 'orvane-shared/lib/engine/types';
import { mergeAll, readers } from 'orvane-shared/lib/form-kit/check-kit';
import type { FormRuleContext, RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { lossChecks } from './checks';
import { computedCells } from './computations';
import { BFLA_TYPED, CYLA_TYPED, cflSummary, KINDS } from './ids';
import { bflaEditing, currentLossTyped, cylaEditing } from './view';

const never = () => false;

function lossRules(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const r = readers(ctx);
  const computed: Record<string, RuleOverrides> = {};
  for (const c of computedCells((flag) => ctx.globals.set(flag, true))) computed[c.id] = { Formula: (e: FieldElement) => c.formula(r, e), isEditable: never };
  for (const id of CYLA_TYPED) computed[id].isEditable = () => cylaEditing(r);
  for (const id of BFLA_TYPED) computed[id].isEditable = () => bflaEditing(r);
  for (const k of KINDS) computed[cflSummary('CurrentAYloss', k)].isEditable = () => currentLossTyped(r);
  return mergeAll(computed, lossChecks(ctx, r));
}

const only = (prefix: string) => (ctx: FormRuleContext) =>
  Object.fromEntries(Object.entries(lossRules(ctx)).filter(([id]) => id.startsWith(`${prefix}.`)));

export const scheduleCYLARules = only('ScheduleCYLA');
export const scheduleBFLARules = only('ScheduleBFLA');
export const scheduleCFLRules = only('ScheduleCFL');
