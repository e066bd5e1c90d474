// Field-id adapters of the Chapter VI-A and donation computations.
import { Amounts, allowedDeductions, DeductionInput, deductionTotals, otherDeductionsFor80G, Section } from './deductions';
import { contributions80GGC, donations80G, donations80GGA } from './donations';
import { ID, REGIME, TAXPAYER } from './ids';
import { rowNum, rowText, sumRows, Readers } from 'orvane-shared/lib/form-kit/values';
import { DEDUCTION_ITEMS } from 'orvane-shared/lib/schedules/deductions/schedule-via/items';
import { taxedRegime } from 'orvane-shared/lib/return-facts/regime';
import { slabAgeClass } from 'orvane-shared/lib/return-facts/taxpayer';

const V = ID.via;
/** Claimed and allowed field ids of each section. */
export const SECTION_FIELDS = Object.fromEntries(DEDUCTION_ITEMS.map((i) => [i.section, { claimed: i.claimed, allowed: i.eligible }])) as Record<
  Section, { claimed: string; allowed: string }
>;
export const SECTIONS = Object.keys(SECTION_FIELDS) as Section[];

export const DONATION_IDS = {
  g80Rows: V + 'Sec80G.Schedule80GAllinOne.DoneeWithPan',
  g80Total: V + 'Sec80G.Schedule80GAllinOne.Total_Donations.AllDonationsTotal.TotalDonationsUs80G',
  g80Eligible: V + 'Sec80G.Schedule80GAllinOne.Total_Donations.AllDonationsTotal.TotalEligibleDonationsUs80G',
  ggaRows: V + 'Sec80GGA.Schedule80GGACust.Schedule80GGATable.DonationDtlsSciRsrchRuralDev',
  ggcRows: V + 'Sec80GGC.Schedule80GGC.Schedule80GGCDetails',
} as const;

function osAmount(v: Readers, code: string): number {
  return v.rows(ID.otherSources).filter((r) => rowText(r, 'OthSrcNatureDesc') === code).reduce((s, r) => s + rowNum(r, 'OthSrcOthAmount'), 0);
}

export function claimedAmounts(v: Readers): Amounts {
  const out: Amounts = {};
  for (const s of SECTIONS) out[s] = v.n(SECTION_FIELDS[s].claimed);
  return out;
}

/** GTI of the donation and deduction limits: without the 112A gain, negative as 0. */
const gtiOf = (v: Readers) => Math.max(0, v.n(ID.gti));

export function donationAllowances(v: Readers, allowedSoFar: Amounts) {
  const gti = gtiOf(v);
  const gga = donations80GGA(v.rows(DONATION_IDS.ggaRows), gti);
  const ggc = contributions80GGC(v.rows(DONATION_IDS.ggcRows), gti);
  const other = otherDeductionsFor80G({ ...allowedSoFar, '80GGA': gga, '80GGC': ggc.allowed }, v.n(SECTION_FIELDS['80GG'].claimed), gti);
  const g = donations80G(v.rows(DONATION_IDS.g80Rows), gti, other);
  return { g, gga, ggc };
}

export function deductionInput(v: Readers): DeductionInput {
  const base: DeductionInput = {
    regime: taxedRegime(REGIME, v),
    age: slabAgeClass(TAXPAYER, v),
    dob: v.s(ID.dob),
    category: v.s(ID.employerCategory),
    gti: v.n(ID.gti),
    salary: v.n(ID.salary),
    profits: v.n(ID.profits),
    exemptAllowances: v.n(ID.totalAllowances),
    hasHraAllowance: v.rows(ID.allowances).some((r) => rowText(r, 'SalNatureDesc') === '10(13A)'),
    savingsInterest: osAmount(v, 'SAV'),
    depositInterest: osAmount(v, 'IFD'),
    nature80DD: v.s(V + 'Sec80DD.Schedule80DD.NatureOfDisability'),
    nature80U: v.s(V + 'Sec80U.Schedule80U.NatureOfDisability'),
    userType80DDB: v.s(V + 'Sec80DDB.Section80DDBUsrType'),
    donations: { g: 0, gga: 0, ggc: 0 },
    claims: claimedAmounts(v),
  };
  // The 80G limit reads the other allowed amounts, which do not depend on 80G.
  const first = allowedDeductions(base);
  const d = donationAllowances(v, first);
  return { ...base, donations: { g: d.g.eligible, gga: d.gga, ggc: d.ggc.allowed } };
}

export function allowedAmounts(v: Readers) {
  return allowedDeductions(deductionInput(v));
}

export function chapterVIATotals(v: Readers) {
  const regime = taxedRegime(REGIME, v);
  return deductionTotals(regime, v.n(ID.gti), claimedAmounts(v), allowedAmounts(v));
}

/** Sum of an 80C-style table's amounts. */
export const tableTotal = (v: Readers, listId: string, rel: string) => sumRows(v.rows(listId), rel);
