// Rules of the donation schedules 80G, 80GGA, 80GGC and RA: thin adapters from their ids to
// the shared donation arithmetic, each schedule open by the taxpayer's regime.
import { mergeAll, readers, rulesOfKey } from 'orvane-shared/lib/form-kit/check-kit';
import type { FormRuleContext, RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { rowAddressRules } from 'orvane-shared/lib/form-kit/row-address-rules';
import { factsOf, firmShareOnlyPartner, type Reader } from '../chapter-via/ids';
import { DONEE_ADDRESSES } from './addresses';
import { donationChecks } from './checks';
import { COMPUTED } from './computations';
import { G80, GGA, GGC, RA } from './ids';
import './reads';

const never = () => false;
const TYPED_BY_RULE = /\.(TransactionRefNum|IFSCCode)$/;

const OPEN: Record<string, (r: Reader) => boolean> = {
  [G80]: (r) => !factsOf(r).newRegime,
  [GGA]: firmShareOnlyPartner,
  [GGC]: (r) => !factsOf(r).newRegime,
  [RA]: (r) => factsOf(r).oldChosen,
};

export function donationRules(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const r = readers(ctx);
  const out: Record<string, RuleOverrides> = {};
  // The tiles' rules make each schedule available on the same conditions.
  for (const [s, open] of Object.entries(OPEN)) out[s] = { isEditable: () => open(r) };
  for (const c of COMPUTED) out[c.id] = { Formula: (e) => c.formula(r, e), ...(TYPED_BY_RULE.test(c.id) ? {} : { isEditable: never }) };
  return mergeAll(out, ...DONEE_ADDRESSES.map((a) => rowAddressRules(ctx, a)), donationChecks(ctx, r));
}

export const DONATION_KEY_RULES = Object.fromEntries(
  [G80, GGA, GGC, RA].map((s) => [s, (ctx: FormRuleContext) => rulesOfKey(s, donationRules(ctx))]),
) as Record<'Schedule80G' | 'Schedule80GGA' | 'Schedule80GGC' | 'Schedule80RA', (ctx: FormRuleContext) => Record<string, RuleOverrides>>;

export { DONATION_MESSAGES, DONATION_NOTES } from './texts';
