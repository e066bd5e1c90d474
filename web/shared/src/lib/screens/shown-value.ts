// What a page shows for a stored value: a code as its code list's text, an
// amount with the rupee sign in Indian grouping, anything else as it is. The
// stored value is never changed by this; pages keep it in data-value.

import { FieldMetaRecord } from '../engine/types';
import { messageFieldKey, ungroupedAmount } from '../engine/messages';
import { indianGrouping, parseISODate } from '../engine/helpers';
import { shownDate } from './date-text';
import { placeKind, placeName } from './place-names';

const isEmpty = (v: unknown) => v === undefined || v === null || v === '';

/**
 * A number without a code list or a pattern is an amount; PIN codes, phone
 * numbers and country codes carry a pattern. A pattern that asks only for
 * digits (an allowed 80CCD(2)) says nothing against rupees. A form names its
 * other plain numbers (shares in per cent, serial numbers) by element name in `notAmounts`.
 */
export const isAmountField = (
  meta: Pick<FieldMetaRecord, 'DataType' | 'Enum' | 'Pattern'> | undefined,
  id = '',
  notAmounts: ReadonlySet<string> = NO_KEYS,
): boolean =>
  !!meta &&
  (meta.DataType === 'integer' || meta.DataType === 'number') &&
  meta.Enum.size === 0 &&
  (!meta.Pattern || meta.Pattern === DIGITS_ONLY) &&
  !notAmounts.has(keyOf(id)) &&
  !isPerCent(keyOf(id)) &&
  !NOT_RUPEES.test(keyOf(id));

const DIGITS_ONLY = '^[0-9]+$';

const keyOf = (id: string) => id.slice(id.lastIndexOf('.') + 1);

// A rate in per cent (Schedule SI's special rate, a treaty's rate, a share's percentage) is a figure, never rupees;
// a block of assets named by its rate ("DeprBlockTot15Percent", the depreciation on the 15 per cent block) and a
// total of a class of donations named by its rate ("TotEligibleDon50Percent") hold rupees.
const RATE_NAMED = /(Percent|Pct|ShareProperty)$|^Percent|^(Applicable)?Rate$|^RateAsPer/;
const RUPEES_BY_RATE = /^DeprBlockTot\d+Percent$|^Tot[A-Za-z]*\d+Percent$/;
const isPerCent = (key: string) => RATE_NAMED.test(key) && !RUPEES_BY_RATE.test(key);

// Telephone and country codes, serial numbers (a challan's among them), acknowledgement numbers, counts of
// shares and of days: figures without a sign.
const NOT_RUPEES = /CountryCode|STDcode|Phone|Mobile|(SNo|Slno|NumberOfShares)$|StayIndia|SrlNoOfChaln|Ack(No|Num|OldRegime|NewRegime)/;

/** A number in per cent: shown with "%" after it. */
export const isPercentField = (meta: Pick<FieldMetaRecord, 'DataType' | 'Enum'> | undefined, id = ''): boolean =>
  !!meta && (meta.DataType === 'integer' || meta.DataType === 'number') && meta.Enum.size === 0 && isPerCent(keyOf(id));

const NO_KEYS: ReadonlySet<string> = new Set();

/** "₹ 12,34,567"; text that is not a number is shown as it stands. */
export function amountText(v: unknown): string {
  if (isEmpty(v)) return '';
  const n = Number(String(v).replace(/,/g, ''));
  return Number.isFinite(n) ? '₹ ' + indianGrouping(n) : String(v);
}

/** The text of an amount input as a number is read from it (see `ungroupedAmount`). */
export const plainAmountText = ungroupedAmount;

/**
 * An amount grouped for an input that is not being edited ("12,34,567", no
 * rupee sign). A typed text's digits are grouped as they stand, not read as
 * a number first, so that what the input shows is what was typed: every
 * digit of a long figure and of its decimals.
 */
export function groupedInputText(v: unknown): string {
  if (isEmpty(v)) return '';
  if (typeof v === 'number') return indianGrouping(v);
  const m = /^(-?)(\d+)(\.\d+)?$/.exec(plainAmountText(v as string));
  if (!m) return String(v);
  const [, sign, int, frac = ''] = m;
  const head = int.slice(0, -3).replace(/\B(?=(\d{2})+(?!\d))/g, ',');
  return sign + (head ? `${head},${int.slice(-3)}` : int) + frac;
}

/** The text of a code: the form's translation of it, else its code list's text, else "". */
export function codeText(
  meta: Pick<FieldMetaRecord, 'DataType' | 'Enum'>,
  id: string,
  code: unknown,
  formPrefix: string,
  translate?: (key: string) => string,
): string {
  if (isEmpty(code)) return '';
  const key = `${formPrefix}.form.enums.${messageFieldKey(id)}.${code}`;
  const t = translate?.(key);
  if (t && t !== key) return t;
  const k = meta.DataType === 'string' ? String(code) : Number(code);
  return meta.Enum.get(k) ?? meta.Enum.get(String(code)) ?? String(code);
}

/** Whole-value tests of the fields' patterns, built once per pattern. */
const PATTERN_TESTS = new Map<string, RegExp>();
const matchesPattern = (pattern: string, v: string): boolean => {
  let re = PATTERN_TESTS.get(pattern);
  if (!re) {
    try {
      re = new RegExp(`^(?:${pattern})$`);
    } catch {
      re = /(?!)/;
    }
    PATTERN_TESTS.set(pattern, re);
  }
  return re.test(v);
};

/** A stored date of a date field ("2019-05-10" where the field's pattern takes it, or where it has none: a due date the form fixes). */
const isStoredDate = (meta: Pick<FieldMetaRecord, 'DataType' | 'Pattern'>, v: string) =>
  meta.DataType === 'string' && !!parseISODate(v) && (!meta.Pattern || matchesPattern(meta.Pattern, v));

/** "Yes" or "No" for a flag stored as true or false; anything else is no flag (undefined). */
export function flagText(value: unknown, translate?: (key: string) => string): string | undefined {
  const v = String(value);
  if (v !== 'true' && v !== 'false') return undefined;
  const key = v === 'true' ? 'common.buttons.yes' : 'common.buttons.no';
  const t = translate?.(key);
  return t && t !== key ? t : v === 'true' ? 'Yes' : 'No';
}

/** What a read-only place on a page shows for the stored value of field `id`. */
export function shownValue(
  meta: Pick<FieldMetaRecord, 'DataType' | 'Enum' | 'Pattern'> | undefined,
  id: string,
  value: unknown,
  formPrefix: string,
  translate?: (key: string) => string,
  notAmounts?: ReadonlySet<string>,
): string {
  if (isEmpty(value)) return '';
  if (!meta) return String(value);
  if (meta.Enum.size > 0) {
    // A numeric code list without a 0 stores 0 for nothing chosen: shown as nothing, never as the bare 0.
    if (meta.DataType !== 'string' && Number(value) === 0 && !meta.Enum.has(0)) return '';
    // A state or a country by its name, never by the code its label leads with.
    const place = placeKind(meta.Enum);
    if (place) return placeName(place, meta.Enum, String(value), translate);
    const text = codeText(meta, id, value, formPrefix, translate);
    // A code list that names its flags by themselves ("true") still reads Yes or No.
    return text === String(value) ? (flagText(value, translate) ?? text) : text;
  }
  if (isAmountField(meta, id, notAmounts)) return amountText(value);
  if (isStoredDate(meta, String(value))) return shownDate(value);
  return flagText(value, translate) ?? String(value);
}
