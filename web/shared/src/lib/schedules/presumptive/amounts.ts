// Whatever a form hands over counts as a whole, non-negative amount; text, NaN and negatives count 0.
export function amount(x: unknown): number {
  const n = typeof x === 'number' ? x : typeof x === 'string' && x.trim() !== '' ? Number(x) : 0;
  return Number.isFinite(n) && n > 0 ? Math.trunc(n) : 0;
}

export const sumOf = (xs: readonly unknown[] | undefined | null): number =>
  (Array.isArray(xs) ? xs : []).reduce<number>((s, x) => s + amount(x), 0);

/** The smallest whole rupee amount not below `pct` % of `base`. */
export const percentFloor = (base: number, pct: number): number => Math.ceil((amount(base) * pct) / 100);

/** `part` is more than `pct` % of `whole`, compared exactly. */
export const aboveShare = (part: number, whole: number, pct: number): boolean => amount(part) * 100 > amount(whole) * pct;
