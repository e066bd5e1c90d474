// The two columns of Schedule VI-A: the claims as the schedules give them, and every
// allowed amount from the shared Chapter VI-A arithmetic with ITR-2's record.
import { roundToRupee } from 'orvane-shared/lib/tax/rounding';
import { lastAnswer } from 'orvane-shared/lib/form-kit/last-answer';
import { rowNum } from 'orvane-shared/lib/form-kit/values';
import { allowedDeductions, chapterVIATotals } from 'orvane-shared/lib/schedules/deductions/limits';
import {
  basicSalaryOfRows, ccd1ReadsOfEmployers, cchIncomeOfRows, employerFactsOfRows, hasAllowanceOf, salaryByNatureOfRows,
} from 'orvane-shared/lib/schedules/deductions/employers';
import { royaltyDeductions } from 'orvane-shared/lib/schedules/deductions/royalties';
import type { DeductionAmounts } from 'orvane-shared/lib/schedules/deductions/sections';
import { ROYALTIES_2026_27 } from 'orvane-shared/lib/schedules/year-2026-27';
import { ITR2_CHAPTER_VIA, ITR2_CHAPTER_VIA_HUF } from 'orvane-shared/lib/schedules/itr2-params';
import { NEW_REGIME_SECTIONS, SECTION_OPEN, takesTTB } from './availability';
import {
  BASIC_DA_NATURES, claimedOf, factsOf, FUND_NATURE, HRA_ALLOWANCE, INCOME, PENSION_80CCC, SALARY_FIGURE, SALARY_ROWS, SECTIONS,
  oldRegime, type Facts, type Reader, type ViaSection,
} from './ids';

/** Where the claims that are not typed come from. */
export const SCHEDULE_SOURCES = {
  c: 'Schedule80C.TotalAmt',
  d: 'Schedule80D.Sec80DSelfFamSrCtznHealth.EligibleAmountOfDedn',
  dd: 'Schedule80DD.DeductionAmount',
  ddNature: 'Schedule80DD.NatureOfDisability',
  u: 'Schedule80U.DeductionAmount',
  uNature: 'Schedule80U.NatureOfDisability',
  e: 'Schedule80E.TotalInterest80E',
  ee: 'Schedule80EE.TotalInterest80EE',
  eea: 'Schedule80EEA.TotalInterest80EEA',
  eeb: 'Schedule80EEB.TotalInterest80EEB',
  g: 'Schedule80G.TotalEligibleDonationsUs80G',
  gga: 'Schedule80GGA.TotalDonationsUs80GGA',
  ggaEligible: 'Schedule80GGA.TotalEligibleDonationAmt80GGA',
  ggc: 'Schedule80GGC.TotalDonationsUs80GGC',
  ggcEligible: 'Schedule80GGC.TotalEligibleDonationAmt80GGC',
  ddbType: 'ScheduleVIA.UsrDeductUndChapVIA.Section80DDBUsrType',
} as const;
const SRC = SCHEDULE_SOURCES;

export const gtiPlus = (r: Reader) => Math.max(0, r.n(INCOME.gti));

/** The claim of a section that comes from a schedule, before the section's condition. */
export const SCHEDULE_CLAIMS: Partial<Record<ViaSection, (r: Reader) => number>> = {
  '80C': (r) => r.n(SRC.c),
  '80CCC': (r) => r.rows(PENSION_80CCC).reduce((s, x) => s + Math.max(0, rowNum(x, 'Amount')), 0),
  '80D': (r) => r.n(SRC.d),
  '80DD': (r) => Math.min(r.n(SRC.dd), gtiPlus(r)),
  '80E': (r) => r.n(SRC.e),
  '80EE': (r) => r.n(SRC.ee),
  '80EEA': (r) => r.n(SRC.eea),
  '80EEB': (r) => r.n(SRC.eeb),
  '80G': (r) => Math.min(r.n(SRC.g), gtiPlus(r)),
  '80GGA': (r) => r.n(SRC.gga),
  '80GGC': (r) => Math.max(0, r.n(SRC.ggc)),
  '80U': (r) => Math.max(0, r.n(SRC.u)),
};

/** A schedule's claim: 0 outside the section's condition. */
export function scheduleClaim(r: Reader, s: ViaSection): number {
  const claim = SCHEDULE_CLAIMS[s];
  return claim && SECTION_OPEN[s](factsOf(r)) ? claim(r) : 0;
}

const employers = (r: Reader) => r.rows(INCOME.employers);
const salaryRows = (r: Reader) => salaryByNatureOfRows(employers(r), SALARY_ROWS);

/** Basic salary and dearness allowance of all employers (an employer's one salary figure where it gives no break-up). */
export const basicDA = (r: Reader) => basicSalaryOfRows(employers(r), SALARY_ROWS, SALARY_FIGURE, BASIC_DA_NATURES);
/** The salary rows other than the Agniveer fund's hold an amount (80CCH's block opens). */
export const salaryBesidesFund = (r: Reader) => salaryRows(r).some((x) => x.nature !== FUND_NATURE && x.amount > 0);
/** The Agniveer fund's contribution is in the salary. */
export const fundInSalary = (r: Reader) => salaryRows(r).some((x) => x.nature === FUND_NATURE && x.amount > 0);
export const employerNatures = (r: Reader) => employerFactsOfRows(employers(r)).map((e) => e.nature);
export const hasHraAllowance = (r: Reader) => hasAllowanceOf(r.rows(INCOME.allowances), HRA_ALLOWANCE);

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
  const list = employerFactsOfRows(employers(r));
  const reads = (s: ViaSection) => fed === 'all' || fed === s;
  const claimed = (s: ViaSection) => ((s === '80G' || s === '80GG') && !reads(s) ? 0 : r.n(claimedOf(s)));
  return {
    f,
    regime,
    claims: Object.fromEntries(SECTIONS.map((s) => [s.section, claimed(s.section)])) as Record<ViaSection, number>,
    gti: r.n(INCOME.gti),
    royaltyIncome: r.n(INCOME.otherIncome),
    natures: list.map((e) => e.nature),
    ccd1Reads: ccd1ReadsOfEmployers(list),
    salaryBase: basicDA(r),
    cchIncome: cchIncomeOfRows(salaryRows(r), FUND_NATURE, regime),
    hra: hasHraAllowance(r),
    savings: r.n(INCOME.savings),
    deposits: r.n(INCOME.deposits),
    nature80DD: r.s(SRC.ddNature),
    nature80U: r.s(SRC.uNature),
    userType80DDB: r.s(SRC.ddbType),
    gga: reads('80GGA') ? Math.max(0, r.n(SRC.ggaEligible)) : 0,
    ggc: reads('80GGC') ? Math.max(0, r.n(SRC.ggcEligible)) : 0,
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
      regime,
      gti,
      claims: c as DeductionAmounts,
      employerClasses: i.natures,
      dob: f.dob,
      ccd1Reads: i.ccd1Reads,
      salaryBase: i.salaryBase,
      cchIncome: i.cchIncome,
      hasHraAllowance: i.hra,
      interestSection: takesTTB(f) ? '80TTB' : '80TTA',
      savingsInterest: i.savings,
      depositInterest: i.deposits,
      nature80DD: i.nature80DD,
      nature80U: i.nature80U,
      resident: f.residence !== 'NRI',
      userType80DDB: i.userType80DDB,
      donations: { g: c['80G'], gga: i.gga, ggc: i.ggc },
      unavailable: SECTIONS.map((s) => s.section).filter((s): s is Exclude<ViaSection, '80QQB' | '80RRB'> => s !== '80QQB' && s !== '80RRB' && !open(s)),
      ownSectionsAllowed: own['80QQB'] + own['80RRB'],
    },
    f.status === 'H' ? ITR2_CHAPTER_VIA_HUF : ITR2_CHAPTER_VIA,
  );
  const all = { ...shared, ...own } as Record<ViaSection, number>;
  return Object.fromEntries(SECTIONS.map((s) => [s.section, roundToRupee(all[s.section])])) as Record<ViaSection, number>;
}

/** Every allowed amount of the column, in whole rupees; the column's fields share one computation. */
export const allowedAmountsOf = (fed: DonationFeed = 'all') => lastAnswer((r: Reader) => viaInputs(r, fed), allowedOfInputs);


/** The claimed total: the claims alone (no cap applies to it). */
export function claimedTotal(r: Reader): number {
  return chapterVIATotals({ regime: oldRegime(r) ? 'old' : 'new', gti: 0, claimed: claims(r), allowed: {} }, { newRegimeSections: NEW_REGIME_SECTIONS as never }).claimed;
}

/** The claimed and allowed totals; the allowed one at most GTI less the special-rate income. */
export function viaTotals(r: Reader, allowed: Record<ViaSection, number>): { claimed: number; allowed: number } {
  return chapterVIATotals(
    { regime: factsOf(r).old ? 'old' : 'new', gti: r.n(INCOME.gti), noDeductionIncome: r.n(INCOME.special), claimed: claims(r), allowed },
    { newRegimeSections: NEW_REGIME_SECTIONS as never },
  );
}
