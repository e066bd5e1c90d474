// Gross total income from the heads of income, for the forms without loss schedules
// (ITR-1, ITR-4): in the new regime a house-property loss is not set off.
export interface HeadTotals {
  /** Every head but house property, each at its own total. */
  others: readonly number[];
  houseProperty: number;
  regime: string | undefined;
  /** Long-term capital gains u/s 112A (counted only by the figure that includes them). */
  ltcg112A?: number;
}

const finite = (x: unknown) => (typeof x === 'number' && Number.isFinite(x) ? x : 0);

/** The heads summed; a house-property loss is left out in the new regime. */
export function headsTotal(h: HeadTotals): number {
  const hp = finite(h.houseProperty);
  const counted = h.regime === 'new' && hp < 0 ? 0 : hp;
  return h.others.reduce<number>((s, x) => s + finite(x), 0) + counted;
}

/** Gross total income without the 112A gains, never below 0 (the base of Chapter VI-A). */
export const grossTotalIncomeOf = (h: HeadTotals): number => Math.max(0, headsTotal(h));

/** Gross total income with the 112A gains, not floored (the base of the tax). */
export const grossTotalIncomeWith112AOf = (h: HeadTotals): number => headsTotal(h) + finite(h.ltcg112A);
