// The two columns of Schedule VI-A: the claims as the schedules give them, and every
// allowed amount from the shared Chapter VI-A arithmetic with ITR-2's record.
import { isTaxedInOld } from 'orvane-shared/lib/return-facts/regime';
import { REGIME } from '../regime';
import { roundToRupee } from 'orvane-shared/lib/tax/rounding';
import { lastAnswer } from 'orvane-shared/lib/form-kit/last-answer';
import { allowedDeductions, chapterVIATotals } from 'orvane-shared/lib/schedules/deductions/limits';
import { cchIncomeOfRows } from 'orvane-shared/lib/schedules/deductions/employers';
import {
  basicDA, commonViaInputs, employerNatures, FEEDER_CLAIMS, limitInputOf, gtiPlus, hasHraAllowance, salaryRowsOf, SCHEDULE_VIA_RECORD, SCHEDULE_VIA_RECORD_HUF, VIA_SOURCES,
} from 'orvane-shared/lib/schedules/deductions/schedule-via';
import { royaltyDeductions } from 'orvane-shared/lib/schedules/deductions/royalties';
import type { DeductionAmounts } from 'orvane-shared/lib/schedules/deductions/sections';
import { ROYALTIES_2026_27 } from 'orvane-shared/lib/schedules/year-2026-27';
import { NEW_REGIME_SECTIONS, SECTION_OPEN, takesTTB } from './availability';
import { claimedOf, factsOf, FUND_NATURE, INCOME, SECTIONS, type Facts, type Reader, type ViaSection } from './ids';
import { nonResidentCode } from 'orvane-shared/lib/return-facts/taxpayer';

/** Where the claims that are not typed come from; 80U's nature is read too. */
export const SCHEDULE_SOURCES = { ...VIA_SOURCES, uNature: 'Schedule80U.NatureOfDisability' } as const;
const SRC = SCHEDULE_SOURCES;
export { gtiPlus };

/** The claim of a section that comes from a schedule, before the section's condition. */
export const SCHEDULE_CLAIMS: Partial<Record<ViaSection, (r: Reader) => number>> = {
  ...FEEDER_CLAIMS,
  // ITR-2's claimed 80DD is held to gross total income.
  '80DD': (r) => Math.min(r.n(SRC.dd), gtiPlus(r)),
  '80U': (r) => Math.max(0, r.n(SRC.u)),
};

/** A schedule's claim: 0 outside the section's condition. */
export function scheduleClaim(r: Reader, s: ViaSection): number {
  const claim = SCHEDULE_CLAIMS[s];
  return claim && SECTION_OPEN[s](factsOf(r)) ? claim(r) : 0;
}

const salaryRows = salaryRowsOf;
export { basicDA, employerNatures, hasHraAllowance };
/** The salary rows other than the Agniveer fund's hold an amount (80CCH's block opens). */
export const salaryBesidesFund = (r: Reader) => salaryRows(r).some((x) => x.nature !== FUND_NATURE && x.amount > 0);
/** The Agniveer fund's contribution is in the salary. */
export const fundInSalary = (r: Reader) => salaryRows(r).some((x) => x.nature === FUND_NATURE && x.amount > 0);

const claims = (r: Reader): Record<ViaSection, number> =>
  Object.fromEntries(SECTIONS.map((s) => [s.section, r.n(claimedOf(s.section))])) as Record<ViaSection, number>;

/**
 * The donations an allowed amount reads: all (80GG's share, and the total), none (the
 * sections no donation feeds), or one donation section's own.
 */
export type DonationFeed = 'all' | 'none' | '80G' | '80GGA' | '80GGC';
export const donationFeedOf = (s: ViaSection): DonationFeed =>
  s === '80GG' ? 'all' : s === '80G' || s === '80GGA' || s === '80GGC' ? s : 'none';

/** What the allowed amounts read, as plain figures (also the key of their memo); the donations as `fed` asks. */
function viaInputs(r: Reader, fed: DonationFeed = 'all') {
  const f: Facts = factsOf(r);
  const regime: 'old' | 'new' = f.old ? 'old' : 'new';
  const reads = (s: ViaSection) => fed === 'all' || fed === s;
  const claimed = (s: ViaSection) => ((s === '80G' || s === '80GG') && !reads(s) ? 0 : r.n(claimedOf(s)));
  return {
    ...commonViaInputs(r, { gga: reads('80GGA'), ggc: reads('80GGC') }),
    f,
    regime,
    claims: Object.fromEntries(SECTIONS.map((s) => [s.section, claimed(s.section)])) as Record<ViaSection, number>,
    royaltyIncome: r.n(INCOME.otherIncome),
    cchIncome: cchIncomeOfRows(salaryRows(r), FUND_NATURE, regime),
    nature80U: r.s(SRC.uNature),
  };
}
type ViaInputs = ReturnType<typeof viaInputs>;

function allowedOfInputs(i: ViaInputs): Record<ViaSection, number> {
  const { f, claims: c, gti, regime } = i;
  const open = (s: ViaSection) => SECTION_OPEN[s](f);
  const royalties = royaltyDeductions({ claimedQQB: c['80QQB'], claimedRRB: c['80RRB'], royaltyIncome: i.royaltyIncome, gti }, ROYALTIES_2026_27);
  const own = { '80QQB': open('80QQB') ? royalties['80QQB'] : 0, '80RRB': open('80RRB') ? royalties['80RRB'] : 0 };
  const shared = allowedDeductions(
    {
      ...limitInputOf(i, c as DeductionAmounts, f.dob, c['80G']),
      regime,
      cchIncome: i.cchIncome,
      interestSection: takesTTB(f) ? '80TTB' : '80TTA',
      savingsInterest: i.savings,
      depositInterest: i.deposits,
      nature80U: i.nature80U,
      resident: !nonResidentCode(f.residence),
      unavailable: SECTIONS.map((s) => s.section).filter((s): s is Exclude<ViaSection, '80QQB' | '80RRB'> => s !== '80QQB' && s !== '80RRB' && !open(s)),
      ownSectionsAllowed: own['80QQB'] + own['80RRB'],
    },
    f.huf ? SCHEDULE_VIA_RECORD_HUF : SCHEDULE_VIA_RECORD,
  );
  const all = { ...shared, ...own } as Record<ViaSection, number>;
  return Object.fromEntries(SECTIONS.map((s) => [s.section, roundToRupee(all[s.section])])) as Record<ViaSection, number>;
}

/** Every allowed amount of the column, in whole rupees; the column's fields share one computation. */
export const allowedAmountsOf = (fed: DonationFeed = 'all') => lastAnswer((r: Reader) => viaInputs(r, fed), allowedOfInputs);


/** The claimed total: the claims alone (no cap applies to it). */
export function claimedTotal(r: Reader): number {
  return chapterVIATotals({ regime: isTaxedInOld(REGIME, r) ? 'old' : 'new', gti: 0, claimed: claims(r), allowed: {} }, { newRegimeSections: NEW_REGIME_SECTIONS as never }).claimed;
}

/** The claimed and allowed totals; the allowed one at most GTI less the special-rate income. */
export function viaTotals(r: Reader, allowed: Record<ViaSection, number>): { claimed: number; allowed: number } {
  return chapterVIATotals(
    { regime: factsOf(r).old ? 'old' : 'new', gti: r.n(INCOME.gti), noDeductionIncome: r.n(INCOME.special), claimed: claims(r), allowed },
    { newRegimeSections: NEW_REGIME_SECTIONS as never },
  );
}
