// Donation schedules 80G, 80GGA and 80GGC.
import { pos } from 'orvane-shared';
import { Row, rowNum, rowText } from '../../../../../shared/src/lib/form-kit/values';

export const CASH_DONATION_LIMIT = 2000;
export type DonationType = '100N' | '100Y' | '50N' | '50Y';

export function donationFactor(type: string): number {
  return type === '50N' || type === '50Y' ? 0.5 : 1;
}

/** Eligible amount of one 80G row: cash counts only up to 2000 (all or nothing), at most GTI. */
export function eligible80GRow(type: string, cash: number, other: number, gti: number): number {
  const f = donationFactor(type);
  const c = cash <= CASH_DONATION_LIMIT ? cash * f : 0;
  return Math.min(c + other * f, pos(gti));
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
  const g = pos(gti);
  const sums: Record<DonationType, number> = { '100N': 0, '100Y': 0, '50N': 0, '50Y': 0 };
  let claimed = 0;
  for (const r of rows) {
    const type = rowText(r, 'DonationType_Dummy1') as DonationType;
    const cash = rowNum(r, 'GrpAmt.DonationAmtCash');
    const other = rowNum(r, 'GrpAmt.DonationAmtOtherMode');
    claimed += cash + other;
    if (type in sums) sums[type] += eligible80GRow(type, cash, other, g);
  }
  const limit = 0.1 * pos(g - otherAllowed);
  const byType: Record<DonationType, number> = {
    '100N': Math.min(sums['100N'], g),
    '50N': Math.min(sums['50N'], g),
    '100Y': pos(Math.min(sums['100Y'], limit)),
    '50Y': 0,
  };
  byType['50Y'] = pos(Math.min(sums['50Y'], pos(0.5 * (limit - byType['100Y']))));
  const eligible = pos(byType['100N'] + byType['50N'] + byType['100Y'] + byType['50Y']);
  return { claimed, byType, eligible };
}

/** 80GGA (amounts in the row's `Grp2`): cash counts only up to 2000; each row at most GTI. */
export function donations80GGA(rows: readonly Row[], gti: number): number {
  return pos(
    rows.reduce((s, r) => {
      const cash = rowNum(r, 'Grp2.DonationAmtCash');
      const other = rowNum(r, 'Grp2.DonationAmtOtherMode');
      return s + Math.min((cash <= CASH_DONATION_LIMIT ? cash : 0) + other, pos(gti));
    }, 0),
  );
}

/** 80GGC (amounts in `ContributionAmountGrp`): contributions in cash are never eligible. */
export function contributions80GGC(rows: readonly Row[], gti: number): { claimed: number; allowed: number } {
  let claimed = 0;
  let allowed = 0;
  for (const r of rows) {
    const cash = rowNum(r, 'ContributionAmountGrp.DonationAmtCash');
    const other = rowNum(r, 'ContributionAmountGrp.DonationAmtOtherMode');
    claimed += cash + other;
    allowed += Math.min(other, pos(gti));
  }
  return { claimed, allowed };
}
