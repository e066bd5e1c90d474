// Rules of the donation schedules 80G, 80GGA and 80GGC: thin adapters from their ids to
// the shared donation arithmetic; all three exist only in the old regime.
import { mergeAll, readers, rulesOfKey } from 'orvane-shared/lib/form-kit/check-kit';
import type { FormRuleContext, RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { rowAddressRules } from 'orvane-shared/lib/form-kit/row-address-rules';
import { DONEE_ADDRESSES } from './addresses';
import { factsOf } from '../schedule-via/ids';
import { donationChecks } from './checks';
import { COMPUTED } from './computations';
import { DONATION_SCHEDULES } from './ids';

const never = () => false;
const TYPED_BY_RULE = /\.(TransactionRefNum|IFSCCode)$/;

export function donationRules(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const r = readers(ctx);
  const old = () => factsOf(r).old;
  const out: Record<string, RuleOverrides> = {};
  for (const s of DONATION_SCHEDULES) out[s] = { isAvailable: old, isEditable: old };
  for (const c of COMPUTED) out[c.id] = { Formula: (e) => c.formula(r, e), ...(TYPED_BY_RULE.test(c.id) ? {} : { isEditable: never }) };
  return mergeAll(out, ...DONEE_ADDRESSES.map((a) => rowAddressRules(ctx, a)), donationChecks(ctx, r));
}

export const DONATION_SCHEDULE_RULES = Object.fromEntries(
  DONATION_SCHEDULES.map((s) => [s, (ctx: FormRuleContext) => rulesOfKey(s, donationRules(ctx))]),
) as Record<(typeof DONATION_SCHEDULES)[number], (ctx: FormRuleContext) => Record<string, RuleOverrides>>;
