// Income from house property, one property at a time, with the interest on
// borrowed capital of self-occupied properties sharing one limit.
import { pos, roundToRupee } from '../../tax/rounding';
import type { Regime } from '../../tax/age';

export const SELF_OCCUPIED_INTEREST_LIMIT = 200000;
export const SELF_OCCUPIED_MAX_PROPERTIES = 2;
export const STANDARD_DEDUCTION_SHARE = 0.3;

export type PropertyType = 'S' | 'L' | 'D' | string;

export interface PropertyInputs {
  type: PropertyType;
  letableValue: number;
  rentNotRealized: number;
  localTaxes: number;
  /** Own share in percent (100 when not co-owned). */
  share: number;
  /** Interest on borrowed capital claimed (the loan rows' total). */
  interestClaimed: number;
  arrears: number;
}

export interface PropertyFigures {
  unrealizedAndTax: number;
  balance: number;
  annualValueOwned: number;
  thirtyPercent: number;
  interest: number;
  totalDeduction: number;
  income: number;
}

/** What a let-out or deemed-let-out property without letable value takes as interest. */
export type InterestWithoutRent = 'zero' | 'claimed';

/**
 * One property's figures. `selfOccupiedLimit` is what is left of the shared
 * limit after the self-occupied rows before this one.
 */
export function propertyFigures(
  p: PropertyInputs,
  regime: Regime,
  selfOccupiedLimit: number,
  withoutRent: InterestWithoutRent = 'zero',
): PropertyFigures {
  const selfOccupied = p.type === 'S';
  const unrealizedAndTax = selfOccupied ? 0 : pos(p.rentNotRealized) + pos(p.localTaxes);
  const balance = selfOccupied ? 0 : pos(p.letableValue - unrealizedAndTax);
  const annualValueOwned = roundToRupee((balance * p.share) / 100);
  const thirtyPercent = balance > 0 ? roundToRupee(STANDARD_DEDUCTION_SHARE * annualValueOwned) : 0;
  let interest: number;
  if (selfOccupied) interest = regime === 'old' ? Math.min(pos(selfOccupiedLimit), p.interestClaimed) : 0;
  else interest = p.letableValue > 0 || withoutRent === 'claimed' ? p.interestClaimed : 0;
  const totalDeduction = pos(thirtyPercent) + pos(interest);
  return {
    unrealizedAndTax,
    balance,
    annualValueOwned,
    thirtyPercent,
    interest,
    totalDeduction,
    income: annualValueOwned - totalDeduction + p.arrears,
  };
}

/** Each property's figures in row order; the self-occupied limit shrinks by the interest claimed on earlier ones. */
export function propertiesFigures(
  rows: readonly PropertyInputs[],
  regime: Regime,
  withoutRent: InterestWithoutRent = 'zero',
): PropertyFigures[] {
  let left = SELF_OCCUPIED_INTEREST_LIMIT;
  return rows.map((p) => {
    const f = propertyFigures(p, regime, left, withoutRent);
    if (p.type === 'S') left = pos(left - p.interestClaimed);
    return f;
  });
}

/** The share left to the taxpayer after the co-owners', to two decimals (100 without co-owners). */
export function ownShare(coOwnerShares: readonly number[]): number {
  const others = coOwnerShares.reduce((s, x) => s + (Number.isFinite(x) ? x : 0), 0);
  return Math.round((100 - others) * 100) / 100;
}

/** Serial numbers of the properties whose type is chosen, from 1; "" for the others. */
export function propertySerials(types: readonly string[]): Array<number | ''> {
  let n = 0;
  return types.map((t) => (t === '' ? '' : ++n));
}
