// Fills one read-only part of the on-screen preview from the record: codes as
// their labels, amounts grouped with the rupee sign, dates as DD-Mon-YYYY,
// radio buttons as pictures. Nothing is written to the record and no formula
// runs here.

import { FieldRuleRecord, FieldTable } from '../engine/types';
import { getMapKey } from '../engine/paths';
import { messageFieldKey } from '../engine/messages';
import { formatDate, indianGrouping } from '../engine/helpers';
import { maskedForm } from '../engine/pipes';

export interface PreviewDeps {
  fields: FieldTable;
  rules: Map<string, FieldRuleRecord>;
  /** Stored value of a concrete id ("" or undefined when nothing is stored). */
  read(id: string): unknown;
  isMandatory(id: string): boolean;
  /** "itr<n>" of the session's form, for choice labels. */
  formPrefix: string;
  translate(key: string): string;
  mask?(value: string): string;
}

// 20 x 14 pictures of a radio button; inline so the preview needs no file.
const svg = (inner: string) =>
  'data:image/svg+xml;utf8,' +
  encodeURIComponent(`<svg xmlns="http://www.w3.org/2000/svg" width="20" height="14" viewBox="0 0 20 14"><circle cx="10" cy="7" r="6" fill="none" stroke="#333" stroke-width="1.5"/>${inner}</svg>`);
export const RADIO_ON = svg('<circle cx="10" cy="7" r="3" fill="#333"/>');
export const RADIO_OFF = svg('');

const isEmpty = (v: unknown) => v === undefined || v === null || v === '';
const text = (v: unknown) => (isEmpty(v) ? '' : String(v));

/** All but the last four characters hidden. */
/** The masked form of edit pages and the preview alike. */
export const maskTail = maskedForm;

function isNumeric(meta: { DataType: string }) {
  return meta.DataType === 'integer' || meta.DataType === 'number';
}

/** Fills the form element `partKey` inside `root`; false when there is no such form. */
export function fillPreviewPart(root: ParentNode, partKey: string, deps: PreviewDeps): boolean {
  const part = [...root.querySelectorAll('form')].find((f) => f.id === partKey);
  if (!part) return false;
  const controls = [...part.querySelectorAll('input[name], select[name], textarea[name], output[name]')];
  for (const el of controls) {
    const id = el.getAttribute('name')!;
    const type = (el.getAttribute('type') ?? '').toLowerCase();
    if (type === 'button' || type === 'submit') continue;
    const key = getMapKey(id);
    const meta = deps.fields.get(key);
    if (!meta) continue;
    const stored = deps.read(id);
    const tag = el.tagName.toLowerCase();
    if (tag === 'output') {
      fillOutput(el as HTMLOutputElement, id, meta, stored, deps);
    } else if (type === 'radio') {
      const input = el as HTMLInputElement;
      const img = el.ownerDocument.createElement('img');
      const on = !isEmpty(stored) && input.value === String(stored);
      img.src = on ? RADIO_ON : RADIO_OFF;
      img.width = 20;
      img.height = 14;
      img.alt = on ? 'selected' : 'not selected';
      img.className = on ? 'radio-pic radio-on' : 'radio-pic radio-off';
      img.setAttribute('data-name', id);
      input.replaceWith(img);
    } else if (type === 'checkbox') {
      const input = el as HTMLInputElement;
      input.checked = String(stored) === 'true';
      deps.rules.get(key)?.changeValidation({ id, name: id, value: String(input.checked) });
    } else if (type === 'hidden') {
      if (!isEmpty(stored)) (el as HTMLInputElement).value = String(stored);
    } else {
      (el as HTMLInputElement).value = text(stored);
    }
  }
  // A mandatory amount still empty reads 0.
  for (const el of controls) {
    if (!el.parentNode) continue;
    const id = el.getAttribute('name')!;
    const meta = deps.fields.get(getMapKey(id));
    const type = (el.getAttribute('type') ?? '').toLowerCase();
    if (!meta || type === 'hidden' || type === 'radio' || type === 'checkbox' || !isNumeric(meta) || meta.Enum.size > 0) continue;
    if (!deps.isMandatory(id)) continue;
    if (el.tagName.toLowerCase() === 'output') {
      if ((el.textContent ?? '') === '') el.textContent = '0';
    } else if ((el as HTMLInputElement).value === '') (el as HTMLInputElement).value = '0';
  }
  return true;
}

function fillOutput(el: HTMLOutputElement, id: string, meta: { DataType: string; Enum: Map<string | number, string> }, stored: unknown, deps: PreviewDeps) {
  const cls = el.classList;
  if (meta.Enum.size > 0) {
    const code = text(stored);
    el.setAttribute('data-value', code);
    el.textContent = code === '' ? '' : deps.translate(`${deps.formPrefix}.form.enums.${messageFieldKey(id)}.${code}`);
    return;
  }
  if (cls.contains('masked-output')) {
    el.textContent = isEmpty(stored) ? '' : (deps.mask ?? maskTail)(String(stored));
    return;
  }
  if (isNumeric(meta) && !cls.contains('not-rs')) {
    const n = isEmpty(stored) ? 0 : stored;
    el.textContent = '₹ ' + indianGrouping(meta.DataType === 'number' ? n : Math.trunc(Number(n) || 0));
    el.style.textAlign = 'right';
    el.style.display = 'inline-block';
    if (el.closest('td')) {
      el.style.width = '100%';
      el.style.padding = '0';
    }
    return;
  }
  if (cls.contains('date-ap')) {
    el.textContent = isEmpty(stored) ? '' : formatDate(stored);
    return;
  }
  el.textContent = text(stored);
}
