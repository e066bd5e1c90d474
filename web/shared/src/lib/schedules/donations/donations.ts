// Donations under 80G (four classes), 80GGA and 80GGC. The base every limit reads is a
// parameter of the call: gross total income for ITR-1, less the special-rate income for ITR-2.
import { roundHalfUp } from '../../tax/rounding';
import { amount, code } from '../amounts';
import type { DeductionAmounts } from '../deductions/sections';

/**
 * The 80G classes: A 100 % without qualifying limit, B 50 % without, C 100 % within the
 * qualifying limit, D 50 % within what C leaves of it.
 */
export type DonationClass = 'A' | 'B' | 'C' | 'D';
export const DONATION_CLASSES: readonly DonationClass[] = ['A', 'B', 'C', 'D'];

export interface DonationParams {
  /** Cash above this counts nothing (all or nothing, not the part above). */
  cashLimit: number;
  /** Halves of classes B and D are rounded half up to a rupee. */
  roundHalves: boolean;
  /** The qualifying limit's share of the base less the other deductions. */
  qualifyingRate: number;
  /** The allowed sections that reduce the qualifying limit (a form may name sections of its own, as 80QQB). */
  limitSections: readonly string[];
  /** The claimed 80GG counts toward them up to this. */
  ggInLimit: number;
  /** 80GGC's eligible total is capped by the base as well as each row. */
  ggcTotalCapped: boolean;
}

export interface DonationRow {
  cash: number;
  other: number;
}

export interface Donation80GRow extends DonationRow {
  /** The row's class; a row of no known class counts nothing. */
  class: DonationClass | string;
}

const isClass = (c: string): c is DonationClass => (DONATION_CLASSES as readonly string[]).includes(c);
const halved = (c: string) => c === 'B' || c === 'D';

/** Cash and other mode as they count: cash above the limit counts 0. */
export function countedDonation(cash: number, other: number, p: Pick<DonationParams, 'cashLimit'>): number {
  const c = amount(cash);
  return (c <= p.cashLimit ? c : 0) + amount(other);
}

/** The eligible amount of one 80G row: its counted amount, halved for B and D, at most the base. */
export function eligible80GRow(cls: string, cash: number, other: number, base: number, p: Pick<DonationParams, 'cashLimit' | 'roundHalves'>): number {
  const k = code(cls);
  if (!isClass(k)) return 0;
  const counted = countedDonation(cash, other, p);
  const share = halved(k) ? (p.roundHalves ? roundHalfUp(counted / 2) : counted / 2) : counted;
  return Math.min(share, amount(base));
}

/** The allowed deductions that reduce the qualifying limit, with the claimed 80GG up to its cap and the base. */
export function otherDeductionsForLimit(allowed: DeductionAmounts | Readonly<Record<string, number>>, claimed80GG: number, base: number, p: Pick<DonationParams, 'limitSections' | 'ggInLimit'>): number {
  const byName = allowed as Readonly<Record<string, number>> | undefined;
  const sum = p.limitSections.reduce((s, k) => s + amount(byName?.[k]), 0);
  return sum + Math.min(p.ggInLimit, amount(claimed80GG), amount(base));
}

/** The qualifying limit of classes C and D. */
export function qualifyingLimit(base: number, otherDeductions: number, p: Pick<DonationParams, 'qualifyingRate'>): number {
  return p.qualifyingRate * Math.max(0, amount(base) - amount(otherDeductions));
}

export interface Donation80GTotals {
  /** Cash and other mode of every row, as given. */
  claimed: number;
  limit: number;
  byClass: Record<DonationClass, number>;
  eligible: number;
}

/**
 * 80G: A and B capped by the base, C by the qualifying limit, D by half of what C leaves of it.
 * The limit is taken of `limitBase` where a form takes it of another income than the cap of A and B.
 */
export function donations80G(rows: readonly Donation80GRow[], base: number, otherDeductions: number, p: DonationParams, limitBase = base): Donation80GTotals {
  const b = amount(base);
  const sums: Record<DonationClass, number> = { A: 0, B: 0, C: 0, D: 0 };
  let claimed = 0;
  for (const r of Array.isArray(rows) ? rows : []) {
    claimed += amount(r?.cash) + amount(r?.other);
    const k = code(r?.class);
    if (isClass(k)) sums[k] += eligible80GRow(k, r.cash, r.other, b, p);
  }
  const limit = qualifyingLimit(limitBase, otherDeductions, p);
  const c = Math.min(sums.C, limit);
  const byClass: Record<DonationClass, number> = {
    A: Math.min(sums.A, b),
    B: Math.min(sums.B, b),
    C: c,
    D: Math.min(sums.D, Math.max(0, 0.5 * (limit - c))),
  };
  return { claimed, limit, byClass, eligible: byClass.A + byClass.B + byClass.C + byClass.D };
}

/**
 * One class C or D row within what the qualifying limit leaves it (a form that caps each row as
 * well as the class): C at most the limit, D at most half of what class C leaves of it.
 */
export function withinQualifyingLimit(cls: string, rowEligible: number, totals: Pick<Donation80GTotals, 'limit' | 'byClass'>): number {
  const k = code(cls);
  const row = amount(rowEligible);
  if (k === 'C') return totals.limit > 0 ? Math.min(row, totals.limit) : 0;
  if (k === 'D') return Math.min(row, Math.max(0, 0.5 * (totals.limit - amount(totals.byClass?.C))));
  return row;
}

/** 80GGA, one row: cash above the limit counts 0; at most the base. */
export function eligible80GGARow(cash: number, other: number, base: number, p: Pick<DonationParams, 'cashLimit'>): number {
  return Math.min(countedDonation(cash, other, p), amount(base));
}

/** 80GGA: the rows' amounts and eligible amounts summed. */
export function donations80GGA(rows: readonly DonationRow[], base: number, p: Pick<DonationParams, 'cashLimit'>): { claimed: number; eligible: number } {
  const list = Array.isArray(rows) ? rows : [];
  return {
    claimed: list.reduce((s, r) => s + amount(r?.cash) + amount(r?.other), 0),
    eligible: list.reduce((s, r) => s + eligible80GGARow(r?.cash, r?.other, base, p), 0),
  };
}

/** 80GGC, one row: a contribution in cash never counts; at most the base. */
export function eligible80GGCRow(other: number, base: number): number {
  return Math.min(amount(other), amount(base));
}

/**
 * 80GGC: the contributions given, and those allowed (the total capped where the form says so, by
 * `totalBase` where the form caps the total by another income than each row).
 */
export function contributions80GGC(rows: readonly DonationRow[], base: number, p: Pick<DonationParams, 'ggcTotalCapped'>, totalBase = base): { claimed: number; allowed: number } {
  const list = Array.isArray(rows) ? rows : [];
  const claimed = list.reduce((s, r) => s + amount(r?.cash) + amount(r?.other), 0);
  const sum = list.reduce((s, r) => s + eligible80GGCRow(r?.other, base), 0);
  return { claimed, allowed: p.ggcTotalCapped ? Math.min(sum, amount(totalBase)) : sum };
}
