// Section 80G: the donee rows (category, cash or other mode, eligible amount),
// the donee-PAN and bank-code checks, the category totals with the qualifying
// limit, and the section's claimed and eligible amounts over the shared
// donation arithmetic with ITR-4's record.
import { FORMULA_DELETE, type FieldElement, type RuleVerdict } from 'orvane-shared/lib/engine/types';
import { getError } from 'orvane-shared/lib/engine/messages';
import { readers, rowIndex, rowPrefix } from 'orvane-shared/lib/form-kit/check-kit';
import { rowAddressRules } from 'orvane-shared/lib/form-kit/row-address-rules';
import { err, num, stored, str, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { donations80G, eligible80GRow, otherDeductionsForLimit, type Donation80GRow, type DonationParams } from 'orvane-shared/lib/schedules/donations/donations';
import { DONATIONS_2026_27 } from 'orvane-shared/lib/schedules/year-2026-27';
import { cashTwiceForPan, EXEMPT_DONEE_PAN, firstOtherRowWithPan, type DoneeRow } from 'orvane-shared/lib/schedules/donations/checks';
import { isTaxedInNew } from 'orvane-shared/lib/return-facts/regime';
import { REGIME } from './regime';
import { GTI } from './gross-total.ids';
import { ID } from './personal-information.ids';
import { ITEMS, itemOf } from './deductions.ids';
import { CATEGORIES, cardCopy, categoryTotal, DONEE_ADDRESS, G80, VERIFIER_PAN } from './donations-80g.ids';

/**
 * ITR-4's record for the shared donation arithmetic: halves rounded half up; the
 * qualifying limit reduced by every other eligible amount (80CCH and 80GGC with
 * them) and the claimed rent up to 60,000; only 80GGC's schedule total capped.
 */
export const ITR4_DONATIONS: DonationParams = {
  ...DONATIONS_2026_27,
  roundHalves: true,
  limitSections: ['80C', '80CCC', '80CCH', '80CCD1', '80CCD1B', '80CCD2', '80D', '80DD', '80DDB', '80E', '80EE', '80EEA', '80EEB',
    '80GGC', '80TTA', '80TTB', '80U'],
  ggcTotalCapped: true,
};

type Row = Record<string, unknown> & { GrpAmt?: Record<string, unknown> };
const classOf = (type: string) => CATEGORIES.find((c) => c.code === type)?.cls ?? '';

export function donations80GOverrides(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const rows = (): Row[] => {
    const v = ctx.getData(G80.rows);
    return Array.isArray(v) ? (v as Row[]) : [];
  };
  const gti = () => Math.max(0, num(ctx.getData(GTI.total)));
  const cellOf = (e: { id: string; name: string }, rel: string) => {
    const row = rowPrefix(e.id || e.name, G80.rows);
    return row ? ctx.getData(`${row}.${rel}`) : undefined;
  };
  const cash = (e: FieldElement) => num(cellOf(e, 'GrpAmt.DonationAmtCash'));
  const other = (e: FieldElement) => num(cellOf(e, 'GrpAmt.DonationAmtOtherMode'));
  const type = (e: FieldElement) => str(cellOf(e, 'DonationType_Dummy1'));
  const donees = (): DoneeRow[] =>
    rows().map((r) => ({ class: str(r['DonationType_Dummy1']), pan: str(r['DoneePAN']), arn: str(r['ArnNbr']), cash: num(r.GrpAmt?.['DonationAmtCash']) }));
  const counted = (): Donation80GRow[] =>
    rows().map((r) => ({ class: classOf(str(r['DonationType_Dummy1'])), cash: num(r.GrpAmt?.['DonationAmtCash']), other: num(r.GrpAmt?.['DonationAmtOtherMode']) }));
  const sumOf = (code: string, rel: 'DonationAmtCash' | 'DonationAmtOtherMode' | 'DonationAmt') =>
    rows().filter((r) => str(r['DonationType_Dummy1']) === code).reduce((s, r) => s + num(r.GrpAmt?.[rel]), 0);

  /** The eligible category totals: the qualifying limit reads the other eligible amounts and the claimed rent. */
  const eligibleTotals = () => {
    const allowed: Record<string, number> = {};
    // Only the sections the limit counts are read: 80G's own amount and 80GG's (which reads 80G) are not.
    for (const i of ITEMS) if (ITR4_DONATIONS.limitSections.includes(i.section)) allowed[i.section] = num(ctx.getData(i.eligible));
    const others = otherDeductionsForLimit(allowed, num(ctx.getData(itemOf('80GG').claimed)), gti(), ITR4_DONATIONS);
    const byClass = donations80G(counted(), gti(), others, ITR4_DONATIONS).byClass;
    // Whole rupees, the fraction dropped.
    return Object.fromEntries(CATEGORIES.map((c) => [c.code, Math.floor(byClass[c.cls])])) as Record<string, number>;
  };
  const eligibleSum = () => Object.values(eligibleTotals()).reduce((s, x) => s + x, 0);
  const emptied = (e: FieldElement) => (stored(ctx, e.name) ? FORMULA_DELETE : undefined);
  const isSelf = (pan: string) => pan !== '' && (pan === str(ctx.getData(ID.pan)) || pan === str(ctx.getData(VERIFIER_PAN)));

  const out: Record<string, RuleOverrides> = {
    [G80.limitFlag]: { isEditable: () => false, Formula: (e) => (type(e) === '' ? undefined : type(e) === '100Y' || type(e) === '50Y' ? 'Y' : 'N') },
    [G80.percent]: { isEditable: () => false, Formula: (e) => (type(e) === '' ? undefined : type(e) === '100Y' || type(e) === '100N' ? '100' : '50') },
    [G80.pan]: {
      // In order; a later finding replaces an earlier one.
      checks: (e) => {
        const pan = str(e.value);
        let verdict: RuleVerdict | undefined = isSelf(pan) ? err(e.name, 1) : undefined;
        const at = rowIndex(e.name, G80.rows);
        const all = donees();
        const j = firstOtherRowWithPan(all, at, EXEMPT_DONEE_PAN);
        if (j < 0) return verdict;
        const mine = all[at]!;
        const first = all[j]!;
        if (mine.class === '50Y') {
          // Two empty references of 50Y rows are the same reference; another category has none.
          if (first.class === '50Y' && str(first.arn) === str(mine.arn)) verdict = err(e.name, 3);
        } else if (first.class !== mine.class) {
          verdict = err(e.name, 4);
        }
        return verdict;
      },
    },
    // The row's cash-or-other-mode lock, the bank details and the reference number of 50Y are the shared item checks'.
    [G80.cash]: {
      // Cash to one donee is entered once, in aggregate.
      checks: (e) => (cashTwiceForPan(donees(), rowIndex(e.name, G80.rows), false) ? err(e.name, 2) : undefined),
      saveValidation: (e) => (cash(e) <= 0 && other(e) <= 0 ? getError(e.name, 1) : ''),
    },
    [G80.other]: {
      saveValidation: (e) => (cash(e) <= 0 && other(e) <= 0 ? getError(e.name, 1) : ''),
    },
    [G80.reference]: { Formula: (e) => (other(e) > 0 ? undefined : emptied(e)) },
    [G80.ifsc]: { Formula: (e) => (other(e) > 0 ? undefined : emptied(e)) },
    [G80.rowTotal]: { isEditable: () => false, Formula: (e) => cash(e) + other(e) },
    [G80.rowEligible]: { isEditable: () => false, Formula: (e) => eligible80GRow(classOf(type(e)), cash(e), other(e), gti(), ITR4_DONATIONS) },
    [G80.allCash]: { isEditable: () => false, Formula: () => CATEGORIES.reduce((s, c) => s + sumOf(c.code, 'DonationAmtCash'), 0) },
    [G80.allOther]: { isEditable: () => false, Formula: () => CATEGORIES.reduce((s, c) => s + sumOf(c.code, 'DonationAmtOtherMode'), 0) },
    [G80.allTotal]: { isEditable: () => false, Formula: () => CATEGORIES.reduce((s, c) => s + sumOf(c.code, 'DonationAmt'), 0) },
    [G80.allEligible]: { isEditable: () => false, Formula: () => eligibleSum() },
    [itemOf('80G').claimed]: { isEditable: () => false, Formula: () => (isTaxedInNew(REGIME, readers(ctx)) ? 0 : eligibleSum()) },
    [itemOf('80G').eligible]: { isEditable: () => false, Formula: () => (isTaxedInNew(REGIME, readers(ctx)) ? 0 : eligibleSum()) },
  };
  for (const c of CATEGORIES) {
    out[categoryTotal(c.group, c.cash)] = { isEditable: () => false, Formula: () => sumOf(c.code, 'DonationAmtCash') };
    out[categoryTotal(c.group, c.other)] = { isEditable: () => false, Formula: () => sumOf(c.code, 'DonationAmtOtherMode') };
    out[categoryTotal(c.group, c.total)] = { isEditable: () => false, Formula: () => sumOf(c.code, 'DonationAmt') };
    out[categoryTotal(c.group, c.eligible)] = { isEditable: () => false, Formula: () => eligibleTotals()[c.code] };
    out[cardCopy(c.card)] = { isEditable: () => false, Formula: () => (isTaxedInNew(REGIME, readers(ctx)) ? 0 : eligibleTotals()[c.code]) };
  }
  const address = rowAddressRules(ctx, DONEE_ADDRESS)[G80.state]!;
  out[G80.state] = { Formula: address.Formula, EnumCondition: address.EnumCondition };
  return out;
}
