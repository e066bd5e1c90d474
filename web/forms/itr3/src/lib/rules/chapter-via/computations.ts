// The two columns of ITR-3's Schedule VI-A: the claims as the schedules give them, the
// allowed amounts of Parts B, CA and D from the shared Chapter VI-A arithmetic with
// ITR-3's conditions, Part C's own sections, and the four totals with Part C's limit by
// the business income left after set-off.
import { roundToRupee } from 'orvane-shared/lib/tax/rounding';
import { lastAnswer } from 'orvane-shared/lib/form-kit/last-answer';
import { allowedDeductions, chapterVIATotals } from 'orvane-shared/lib/schedules/deductions/limits';
import {
  basicDA, commonViaInputs, employerNatures, FEEDER_CLAIMS, limitInputOf, gtiPlus, hasHraAllowance, salaryRowsOf, SCHEDULE_VIA_RECORD, SCHEDULE_VIA_RECORD_HUF, VIA_SOURCES,
} from 'orvane-shared/lib/schedules/deductions/schedule-via';
import { DEDUCTION_SECTIONS, type DeductionAmounts, type DeductionSection } from 'orvane-shared/lib/schedules/deductions/sections';
import { ROYALTIES_2026_27 } from 'orvane-shared/lib/schedules/year-2026-27';
import { ALLOWED_OPEN, CLAIM_OPEN, excluded, ROYALTY_ALLOWED, U_FROM_SCHEDULE } from './availability';
import {
  BASIC_DA_NATURES, claimedOf, factsOf, FUND_NATURE, INCOME, isSenior, SECTIONS, sectionsOf, type Facts, type Reader, type ViaSection,
} from './ids';

/** Where the claims that are not typed come from; Part C's undertakings too. */
export const SCHEDULE_SOURCES = {
  ...VIA_SOURCES,
  ia: 'Schedule80_IA.TotSchedule80_IA',
  ib: 'Schedule80_IB.TotSchedule80_IB',
  ie: 'Schedule80_IC.TotSchedule80_IC',
} as const;
const SRC = SCHEDULE_SOURCES;
export { gtiPlus };

/** The claims copied from a schedule (the same figure stands in the allowed column of 80G, 80-IA, 80-IB and 80-IE). */
export const SCHEDULE_CLAIMS: Partial<Record<ViaSection, (r: Reader) => number>> = {
  ...FEEDER_CLAIMS,
  '80IA': (r) => r.n(SRC.ia),
  '80IB': (r) => r.n(SRC.ib),
  '80IE': (r) => r.n(SRC.ie),
};

/** A schedule's claim: 0 outside the section's condition. */
export function scheduleClaim(r: Reader, s: ViaSection): number {
  const claim = SCHEDULE_CLAIMS[s];
  return claim && (CLAIM_OPEN[s]?.(factsOf(r)) ?? true) ? claim(r) : 0;
}

/** 80U in both columns: the schedule's figure for a resident individual with the old regime; undefined keeps the stored one. */
export function section80U(r: Reader): number | undefined {
  const f = factsOf(r);
  if (f.newRegime) return 0;
  return U_FROM_SCHEDULE(f) ? Math.max(0, r.n(SRC.u)) : undefined;
}

const salaryRows = salaryRowsOf;
const salaryOf = (r: Reader, keep: (nature: string) => boolean) => salaryRows(r).filter((x) => keep(x.nature)).reduce((s, x) => s + x.amount, 0);

export { basicDA, employerNatures, hasHraAllowance };
/** The Agniveer fund's credit in the salary. */
export const fundCredit = (r: Reader) => salaryOf(r, (n) => n === FUND_NATURE);
/** Salary other than basic, dearness allowance and the fund's credit. */
export const otherSalary = (r: Reader) => salaryOf(r, (n) => n !== FUND_NATURE && !BASIC_DA_NATURES.includes(n));
/** 80CCH's group and claim: a central-government employee with other salary. */
export const cchOpen = (r: Reader) => employerNatures(r).includes('CGOV') && otherSalary(r) > 0;

/**
 * The sections that read the 80G claim. The 80G qualifying limit reads every other allowed amount
 * and the claimed 80GG back, so only these read the claims of 80G and 80GG.
 */
export const AFTER_80G: readonly ViaSection[] = ['80G', '80GG'];

const claimsOf = (r: Reader, with80G = true): Record<ViaSection, number> =>
  Object.fromEntries(SECTIONS.map((s) => [s.section, with80G || !AFTER_80G.includes(s.section) ? r.n(claimedOf(s.section)) : 0])) as Record<ViaSection, number>;

/** What the allowed amounts read, as plain figures (also the key of their memo); without 80G and 80GG for the other sections. */
function viaInputs(r: Reader, with80G: boolean) {
  const f: Facts = factsOf(r);
  return {
    ...commonViaInputs(r),
    f,
    claims: claimsOf(r, with80G),
    cchIncome: f.newRegime ? fundCredit(r) : otherSalary(r),
    otherSourcesLeft: r.n(INCOME.otherSourcesAfterSetOff),
    royaltyIncome: r.n(INCOME.otherIncome) + r.n(INCOME.plCredits),
    u: section80U(r) ?? r.n(claimedOf('80U')),
  };
}
type ViaInputs = ReturnType<typeof viaInputs>;

/** Part C: the undertakings' totals as claimed, the typed ones within GTI, 80JJAA as typed, the royalties. */
function partC(i: ViaInputs): Record<string, number> {
  const { f, claims: c, gti } = i;
  const open = !excluded(f);
  const royalty = (claim: number) =>
    ROYALTY_ALLOWED(f) ? Math.max(0, Math.min(claim, i.royaltyIncome, Math.max(0, gti), ROYALTIES_2026_27.cap)) : 0;
  return {
    '80IA': open ? c['80IA'] : 0,
    '80IAB': open ? c['80IAB'] : 0,
    '80IB': open ? c['80IB'] : 0,
    '80IBA': open ? Math.min(c['80IBA'], gti) : 0,
    '80IE': open ? c['80IE'] : 0,
    '80JJA': open ? Math.min(c['80JJA'], gti) : 0,
    '80JJAA': c['80JJAA'],
    '80QQB': royalty(c['80QQB']),
    '80RRB': royalty(c['80RRB']),
  };
}

function allowedOfInputs(i: ViaInputs): Record<ViaSection, number> {
  const { f, claims: c } = i;
  const own = partC(i);
  const u = i.u;
  const ttb = f.individual && isSenior(f);
  // The interest sections read what other-sources income is left after the set-off of losses.
  const interest = Math.min(ttb ? i.savings + i.deposits : i.savings, Math.max(0, i.otherSourcesLeft));
  const unavailable = DEDUCTION_SECTIONS.filter((s) => s === '80U' || !(ALLOWED_OPEN[s as ViaSection]?.(f) ?? true) || (s === '80DD' && c['80DD'] <= 0));
  const shared = allowedDeductions(
    {
      ...limitInputOf(i, c as DeductionAmounts, f.dob, c['80G']),
      regime: f.newRegime ? 'new' : 'old',
      cchIncome: i.cchIncome,
      interestSection: ttb ? '80TTB' : '80TTA',
      savingsInterest: interest,
      depositInterest: 0,
      nature80U: '',
      unavailable: unavailable as DeductionSection[],
      // 80GG's share also leaves out Part C and 80U.
      ownSectionsAllowed: Object.values(own).reduce((s, x) => s + x, 0) + u,
    },
    f.huf ? SCHEDULE_VIA_RECORD_HUF : SCHEDULE_VIA_RECORD,
  );
  const all = { ...shared, ...own, '80U': u } as Record<ViaSection, number>;
  return Object.fromEntries(SECTIONS.map((s) => [s.section, roundToRupee(all[s.section])])) as Record<ViaSection, number>;
}

/**
 * Every allowed amount of the column, in whole rupees; the column's fields share one computation,
 * and the sections 80G does not reach one without the claims of 80G and 80GG.
 */
export function allowedAmountsOf(): (r: Reader, s?: ViaSection) => Record<ViaSection, number> {
  const all = lastAnswer((r: Reader) => viaInputs(r, true), allowedOfInputs);
  const before80G = lastAnswer((r: Reader) => viaInputs(r, false), allowedOfInputs);
  return (r, s) => (s === undefined || AFTER_80G.includes(s) ? all(r) : before80G(r));
}

const sumOf = (m: Record<ViaSection, number>, list: readonly ViaSection[]) => list.reduce((s, x) => s + m[x], 0);

/** The claimed totals of the three parts and of the schedule. */
export function claimedTotals(r: Reader) {
  const claimed = claimsOf(r);
  const b = Math.max(0, sumOf(claimed, sectionsOf('B')));
  const c = Math.max(0, sumOf(claimed, sectionsOf('C')));
  const d = sumOf(claimed, sectionsOf('D'));
  return { B: b, C: c, D: d, all: b + c + d };
}

/** The allowed totals of the three parts and of the schedule. */
export function allowedTotals(r: Reader, allowed: Record<ViaSection, number>) {
  const gti = r.n(INCOME.gti);
  const special = r.n(INCOME.special);
  // Every allowed amount is already 0 where the regime excludes it: the totals sum all they are given.
  const capped = (list: readonly ViaSection[]) =>
    Math.max(0, chapterVIATotals({ regime: 'old', gti, noDeductionIncome: special, claimed: {}, allowed: pick(allowed, list) }, SCHEDULE_VIA_RECORD).allowed);
  const room = Math.max(0, gti - special);
  const royalties = allowed['80QQB'] + allowed['80RRB'];
  const business = r.n(INCOME.businessAfterSetOff);
  const ad = r.n(INCOME.deemed44AD);
  const ae = r.n(INCOME.deemed44AE);
  // The business income the undertakings' deductions may reach: less the deemed profits, with
  // the royalty income the royalty deductions stand on added back.
  const businessRoom = royalties <= 0
    ? Math.max(0, business - ad - r.n(INCOME.deemed44ADA) - ae)
    : Math.max(0, business - ad - ae) + Math.min(r.n(INCOME.otherIncome), royalties);
  const b = capped(sectionsOf('B'));
  const c = Math.max(0, Math.min(sumOf(allowed, sectionsOf('C')), businessRoom, room));
  const d = capped(sectionsOf('D'));
  return { B: b, C: c, D: d, all: Math.max(0, Math.min(b + c + d, room)) };
}

function pick(m: Record<ViaSection, number>, list: readonly ViaSection[]): Record<string, number> {
  return Object.fromEntries(list.map((s) => [s, m[s]]));
}
