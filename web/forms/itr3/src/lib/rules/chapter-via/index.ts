// Rules of ITR-3's Schedule VI-A: claims from the deduction schedules or typed, the
// allowed column over the shared Chapter VI-A arithmetic, the groups open by the
// taxpayer's facts, the two working values and the page's checks.
import { mergeAll, readers } from 'orvane-shared/lib/form-kit/check-kit';
import { num, str, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { messagesOf } from 'orvane-shared/lib/form-kit/check-kit';
import { CLAIM_OPEN, GROUP_EDITABLE, GROUP_SHOWN } from './availability';
import { viaChecks } from './checks';
import { allowedAmountsOf, allowedTotals, cchOpen, claimedTotals, scheduleClaim, SCHEDULE_CLAIMS, section80U } from './computations';
import {
  allowedId, allowedOf, claimedId, claimedOf, factsOf, firmShareOnlyPartner, groupId, PENSION_80CCC, PRAN, PRAN_GROUP, PRAN_NUM, SECTIONS, TOTALS, WORKING,
  type ViaSection,
} from './ids';
import { VIA_TEXTS } from './texts';
import { setAsideClaim } from 'orvane-shared/lib/schedules/deductions/set-aside';
import { keepWithDraft } from 'orvane-shared/lib/engine/kept-values';
import './reads';

const never = () => false;
/** Copied into the allowed column as claimed. */
const SAME_IN_BOTH: readonly ViaSection[] = ['80G', '80IA', '80IB', '80IE'];

export function scheduleVIARules(ctx: FormRuleContext): Record<string, RuleOverrides> {
  keepWithDraft(Object.values(WORKING));
  const r = readers(ctx);
  const m = messagesOf(ctx);
  const allowedAmounts = allowedAmountsOf();
  const f = () => factsOf(r);
  const out: Record<string, RuleOverrides> = {};
  for (const { section: s, group } of SECTIONS) {
    const editable = GROUP_EDITABLE[s];
    const shown = GROUP_SHOWN[s];
    out[groupId(group)] = { ...(editable && { isEditable: () => editable(f()) }), ...(shown && { isAvailable: () => shown(f()) }) };
    out[allowedOf(s)] = { isEditable: never, Formula: () => allowedAmounts(r, s)[s] };
    if (SCHEDULE_CLAIMS[s]) out[claimedOf(s)] = { isEditable: never, Formula: () => scheduleClaim(r, s) };
    // A typed claim its condition closes is set aside and comes back when it opens again.
    else if (s !== '80JJAA' && CLAIM_OPEN[s]) out[claimedOf(s)] = setAsideClaim(ctx, claimedOf(s), `ScheduleVIA_aside_${s}`, () => CLAIM_OPEN[s]!(f()));
  }
  for (const s of SAME_IN_BOTH) out[allowedOf(s)] = { isEditable: never, Formula: () => scheduleClaim(r, s) };
  out[claimedOf('80U')] = { isEditable: never, Formula: () => section80U(r) };
  out[allowedOf('80U')] = { isEditable: never, Formula: () => section80U(r) };
  // The typed claims taken from a working value: unset (a resumed draft, an imported return) keeps the stored amount.
  const fromWorking = (key: string, stands: () => boolean): RuleOverrides => ({
    Formula: () => {
      if (!stands()) return 0;
      return ctx.globals.has(key) ? num(ctx.globals.get(key)) : undefined;
    },
    saveValidation: (e) => {
      ctx.globals.set(key, num(e.value));
      return '';
    },
  });
  out[claimedOf('80CCD1')] = { ...fromWorking(WORKING.ccd1, () => f().oldChosen), isEditable: () => f().oldChosen };
  out[claimedOf('80TTB')] = fromWorking(WORKING.ttb, () => !f().newRegime);
  out[claimedOf('80CCH')] = { isEditable: () => cchOpen(r), Formula: () => (cchOpen(r) ? undefined : 0) };
  out[groupId('Gr189')] = { isEditable: () => cchOpen(r) };
  // A typed claim is the filer's, set aside or not: an imported one selects the schedule.
  for (const { section: s } of SECTIONS) if (!SCHEDULE_CLAIMS[s] && s !== '80U') out[claimedOf(s)] = { ...out[claimedOf(s)], typed: true };
  // 80GGA's group: a partner whose only business income is the firm's share.
  const ggaOpen = () => firmShareOnlyPartner(r);
  out[groupId('Gr95')] = { isAvailable: ggaOpen, isEditable: ggaOpen };
  const inTime = () => !f().belated;
  out[groupId('Gr109')] = { isAvailable: inTime, isEditable: inTime };
  out[groupId('Gr5')] = { isMandatory: () => true };
  out[groupId('Gr167')] = { isMandatory: () => true };
  out[PENSION_80CCC] = { isAvailable: () => !f().huf && !f().newRegime };
  for (const k of ['B', 'C', 'D', 'all'] as const) {
    out[claimedId(TOTALS[k])] = { isEditable: never, Formula: () => claimedTotals(r)[k] };
    out[allowedId(TOTALS[k])] = { isEditable: never, Formula: () => allowedTotals(r, allowedAmounts(r))[k] };
  }
  // PRAN: asked for while 80CCD(1) or 80CCD(1B) is claimed; emptied when neither is.
  const pranOpen = () => r.n(claimedOf('80CCD1')) > 0 || r.n(claimedOf('80CCD1B')) > 0;
  const pranMissing = () => pranOpen() && str(ctx.getData(`${PRAN}.0.PRANNum`)) === '';
  out[PRAN] = { isAvailable: pranOpen, isEditable: pranOpen, isMandatory: pranMissing };
  out[PRAN_GROUP] = { isAvailable: pranOpen, isEditable: pranOpen, isMandatory: pranMissing };
  out[PRAN_NUM] = {
    isAvailable: pranOpen,
    isEditable: pranOpen,
    isMandatory: pranOpen,
    Formula: () => (pranOpen() ? undefined : ''),
    saveValidation: (e) => (str(e.value) === '' && pranOpen() ? m.saveError(PRAN_NUM, VIA_TEXTS.pranRequired) : ''),
  };
  return mergeAll(out, viaChecks(ctx, r));
}
