/**
 * Rounding of amounts. Halves go toward plus infinity, on the decimal value
 * the user sees: 5 % of 250010 is 12500.5 and rounds to 12501 even though the
 * binary product is a hair off.
 */
export function roundHalfUp(x: number, digits = 0): number {
  if (!Number.isFinite(x)) return 0;
  const scale = Math.pow(10, digits);
  // Cut binary noise below the sixth decimal of the scaled value before rounding.
  const scaled = Number((x * scale).toFixed(6));
  const r = Math.round(scaled) / scale;
  return r === 0 ? 0 : r;
}

/** Whole rupees, a half up (tax, cess, surcharge, interest). */
export function roundToRupee(x: number): number {
  return roundHalfUp(x, 0);
}

/** Nearest multiple of ten, a last digit of 5 up (total income, refund, balance). */
export function roundToTens(x: number): number {
  return roundHalfUp(x, -1);
}

/** The amount less its remainder on division by `step` (toward zero). */
export function roundDownTo(x: number, step: number): number {
  if (step <= 1) return x;
  const r = x % step;
  const v = x - r;
  return v === 0 ? 0 : v;
}

/** Positive part. */
export function pos(x: number): number {
  return x > 0 ? x : 0;
}

/**
 * Interest under 234A, 234B and 234C is computed on the amount of tax cut
 * down to a multiple of 100 (a fraction of a hundred ignored): the default
 * step of the shared interest walk and instalments.
 */
export const INTEREST_BASE_STEP = 100;
