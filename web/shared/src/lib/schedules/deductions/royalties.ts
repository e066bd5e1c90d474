// 80QQB (authors' royalties) and 80RRB (patent royalties): both read the same "any other
// income" of other sources, and 80QQB gets only what the 80RRB claim leaves of it.
import { amount } from '../amounts';

export interface RoyaltyInput {
  claimedQQB: number;
  claimedRRB: number;
  /** The other-sources income both royalties are offered under. */
  royaltyIncome: number;
  /** Gross total income (may be negative). */
  gti: number;
}

export interface RoyaltyParams {
  /** The cap of each of the two sections. */
  cap: number;
}

/** The allowed 80QQB and 80RRB. */
export function royaltyDeductions(i: RoyaltyInput, p: RoyaltyParams): { '80QQB': number; '80RRB': number } {
  const income = amount(i?.royaltyIncome);
  const gti = amount(i?.gti);
  const rrbClaim = amount(i?.claimedRRB);
  const rrb = Math.min(rrbClaim, income, gti, p.cap);
  const qqb = rrbClaim >= income ? 0 : Math.min(amount(i?.claimedQQB), income - rrbClaim, gti, p.cap);
  return { '80QQB': qqb, '80RRB': rrb };
}
