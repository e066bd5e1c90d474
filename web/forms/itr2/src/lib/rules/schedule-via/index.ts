// Rules of Schedule VI-A: claims from the deduction schedules or typed, every allowed
// amount over the shared Chapter VI-A arithmetic, the sections shown by the taxpayer's
// facts, the remembered claims and the page's checks.
import { isTaxedInOld } from 'orvane-shared/lib/return-facts/regime';
import { REGIME } from '../regime';
import { mergeAll, readers } from 'orvane-shared/lib/form-kit/check-kit';
import type { FormRuleContext, RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { NEW_REGIME_SECTIONS, sectionOpen } from './availability';
import { viaChecks } from './checks';
import { allowedAmountsOf, claimedTotal, donationFeedOf, type DonationFeed, scheduleClaim, SCHEDULE_CLAIMS, viaTotals } from './computations';
import { allowedId, allowedOf, claimedId, claimedOf, factsOf, groupId, PRAN, PRAN_NUM, SECTIONS, TOTAL, TYPED, type ViaSection } from './ids';
import { rememberedRules } from './remembered';

const never = () => false;

export function scheduleVIARules(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const r = readers(ctx);
  const allowedAmounts = allowedAmountsOf();
  // Each allowed amount reads only the donations that feed it (80GG's share reads them all).
  const byFeed = new Map<DonationFeed, typeof allowedAmounts>();
  const amountsFor = (s: ViaSection) => {
    const fed = donationFeedOf(s);
    if (!byFeed.has(fed)) byFeed.set(fed, fed === 'all' ? allowedAmounts : allowedAmountsOf(fed));
    return byFeed.get(fed)!(r);
  };
  const open = (s: ViaSection) => sectionOpen(s, factsOf(r), (x) => r.n(allowedOf(x)));
  const out: Record<string, RuleOverrides> = {};
  for (const { section: s, group } of SECTIONS) {
    const shown = () => open(s);
    out[groupId(group)] = { isAvailable: shown };
    out[allowedOf(s)] = { isEditable: never, Formula: () => amountsFor(s)[s] };
    if (SCHEDULE_CLAIMS[s]) {
      out[claimedOf(s)] = { isEditable: never, Formula: () => scheduleClaim(r, s) };
    } else if (TYPED.includes(s) && !NEW_REGIME_SECTIONS.includes(s)) {
      // The new regime allows none of these: its claim is 0 (the remembered ones keep theirs aside).
      out[claimedOf(s)] = { isEditable: shown, Formula: () => (isTaxedInOld(REGIME, r) ? undefined : 0) };
    }
    // A typed claim is the filer's, set aside or not: an imported one selects the schedule.
    if (TYPED.includes(s)) out[claimedOf(s)] = { ...out[claimedOf(s)], typed: true };
  }
  out[claimedId(TOTAL)] = { isEditable: never, Formula: () => claimedTotal(r) };
  out[allowedId(TOTAL)] = { isEditable: never, Formula: () => viaTotals(r, allowedAmounts(r)).allowed };
  const pranOpen = () => r.n(claimedOf('80CCD1')) > 0 || r.n(claimedOf('80CCD1B')) > 0;
  out[PRAN] = { isAvailable: pranOpen, isEditable: pranOpen };
  out[PRAN_NUM] = { isEditable: pranOpen, Formula: () => (pranOpen() ? undefined : '') };
  return mergeAll(out, rememberedRules(ctx, r), viaChecks(ctx, r));
}
