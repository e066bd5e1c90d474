// Key filter of edit-screen controls: what a key press may add to a field's
// text. Only key presses are seen; pasted text is left to the basic check.

import { FieldMetaRecord } from '../engine/types';

export const ALWAYS_PASS = new Set([
  'Backspace', 'Tab', 'Enter', 'Shift', 'Control', 'Alt', 'CapsLock', 'Escape', 'Home', 'ArrowLeft', 'ArrowRight', 'NumLock', 'ArrowUp', 'ArrowDown',
]);

export interface KeyVerdict {
  accept: boolean;
  /** Text to put in the control instead of the key's own effect (capitalised letters). */
  replace?: string;
}

/**
 * A text field takes no key once it holds `Max` characters; a `capitalise`
 * control takes letters as capitals. An amount takes every key: a key
 * dropped here changes what was typed without a word ("1420000.50" without
 * its point reads 142000050, "-5" without its sign 5), so what is no amount
 * of the field is left to its check, which refuses it with the field's message.
 */
export function onKeyDown(meta: Pick<FieldMetaRecord, 'DataType' | 'Min' | 'Max'>, text: string, key: string, capitalise = false): KeyVerdict {
  if (ALWAYS_PASS.has(key)) return { accept: true };
  if (meta.DataType === 'string') {
    if (meta.Max !== 0 && text.length >= meta.Max) return { accept: false };
    if (capitalise && /^[a-z]$/.test(key)) return { accept: false, replace: text + key.toUpperCase() };
  }
  return { accept: true };
}
