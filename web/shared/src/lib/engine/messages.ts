// The basic check every generated change rule starts with, and how message
// keys are built. Checks end in translation keys, never in texts.

import { FieldElement, FieldMetaRecord, FieldTable, MessageParams } from './types';
import { getMapKey } from './paths';

export type BasicResult = [string, MessageParams];

/** "Verification.Capacity" (any indices) gives "verification_capacity". */
export function messageFieldKey(id: string): string {
  return getMapKey(id).toLowerCase().replace(/\./g, '_');
}

/** A label's key: "itr<n>.form.labels." and the key in lower case with "." made "_". */
export function formLabelKey(formId: string, key: string): string {
  return `${formId.toLowerCase()}.form.labels.${key.toLowerCase().replace(/\./g, '_')}`;
}

export function basicKey(id: string, slot: number): string {
  return `form.errors.${messageFieldKey(id)}.basic.${slot}`;
}

/** Key of the field's own rule message number k (from 1). */
export function getError(id: string, k: number): string {
  return `form.errors.${messageFieldKey(id)}.validation.${k - 1}`;
}

/** Key of the field's warning number k (from 1). */
export function getWarning(id: string, k: number): string {
  return `form.warnings.${messageFieldKey(id)}.${k - 1}`;
}

/** Error key as looked up in the translations: form keys get "itr<n>." (while a form is known). */
export function lookupErrorKey(key: string, formId: string): string {
  return key.startsWith('form') && formId ? `${formId.toLowerCase()}.${key}` : key;
}

export function lookupWarningKey(key: string, formId: string): string {
  return `${formId.toLowerCase()}.${key}`;
}

const hasOwnText = (meta: FieldMetaRecord | undefined, slot: number) =>
  !!meta && typeof meta.ErrorMessages?.basic?.[slot] === 'string' && meta.ErrorMessages.basic[slot] !== '';

/** The mandatory-missing key of a field. */
export function mandatoryKey(id: string, meta: FieldMetaRecord | undefined): string {
  return hasOwnText(meta, 0) ? basicKey(id, 0) : 'common.errors.basic.0';
}

const patternCache = new Map<string, RegExp>();
function anchored(pattern: string): RegExp {
  let re = patternCache.get(pattern);
  if (!re) {
    re = new RegExp('^(' + pattern + ')$');
    patternCache.set(pattern, re);
  }
  return re;
}

/** Whether `value` is one of the field's codes, numeric fields comparing numbers. */
export function isEnumCode(meta: FieldMetaRecord, value: unknown): boolean {
  let v: unknown = value;
  if (meta.DataType === 'number') v = parseFloat(String(value));
  else if (meta.DataType === 'integer') v = parseInt(String(value), 10);
  return meta.Enum.has(v as string | number);
}

/** The invalid-input key of a field: its own text for a bad pattern, else the common one. */
export function patternKey(id: string, meta: FieldMetaRecord | undefined): string {
  return hasOwnText(meta, 3) ? basicKey(id, 3) : 'common.errors.basic.3';
}

/** The code-list failure key of a field. */
export function enumKey(id: string, meta: FieldMetaRecord | undefined): string {
  if (hasOwnText(meta, 4)) return basicKey(id, 4);
  if (hasOwnText(meta, 0)) return basicKey(id, 0);
  return 'common.errors.basic.4';
}

export const AMOUNT_NOT_A_NUMBER = 'common.errors.amount_not_a_number';
export const AMOUNT_WHOLE_RUPEES = 'common.errors.amount_whole_rupees';

const TYPED_NUMBER = /^[+-]?(?:\d+\.?\d*|\.\d+)$/;

// Grouping as the page writes it (Indian, "12,34,567") or as a person may ("1,234,567").
const GROUPED = /^\s*[+-]?(?:\d{1,2}(?:,\d{2})*,\d{3}|\d{1,3}(?:,\d{3})+)(?:\.\d*)?\s*$/;

/**
 * An amount's text as a number is read from it: grouping commas dropped. A
 * comma anywhere else ("12,5") is kept, so that the field's check refuses
 * the text rather than read it as another amount (125).
 */
export function ungroupedAmount(text: string): string {
  return GROUPED.test(text) ? text.replace(/,/g, '') : text;
}

/**
 * What keeps a typed text from being the amount it reads as: "text" for one
 * that is no number in digits ("12a", "1e5"), "paise" for a fraction in a
 * whole-rupee field; "" when it is the amount as written. Such a text is
 * refused, never read as another amount (read as a whole number,
 * "1420000.50" would be 1420000 and "12a" 12).
 */
export function typedAmountFault(text: string, dataType: string): '' | 'text' | 'paise' {
  const t = text.trim();
  if (t === '') return '';
  if (!TYPED_NUMBER.test(t)) return 'text';
  return dataType === 'integer' && t.includes('.') ? 'paise' : '';
}

/**
 * `checkBasic`: pattern, then codes, then a typed amount as written, then bounds; the first failure wins.
 * `pageValue` supplies the value of the field's first page element, when the
 * page has one (the code of an output element), for the code test.
 */
export function checkBasic(
  fields: FieldTable,
  elem: FieldElement,
  pattern: string,
  dataType: string,
  min: number,
  max: number,
  pageValue?: (name: string) => unknown,
): BasicResult {
  const id = elem.name ?? elem.id;
  const meta = fields.get(getMapKey(id));
  const text = String(elem.value ?? '');

  if (pattern !== '' && !anchored(pattern).test(text)) {
    return [patternKey(id, meta), {}];
  }

  if (meta && meta.Enum && meta.Enum.size > 0) {
    const pv = pageValue?.(id);
    const tested = pv !== undefined ? pv : elem.value;
    if (!isEnumCode({ ...meta, DataType: dataType as FieldMetaRecord['DataType'] }, tested)) {
      return [enumKey(id, meta), {}];
    }
  }

  if ((dataType === 'integer' || dataType === 'number') && typeof elem.value === 'string' && !(meta?.Enum?.size)) {
    const wrong = typedAmountFault(text, dataType);
    if (wrong === 'text') return [hasOwnText(meta, 3) ? basicKey(id, 3) : AMOUNT_NOT_A_NUMBER, {}];
    if (wrong === 'paise') return [AMOUNT_WHOLE_RUPEES, {}];
  }

  if (min !== 0 || max !== 0) {
    const measure =
      dataType === 'string' ? text.length : dataType === 'number' ? Number(elem.value) : Math.round(Number(elem.value));
    const kind = dataType === 'string' ? 'string' : 'number';
    const below = (): BasicResult =>
      hasOwnText(meta, 1) ? [basicKey(id, 1), {}] : [`common.errors.basic.1.${kind}`, { min }];
    const above = (): BasicResult =>
      hasOwnText(meta, 2) ? [basicKey(id, 2), {}] : [`common.errors.basic.2.${kind}`, { max }];
    if (min > max && max === 0) {
      if (measure < min) return below();
    } else if (max > min) {
      if (measure < min) return below();
      if (measure > max) return above();
    } else if (min === max) {
      if (measure !== max) {
        return hasOwnText(meta, 2) ? [basicKey(id, 2), {}] : [`common.errors.basic.2.${kind}E`, { exact: max }];
      }
    }
  }
  return ['', {}];
}
