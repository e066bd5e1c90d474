// The contact block's checks, as every form's personal information holds
// them: mobile numbers (Indian ones of ten digits, foreign ones within
// bounds, none beginning with 0) and the landline with its STD code.

export type MobileFault = 'leadingZero' | 'short' | 'outOfRange';

export interface MobileRule {
  /** The number counts as Indian: it needs ten digits. */
  indian: boolean;
  /** A foreign number's bounds; without them a foreign number is only held to its pattern. */
  foreignRange?: readonly [number, number];
  /** A foreign number out of bounds is told before a leading zero (else the zero is told first). */
  rangeOutranksZero?: boolean;
}

/** A foreign mobile number of five to ten digits. */
export const FOREIGN_MOBILE: readonly [number, number] = [10000, 9999999999];
/** The smallest ten-digit number. */
const TEN_DIGITS = 1000000000;
/** STD code and landline number together. */
export const LANDLINE_DIGITS = 12;

/** How a typed mobile number fails, or undefined when it passes. */
export function mobileFault(value: unknown, rule: MobileRule): MobileFault | undefined {
  const text = value === undefined || value === null ? '' : String(value).trim();
  if (text === '') return undefined;
  const n = Number(text);
  const v = Number.isFinite(n) ? n : 0;
  const range = !rule.indian && !!rule.foreignRange && (v < rule.foreignRange[0] || v > rule.foreignRange[1]);
  if (range && rule.rangeOutranksZero) return 'outOfRange';
  if (text.startsWith('0')) return 'leadingZero';
  if (rule.indian && v < TEN_DIGITS) return 'short';
  return range ? 'outOfRange' : undefined;
}

/** The digits of a code or number as typed; an STD code of 0 is no code. */
const digits = (v: unknown) => (v === undefined || v === null ? '' : String(v).replace(/\D/g, '').replace(/^0$/, ''));

/** Whether STD code and landline number together have more digits than a landline may. */
export function landlineTooLong(std: unknown, phone: unknown): boolean {
  return digits(std).length + digits(phone).length > LANDLINE_DIGITS;
}
