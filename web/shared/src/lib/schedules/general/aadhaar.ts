// The check digit every Aadhaar number carries: its last digit makes the
// dihedral-group checksum of all twelve come out 0, so that one mistyped digit
// or two swapped neighbours are caught as they are typed.
import { patternKey } from '../../engine/messages';
import type { FieldMetaRecord, RuleVerdict } from '../../engine/types';

const MULTIPLY = [
  [0, 1, 2, 3, 4, 5, 6, 7, 8, 9], [1, 2, 3, 4, 0, 6, 7, 8, 9, 5], [2, 3, 4, 0, 1, 7, 8, 9, 5, 6], [3, 4, 0, 1, 2, 8, 9, 5, 6, 7],
  [4, 0, 1, 2, 3, 9, 5, 6, 7, 8], [5, 9, 8, 7, 6, 0, 4, 3, 2, 1], [6, 5, 9, 8, 7, 1, 0, 4, 3, 2], [7, 6, 5, 9, 8, 2, 1, 0, 4, 3],
  [8, 7, 6, 5, 9, 3, 2, 1, 0, 4], [9, 8, 7, 6, 5, 4, 3, 2, 1, 0],
];
const PERMUTE = [
  [0, 1, 2, 3, 4, 5, 6, 7, 8, 9], [1, 5, 7, 6, 2, 8, 3, 0, 9, 4], [5, 8, 0, 3, 7, 9, 6, 1, 4, 2], [8, 9, 1, 6, 0, 4, 3, 5, 2, 7],
  [9, 4, 5, 3, 1, 2, 7, 8, 6, 0], [4, 2, 8, 6, 5, 7, 3, 9, 0, 1], [2, 7, 9, 3, 8, 0, 6, 4, 1, 5], [7, 0, 4, 6, 9, 1, 3, 2, 5, 8],
];

/** Whether a text of digits passes the checksum (false for anything but digits). */
export function verhoeffValid(digits: string): boolean {
  if (!/^\d+$/.test(digits)) return false;
  let c = 0;
  for (let i = 0; i < digits.length; i++) c = MULTIPLY[c]![PERMUTE[i % 8]![Number(digits[digits.length - 1 - i])]!]!;
  return c === 0;
}

/** A twelve-digit Aadhaar number whose check digit does not fit (other texts are the pattern's business). */
export const aadhaarCheckDigitFails = (v: string): boolean => /^\d{12}$/.test(v) && !verhoeffValid(v);

/** A field that holds an Aadhaar number, the taxpayer's or another person's: its key names one ("Aadhaar", "Aadhar", "AaadhaarOfBuyer"). */
export const holdsAadhaar = (key: string): boolean => /a+dha+r/i.test(key.slice(key.lastIndexOf('.') + 1));

/** The verdict on a number no Aadhaar can be, typed into a field that holds one: the field's invalid input. */
export const aadhaarDigitVerdict = (name: string, value: unknown, meta: FieldMetaRecord | undefined): RuleVerdict | undefined =>
  aadhaarCheckDigitFails(value === undefined || value === null ? '' : String(value)) ? [patternKey(name, meta), '', {}] : undefined;
