// The nine size variables the header's buttons step, and their defaults (rem).
export const FONT_VARIABLES: readonly string[] = [
  '--heading1-fontSize',
  '--heading2-fontSize',
  '--heading3-fontSize',
  '--heading4-fontSize',
  '--heading5-fontSize',
  '--heading6-fontSize',
  '--body1-fontSize',
  '--body2-fontSize',
  '--body3-fontSize',
];
export const DEFAULT_SIZES: readonly string[] = [
  '2.25rem',
  '2rem',
  '1.875rem',
  '1.5rem',
  '1.25rem',
  '1.125rem',
  '1rem',
  '0.875rem',
  '0.75rem',
];

// Sizes are kept in eighths of a rem, so steps of 0.125 never drift.
export type Eighths = number[];

const STEP = 1;
const SMALLEST = 6; // 0.75rem

export function toEighths(values: readonly string[]): Eighths {
  return values.map((v) => Math.round(parseFloat(v) * 8));
}

export function toRem(sizes: Eighths): string[] {
  return sizes.map((e) => `${e / 8}rem`);
}

export function reduced(s: Eighths): Eighths {
  if (!(s[0] > 16)) return s;
  return s.map((e) => (e === SMALLEST ? e : e - STEP));
}

export function increased(s: Eighths): Eighths {
  if (!(s[3] < 14)) return s;
  const limits = [18, 16, 15];
  return s.map((e, i) => (i < 3 ? (e <= limits[i] ? e + STEP : e) : e + STEP));
}
