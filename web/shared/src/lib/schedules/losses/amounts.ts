// Small helpers of the set-off arithmetic: every amount is a whole, finite,
// non-negative figure or counts 0.

/** A finite amount, else 0. */
export const amount = (v: number | undefined): number => (typeof v === 'number' && Number.isFinite(v) ? v : 0);

/** A finite amount, never below 0. */
export const positive = (v: number | undefined): number => Math.max(0, amount(v));

/** The loss a head's result shows: the negative part turned positive, else 0. */
export const lossOf = (income: number | undefined): number => Math.max(0, -amount(income));
