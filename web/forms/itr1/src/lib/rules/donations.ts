// Donation schedules 80G, 80GGA and 80GGC of ITR-1: its rows handed to the shared arithmetic.
import {
  contributions80GGC as sharedGGC, DONATIONS_2026_27, DonationClass, type DonationParams, donations80G as sharedG, eligible80GGARow,
  eligible80GRow as sharedRow, pos,
} from 'orvane-shared';
import { Row, rowNum, rowText } from 'orvane-shared/lib/form-kit/values';
import { DONEE_TYPE_CLASS, type DoneeType } from 'orvane-shared/lib/schedules/deductions/schedule-via/items';

/** Halves kept as they fall; the qualifying limit counts 80GGA; only each 80GGC row is capped. */
export const ITR1_DONATIONS: DonationParams = {
  ...DONATIONS_2026_27,
  roundHalves: false,
  limitSections: ['80C', '80CCC', '80CCD1', '80CCD1B', '80CCD2', '80D', '80DD', '80DDB', '80E', '80EE',
    '80CCH', '80EEA', '80EEB', '80GGA', '80GGC', '80TTA', '80TTB', '80U'],
  ggcTotalCapped: false,
};

export const CASH_DONATION_LIMIT = ITR1_DONATIONS.cashLimit;
export type DonationType = DoneeType;

/** The donation types by class: percentage, and Y/N for the qualifying limit. */
const CLASS_OF: Readonly<Record<DonationType, DonationClass>> = DONEE_TYPE_CLASS;

export function donationFactor(type: string): number {
  return type === '50N' || type === '50Y' ? 0.5 : 1;
}

/** Eligible amount of one 80G row: cash counts only up to 2000 (all or nothing), at most GTI. */
export function eligible80GRow(type: string, cash: number, other: number, gti: number): number {
  // A row whose type is not chosen yet shows its whole counted amount.
  return sharedRow(CLASS_OF[type as DonationType] ?? 'A', cash, other, gti, ITR1_DONATIONS);
}

export interface Donation80GTotals {
  claimed: number;
  byType: Record<DonationType, number>;
  eligible: number;
}

/**
 * `otherAllowed` is the sum of the other allowed deductions that reduce the
 * qualifying limit (10 % of GTI less them).
 */
export function donations80G(rows: readonly Row[], gti: number, otherAllowed: number): Donation80GTotals {
  const r = sharedG(
    rows.map((row) => ({
      class: CLASS_OF[rowText(row, 'DonationType_Dummy1') as DonationType] ?? '',
      cash: rowNum(row, 'GrpAmt.DonationAmtCash'),
      other: rowNum(row, 'GrpAmt.DonationAmtOtherMode'),
    })),
    pos(gti), otherAllowed, ITR1_DONATIONS,
  );
  const byType = { '100N': r.byClass.A, '50N': r.byClass.B, '100Y': r.byClass.C, '50Y': r.byClass.D };
  return { claimed: r.claimed, byType, eligible: r.eligible };
}

/** 80GGA (amounts in the row's `Grp2`): cash counts only up to 2000; each row at most GTI. */
export function donations80GGA(rows: readonly Row[], gti: number): number {
  return rows.reduce((s, r) => s + eligible80GGARow(rowNum(r, 'Grp2.DonationAmtCash'), rowNum(r, 'Grp2.DonationAmtOtherMode'), gti, ITR1_DONATIONS), 0);
}

/** 80GGC (amounts in `ContributionAmountGrp`): contributions in cash are never eligible. */
export function contributions80GGC(rows: readonly Row[], gti: number): { claimed: number; allowed: number } {
  return sharedGGC(
    rows.map((r) => ({ cash: rowNum(r, 'ContributionAmountGrp.DonationAmtCash'), other: rowNum(r, 'ContributionAmountGrp.DonationAmtOtherMode') })),
    gti, ITR1_DONATIONS,
  );
}
