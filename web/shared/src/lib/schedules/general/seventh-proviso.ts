// The seventh proviso to section 139(1): the amounts that oblige a return.
// Each form numbers the clause (iv) conditions its own way and maps its codes
// to these; who counts as a senior citizen for the TDS/TCS condition is the form's.

import { seniorByDob } from '../../return-facts/taxpayer';

/** The stored "no date" of an imported return. */
const NO_DATE = '0001-01-01';

/** Born on or before the year's senior-citizen date (an unknown date is not). */
export const bornSenior = (dob: string): boolean => dob !== NO_DATE && seniorByDob(dob);

/** The conditions of clause (iv). */
export type ClauseIvCondition = 'turnover' | 'professionReceipts' | 'taxDeductedCollected' | 'savingsDeposits';

/** The least amount that meets each condition: 60 lakh, 10 lakh, 25,000 and 50 lakh. */
export const CLAUSE_IV_LEAST: Readonly<Record<ClauseIvCondition, number>> = {
  turnover: 6000000,
  professionReceipts: 1000000,
  taxDeductedCollected: 25000,
  savingsDeposits: 5000000,
};
/** A resident senior citizen meets the TDS/TCS condition from 50,000. */
export const CLAUSE_IV_LEAST_SENIOR_TAX = 50000;

/** The amount a clause (iv) condition needs (0 for no condition). */
export function clauseIvLeast(condition: ClauseIvCondition | undefined, senior: boolean): number {
  if (!condition) return 0;
  return condition === 'taxDeductedCollected' && senior ? CLAUSE_IV_LEAST_SENIOR_TAX : CLAUSE_IV_LEAST[condition];
}

/** Whether the amount typed falls short of its condition. */
export function clauseIvShort(condition: ClauseIvCondition | undefined, amount: unknown, senior: boolean): boolean {
  const n = Number(amount);
  return !!condition && (Number.isFinite(n) ? n : 0) < clauseIvLeast(condition, senior);
}

/** Clauses (i) to (iii): the amount each must exceed (current-account deposits, foreign travel, electricity). */
export const SEVENTH_PROVISO_EXCEEDS = { deposits: 10000000, foreignTravel: 200000, electricity: 100000 } as const;
